/*
 * Builds a drop-down list from texts, keeps one of them selected and moves the list between folded
 * and open. The Init overloads lead to the one taking a list and a selection, which makes the
 * elements, has UpdateSizeInfo place them, selects through set_Value and folds through ToggleFold.
 * A click on an element arrives in OnElementToggle and goes on to set_Value, which checks the text
 * against itemList and raises ValueChangeEvent on a change. ToggleFold first has SetSortOrder move
 * the menu and mask, then starts the tweens. Element i shows text i of itemList, and the click
 * handling relies on that.
 */
#include "game/core/DropDownItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Shortcuts.h"
#include "kits/tween/Tweens.h"

namespace game {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
namespace tween = kits::tween;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Turns are measured the short way on each axis, as the arrow turns: Euler angles read back
// in [0, 360) while designers may write -90.
float AngleDistance(const Vector3& a, const Vector3& b) {
    // DeltaAngle wraps each difference, so 270 against -90 counts as 0 and 350 against 10 as 20.
    // The three results are then combined like the length of a vector.
    const float x = engine::Mathf::DeltaAngle(a.x, b.x);
    const float y = engine::Mathf::DeltaAngle(a.y, b.y);
    const float z = engine::Mathf::DeltaAngle(a.z, b.z);
    return std::sqrt(x * x + y * y + z * z);
}

// Gives the position in the caller's list, so the empty entry can be found there.
void LogNullEntry(const char* operation, size_t index) {
    engine::Debug::LogError(std::string(operation) + " items Null Element Item At Index " +
                            engine::ToString(static_cast<int64_t>(index)) + " -> " +
                            engine::ToString(engine::Time::unscaledTime()));
}

}  // namespace

// Init, UpdateSizeInfo and ToggleFold are overloaded, so the casts pick the form without
// arguments; a bare member pointer would be ambiguous.
void DropDownItem::Reflect(engine::TypeBuilder<DropDownItem>& t) {
    t.Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
        .Field("AutoInit", &DropDownItem::AutoInit)
        .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
        .Field("foldFlag", &DropDownItem::foldFlag)
        .Field("foldScale", &DropDownItem::foldScale)
        .Field("unfoldScale", &DropDownItem::unfoldScale)
        .Field("direction", &DropDownItem::direction)
        .Field("foldArrowRotation", &DropDownItem::foldArrowRotation)
        .Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation)
        .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
        .Field("selectValue", &DropDownItem::selectValue)
        .Field("itemPrefab", &DropDownItem::itemPrefab)
        .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
        .Field("menuBgMask", &DropDownItem::menuBgMask)
        .Field("_menuRoot", &DropDownItem::_menuRoot)
        .Field("offset", &DropDownItem::offset)
        .Field("interval", &DropDownItem::interval)
        .Field("itemList", &DropDownItem::itemList)
        .Field("itemButtons", &DropDownItem::itemButtons)
        .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent)
        .Field("_rootCanvas", &DropDownItem::_rootCanvas)
        .Field("oldSiblingIndex", &DropDownItem::oldSiblingIndex)
        .Field("oldParent", &DropDownItem::oldParent)
        .Field("_value", &DropDownItem::_value)
        .Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init))
        .Method("UpdateSelectText", &DropDownItem::UpdateSelectText)
        .Method("UpdateSizeInfo",
                static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo))
        .Method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold))
        .Method("OnElementToggle", &DropDownItem::OnElementToggle);
}

// ---------------------------------------------------------------- properties

engine::Transform* DropDownItem::menuRoot() {
    // The fallback is stored in _menuRoot, so after the first call the field is set even if the
    // template left it empty.
    if (!_menuRoot) _menuRoot = transform();
    return _menuRoot.get();
}

engine::Canvas* DropDownItem::rootCanvas() {
    // Only a canvas that was found is kept; after a failed search the next call looks again.
    if (!_rootCanvas) _rootCanvas = engine::Canvas::FindRootCanvas(transform());
    return _rootCanvas.get();
}

// The event comes before the display is refreshed: listeners already read the new Value() while
// the box still shows the old text. If a listener sets yet another value, the refresh here still
// shows the latest one, as it reads _value.
void DropDownItem::set_Value(const std::string& value) {
    const std::string v = CheckTargetSelect(value);
    if (v == _value) return;
    _value = v;
    ValueChangeEvent.Invoke(this);
    UpdateSelectText();
}

// Searches itemList only, so the list must be stored before a value is checked. An empty value is
// logged too unless the list holds an empty text.
std::string DropDownItem::CheckTargetSelect(const std::string& value) {
    if (Contains(itemList, value)) return value;
    engine::Debug::LogError(GetName() + " didn't have a selection of Value(" + value + ")",
                            gameObject());
    return emptyValue;
}

// Compares by text, so two entries with the same text are both checked. It uses the silent setter,
// as a raised toggleEvent would come back as a click.
void DropDownItem::UpdateSelectText() {
    if (selectValue) selectValue->set_text(_value);
    for (auto& e : itemButtons)
        if (e) e->SetToggleWithoutEvent(e->text() == _value);
}

// ---------------------------------------------------------------- building

void DropDownItem::Init() {
    Init(itemList);
}

void DropDownItem::Init(const std::vector<std::string>& targetList) {
    // Keeps the current value if the new list still has it, otherwise takes the first text. With B
    // selected, the list A, B keeps B and the list C, D selects C. An empty list has no first
    // text, so _value stays and the full Init turns it into the empty value.
    if (!Contains(targetList, _value) && !targetList.empty()) _value = targetList.front();
    Init(targetList, _value);
}

void DropDownItem::Init(const std::string& selectItem) {
    Init(itemList, selectItem);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    // Copies: callers pass itemList and _value themselves.
    const std::vector<std::string> list = targetList;
    const std::string select = selectItem;
    DropDownItemElement* prefab = itemPrefab.get();
    RectTransform* root = itemButtonRoot.get();
    // Checked before anything is changed, so a failed Init leaves the old list, elements and value
    // as they were.
    if (!prefab || !root) {
        engine::Debug::LogError(GetName() + " has no item template or list root to build in",
                                gameObject());
        return;
    }
    // Stored ahead of the set_Value call below, which looks the selection up in itemList.
    itemList = list;
    // Clones copy the template's inactive state and stay hidden until UpdateSizeInfo has placed
    // and activated them.
    prefab->gameObject()->SetActive(false);

    // This is the axis across the opening direction: a list opening up or down takes the box's
    // width, one opening sideways its height.
    const auto axis = direction == Up || direction == Down ? RectTransform::Axis::Horizontal
                                                           : RectTransform::Axis::Vertical;
    const bool align = alignElementWithContent && selectValue;
    float s = 0;
    if (align) {
        const Vector2 box = selectValue->size();
        s = axis == RectTransform::Axis::Horizontal ? box.x : box.y;
        root->SetSizeWithCurrentAnchors(axis, s);
        if (RectTransform* r = prefab->elementRect()) r->SetSizeWithCurrentAnchors(axis, s);
    }

    // Elements destroyed elsewhere are dropped first, so every slot below holds one.
    std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
    // Destroy takes effect only at the end of the frame, so the entry is also popped here;
    // otherwise the layout below would still count it. Going from five texts to three removes the
    // last two elements and reuses the first three.
    while (itemButtons.size() > list.size()) {
        engine::Object::Destroy(itemButtons.back()->gameObject());
        itemButtons.pop_back();
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= itemButtons.size()) {
            DropDownItemElement* e = engine::Object::Instantiate(prefab);
            if (!e) break;
            // Silent, because toggleEvent is wired to the drop-down and would act as a click in
            // the middle of the build.
            e->SetToggleWithoutEvent(false);
            e->transform()->SetParent(root, true);
            // SetParent with true keeps the world pose, which can alter the local scale when the
            // root is scaled, for example while folded. Copying the template's scale undoes that.
            e->transform()->set_localScale(prefab->transform()->localScale());
            itemButtons.emplace_back(e);
        }
        DropDownItemElement* e = itemButtons[i].get();
        e->gameObject()->SetName(list[i]);
        e->set_text(list[i]);
        if (align)
            if (RectTransform* r = e->elementRect()) r->SetSizeWithCurrentAnchors(axis, s);
    }

    // Must follow the loops, since the root's length depends on the number of elements, and
    // precede the scale below, since it sets foldScale for the direction.
    UpdateSizeInfo(direction);

    // A fold tween still running would overwrite the scale set on the next line.
    tween::Kill(root);
    root->set_localScale(foldFlag ? foldScale : unfoldScale);

    // Assigning first makes a listed selection silent, as set_Value then finds no change. An
    // unlisted one, say X, still differs from the empty value it is turned into, so
    // ValueChangeEvent is raised. The silent case returns early from set_Value, hence the separate
    // UpdateSelectText.
    _value = select;
    set_Value(select);
    UpdateSelectText();
    // Init ends folded even if the list was open: the root then starts at unfoldScale and shrinks
    // from there. A list that was already folded has no distance to cover.
    ToggleFold(true);
}

void DropDownItem::UpdateSizeInfo() {
    UpdateSizeInfo(direction);
}

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    // Kept in the field, so later calls without an argument lay out in the same direction.
    direction = targetDirection;
    const Vector2 box = selectValue ? selectValue->size() : Vector2();
    const Vector2 cell = itemPrefab ? itemPrefab->size() : Vector2();
    const float w = box.x, h = box.y, tw = cell.x, th = cell.y;
    // Counts elements rather than texts, so the root is as long as what is really in it.
    const float n = static_cast<float>(itemButtons.size());

    // The list root spans from the drop-down's edge through the box and all elements;
    // element 0 sits next to the box and the fold scale collapses toward that edge.
    Vector3 anchor;
    float rootSize = 0;
    auto axis = RectTransform::Axis::Vertical;
    // Opening down with a box 30 high and three elements of 20 gives offset -30, interval -20 and
    // a root of 30 + 3 * 20 = 90. The elements hang from their top edges at -30, -50 and -70, so
    // the last one ends at -90, the root's lower edge. Up mirrors this, and Left and Right do the
    // same with widths. The anchor is the middle of the edge that stays still, and foldScale is
    // zero only along the opening axis.
    switch (direction) {
        case Up:
            offset = Vector3(0, h, 0);
            interval = Vector3(0, th, 0);
            foldScale = Vector3(1, 0, 1);
            rootSize = std::fabs(h + th * n);
            anchor = Vector3(0.5f, 0, 0);
            break;
        case Down:
            offset = Vector3(0, -h, 0);
            interval = Vector3(0, -th, 0);
            foldScale = Vector3(1, 0, 1);
            rootSize = std::fabs(-h - th * n);
            anchor = Vector3(0.5f, 1, 0);
            break;
        case Left:
            offset = Vector3(-w, 0, 0);
            interval = Vector3(-tw, 0, 0);
            foldScale = Vector3(0, 1, 1);
            rootSize = std::fabs(-w - tw * n);
            axis = RectTransform::Axis::Horizontal;
            anchor = Vector3(1, 0.5f, 0);
            break;
        case Right:
            offset = Vector3(w, 0, 0);
            interval = Vector3(tw, 0, 0);
            foldScale = Vector3(0, 1, 1);
            rootSize = std::fabs(w + tw * n);
            axis = RectTransform::Axis::Horizontal;
            anchor = Vector3(0, 0.5f, 0);
            break;
    }

    if (RectTransform* root = itemButtonRoot.get()) {
        // Anchors first, so the size set is the rectangle's size.
        SetAnchorAndPivot(root, anchor);
        root->set_anchoredPosition3D(Vector3());
        root->SetSizeWithCurrentAnchors(axis, rootSize);
    }
    if (itemPrefab)
        if (RectTransform* r = itemPrefab->elementRect()) {
            r->set_anchoredPosition3D(Vector3());
            SetAnchorAndPivot(r, anchor);
        }
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* e = itemButtons[i].get();
        if (!e) continue;
        if (RectTransform* r = e->elementRect()) {
            SetAnchorAndPivot(r, anchor);
            // The position is measured from the shared anchor point to the element's pivot, so it
            // needs no correction for the element's own size.
            r->set_anchoredPosition3D(offset + interval * static_cast<float>(i));
        }
        e->gameObject()->SetActive(true);
    }
}

void DropDownItem::SetAnchorAndPivot(RectTransform* targetRectTransform,
                                     const Vector3& targetVector) {
    // Both anchors on one point mean that the rectangle does not stretch with its parent, and a
    // pivot on the same point makes it grow and scale away from that edge. The z component is not
    // used.
    const Vector2 p(targetVector.x, targetVector.y);
    targetRectTransform->set_anchorMin(p);
    targetRectTransform->set_anchorMax(p);
    targetRectTransform->set_pivot(p);
}

// ---------------------------------------------------------------- folding

void DropDownItem::ToggleFold() {
    ToggleFold(!foldFlag);
}

void DropDownItem::ToggleFold(bool flag) {
    // Moved before the tweens start, so an opening menu already lies above the mask when it begins
    // to grow. A closing one returns at once and shrinks under the drop-down.
    SetSortOrder(!flag);
    foldFlag = flag;

    // Each animation runs at one speed: reversing midway takes as long as the way covered.
    if (RectTransform* root = itemButtonRoot.get()) {
        tween::Kill(root);
        // From scale (1, 0, 1) to (1, 1, 1) the distance is 1, which takes 0.5 seconds. Folding
        // again from y = 0.4 covers 0.4 and takes 0.2 seconds.
        const Vector3 target = flag ? foldScale : unfoldScale;
        tween::ScaleLocal(root, target, (root->localScale() - target).magnitude() * foldTweenTime);
        // The fade is optional and runs only if the list root carries a CanvasGroup. Its time
        // follows the alpha still to cover.
        if (auto* group = root->GetComponent<engine::CanvasGroup>()) {
            tween::Kill(group);
            const float alpha = flag ? 0.0f : 1.0f;
            tween::FadeTo(group, alpha, std::fabs(group->alpha() - alpha) * foldTweenTime);
        }
    }
    if (RectTransform* arrow = foldArrowFlag.get()) {
        tween::Kill(arrow);
        const Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        // Equal rotations leave nothing to turn: at once rather than a 0/0 duration.
        const float span = AngleDistance(foldArrowRotation, unfoldArrowRotation);
        // With the default rotations of 0 and 90 degrees, an arrow stopped at 45 gets 45 / 90 *
        // 0.5 = 0.25 seconds.
        const float duration =
            span > 0 ? AngleDistance(arrow->localEulerAngles(), target) / span * foldTweenTime
                     : 0.0f;
        tween::RotateLocal(arrow, target, duration, tween::RotateMode::Fast);
    }
}

void DropDownItem::SetSortOrder(bool topFlag) {
    engine::Transform* self = transform();
    // The value -1 means that nothing is recorded yet. Index and parent are taken once, on the
    // first call, before this method has moved anything; later calls would otherwise record the
    // lifted arrangement.
    if (oldSiblingIndex == -1) {
        oldSiblingIndex = self->GetSiblingIndex();
        engine::Transform* parent = self->parent();
        oldParent = parent && menuBgMask && parent == menuBgMask.get() ? parent : self;
    }
    RectTransform* mask = menuBgMask.get();
    if (mask) mask->gameObject()->SetActive(topFlag);
    engine::Transform* menu = menuRoot();

    if (topFlag) {
        engine::Canvas* canvas = rootCanvas();
        if (!canvas) {
            engine::Debug::LogError(GetName() + " has no root canvas to open its list on",
                                    gameObject());
        } else {
            // The mask first, so the menu is drawn above it.
            engine::Transform* top = canvas->transform();
            if (mask) {
                mask->SetParent(top, true);
                mask->SetAsLastSibling();
            }
            menu->SetParent(top, true);
            menu->SetAsLastSibling();
        }
    } else {
        if (mask) {
            mask->SetParent(self, true);
            mask->SetAsFirstSibling();
        }
        // Without a menu root of its own the drop-down is its menu, and its old parent is
        // itself: the engine refuses that cycle with a logged error and the list stays put.
        menu->SetParent(oldParent ? oldParent.get() : self, true);
        menu->SetSiblingIndex(oldSiblingIndex);
    }

    // Reparenting kept the mask's world pose, so it is stretched anew to fill its current parent:
    // the whole canvas while open, the drop-down while folded.
    if (mask) {
        mask->set_anchorMin(Vector2(0, 0));
        mask->set_anchorMax(Vector2(1, 1));
        mask->set_anchoredPosition(Vector2());
        mask->set_offsetMin(Vector2());
        mask->set_offsetMax(Vector2());
    }
}

// The clicked element has already flipped itself, so clicking the selected entry would leave it
// unchecked; the second loop turns it on again and the others off. A null or foreign element
// leaves index at -1, which unchecks the elements and passes on the empty value.
void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    int index = -1;
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem && itemButtons[i].get() == clickItem) {
            index = static_cast<int>(i);
            break;
        }
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (DropDownItemElement* e = itemButtons[i].get())
            e->SetToggleWithoutEvent(static_cast<int>(i) == index);
    set_Value(index >= 0 && static_cast<size_t>(index) < itemList.size()
                  ? itemList[static_cast<size_t>(index)]
                  : emptyValue);
}

// ---------------------------------------------------------------- lifecycle

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The drop-down may be destroyed during the delay, so the callback holds a Ref and tests it
    // instead of using a raw pointer. Init reads itemList when the delay ends, so texts filled in
    // before then are used.
    engine::Ref<DropDownItem> self(this);
    tween::DelayedCall(
        autoInitDelayTime,
        [self] {
            if (DropDownItem* d = self.get()) d->Init();
        },
        true, this);
}

void DropDownItem::OnDestroy() {
    // While folded, the menu and mask hang below the drop-down and go with it.
    if (foldFlag) return;
    for (engine::Transform* lifted :
         {static_cast<engine::Transform*>(menuBgMask.get()), _menuRoot.get()})
        if (lifted && !lifted->IsChildOf(transform())) Destroy(lifted->gameObject());
}

// ---------------------------------------------------------------- class-wide

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<engine::Ref<DropDownItem>>& items) {
    // An empty entry does not stop the loop; the drop-downs after it are still set up.
    for (size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* d = items[i].get())
            d->Init(targetList, selectItem);
        else
            LogNullEntry("Init", i);
    }
}

// The listener receives the drop-down that changed, so one function can serve several of them.
void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call,
                               const std::vector<engine::Ref<DropDownItem>>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* d = items[i].get())
            d->ValueChangeEvent.AddListener(call);
        else
            LogNullEntry("AddListener", i);
    }
}

}  // namespace game
