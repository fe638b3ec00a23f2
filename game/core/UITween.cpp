/*
 * Plays named show and hide animations on one property of an object and chains them to other
 * tweens by name. Enabled instances sit in totalTweenList, which the static calls walk to run an
 * action on each match. PlayLeg starts a leg; TweenOver runs at its end, sets the root's active
 * state and may start a chain, which walks the registry again. The instant setters stop the
 * running tween and write a value directly. isShow and isHide carry the direction between these
 * steps.
 */
#include "game/core/UITween.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "kits/tween/Shortcuts.h"
#include "kits/tween/Tweens.h"

namespace game {

using engine::Ref;
namespace tw = kits::tween;

// Walks visit the entries in the order they were enabled. Remove entries through EraseAt: a plain
// erase would shift the list under a running walk.
std::vector<Ref<UITween>> UITween::totalTweenList;

namespace {

// The registry walks in progress (a leg may enable objects whose components walk again):
// each cursor is the index of the next entry that walk visits.
std::vector<size_t*>& Walks() {
    // Works as a stack: nested walks finish in reverse order, so pop_back takes off the cursor of
    // the walk that is ending.
    static std::vector<size_t*> walks;
    return walks;
}

// Entries behind a cursor move up, so the cursor moves with them: none is passed over.
void EraseAt(size_t index) {
    // With a cursor at 3, erasing index 1 moves the cursor to 2, where the same entry now sits.
    // Erasing at or after the cursor leaves it unchanged.
    auto& list = UITween::totalTweenList;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t* cursor : Walks())
        if (index < *cursor) --*cursor;
}

// Reads the length again at every step, so instances enabled during the walk are reached.
template <class F>
void ForEachNamed(const std::string& id, F op) {
    if (id.empty()) return;
    size_t next = 0;
    Walks().push_back(&next);
    // Takes the cursor off however the function is left; a leftover pointer would refer to a dead
    // local variable.
    struct Pop {
        ~Pop() { Walks().pop_back(); }
    } pop;
    auto& list = UITween::totalTweenList;
    while (next < list.size()) {
        UITween* t = list[next].get();
        // Steps on before op runs, so an instance that disables itself in op is already behind the
        // cursor: visiting index 2 sets next to 3, and erasing 2 brings it back to 2, the
        // unvisited neighbour.
        ++next;
        if (!t) {
            EraseAt(next - 1);  // gone without being disabled: nothing to call
            continue;
        }
        if (t->tweenName == id) op(*t);
    }
}

// Design-time tools have no registry: search the loaded scenes, twice, so the second pass
// also reaches instances that the first one switched on.
template <class F>
void ForEachNamedInScenes(const std::string& id, F op) {
    // An instance found by both passes gets op twice; the setters passed here write fixed values,
    // so the repeat gives the same result.
    for (int pass = 0; pass < 2; ++pass)
        for (UITween* t : engine::FindObjectsOfType<UITween>())
            if (t->tweenName == id) op(*t);
}

template <class F>
void SetterByName(const std::string& id, F op) {
    // Tested here as well because ForEachNamedInScenes has no test of its own and would match each
    // unnamed tween.
    if (id.empty()) return;
    if (engine::Application::isPlaying())
        ForEachNamed(id, op);
    else
        ForEachNamedInScenes(id, op);
}

// The switch has no default, so a compiler can warn about a kind added without a name; the last
// return covers values outside the enum.
const char* KindName(UITween::UITweenType t) {
    switch (t) {
        case UITween::uiPosition:
            return "uiPosition";
        case UITween::uiScale:
            return "uiScale";
        case UITween::uiRotate:
            return "uiRotate";
        case UITween::uiRectTransfrom:
            return "uiRectTransfrom";
        case UITween::uiColor:
            return "uiColor";
    }
    return "unknown";
}

}  // namespace

void UITween::Reflect(engine::TypeBuilder<UITween>& t) {
    t.Field("showDebug", &UITween::showDebug)
        .Field("tweenType", &UITween::tweenType)
        .Field("tweenName", &UITween::tweenName)
        .Field("showTime", &UITween::showTime)
        .Field("hideTime", &UITween::hideTime)
        .Field("showDelayTime", &UITween::showDelayTime)
        .Field("hideDelayTime", &UITween::hideDelayTime)
        .Field("showEase", &UITween::showEase)
        .Field("useShowAnmation", &UITween::useShowAnmation)
        .Field("useHideAnmation", &UITween::useHideAnmation)
        .Field("showAnimationCurve", &UITween::showAnimationCurve)
        .Field("hideAnimationgCurve", &UITween::hideAnimationgCurve)
        .Field("hideEase", &UITween::hideEase)
        .Field("ignoreTimeScale", &UITween::ignoreTimeScale)
        .Field("showLoopTime", &UITween::showLoopTime)
        .Field("showLoopType", &UITween::showLoopType)
        .Field("hideLoopTime", &UITween::hideLoopTime)
        .Field("hideLoopType", &UITween::hideLoopType)
        .Field("autoPlay", &UITween::autoPlay)
        .Field("autoPlayThisID", &UITween::autoPlayThisID)
        .Field("isTweening", &UITween::isTweening)
        .Field("isRelated", &UITween::isRelated)
        .Field("isTransfromPosition", &UITween::isTransfromPosition)
        .Field("isSprite", &UITween::isSprite)
        .Field("isShow", &UITween::isShow)
        .Field("isHide", &UITween::isHide)
        .Field("useTweenOverCall", &UITween::useTweenOverCall)
        .Field("ShowOverNextIDToPlayer", &UITween::ShowOverNextIDToPlayer)
        .Field("HideOverNextIDToPlayer", &UITween::HideOverNextIDToPlayer)
        .Field("ShowOverNextIDToPlayerDelay", &UITween::ShowOverNextIDToPlayerDelay)
        .Field("HideOverNextIDToPlayerDelay", &UITween::HideOverNextIDToPlayerDelay)
        .Field("showOverIsUseShow", &UITween::showOverIsUseShow)
        .Field("HideOverIsUseShow", &UITween::HideOverIsUseShow)
        .Field("showStartPosition", &UITween::showStartPosition)
        .Field("showTargetPosition", &UITween::showTargetPosition)
        .Field("hidePosition", &UITween::hidePosition)
        .Field("showStartAngle", &UITween::showStartAngle)
        .Field("showTargetAngle", &UITween::showTargetAngle)
        .Field("hideAngle", &UITween::hideAngle)
        .Field("showStartScale", &UITween::showStartScale)
        .Field("showTargetScale", &UITween::showTargetScale)
        .Field("hideScale", &UITween::hideScale)
        .Field("showStartSize", &UITween::showStartSize)
        .Field("showTargetSize", &UITween::showTargetSize)
        .Field("hideSize", &UITween::hideSize)
        .Field("showStartColor", &UITween::showStartColor)
        .Field("showTargetColor", &UITween::showTargetColor)
        .Field("hideColor", &UITween::hideColor)
        .Field("hideActive", &UITween::hideActive)
        .Field("showActive", &UITween::showActive)
        .Field("rootTarget", &UITween::rootTarget)
        .Field("rectTransform", &UITween::rectTransform)
        .Field("image", &UITween::image)
        .Method("Show", &UITween::Show)
        .Method("Hide", &UITween::Hide)
        .Method("SetShow", &UITween::SetShow)
        .Method("SetTarget", &UITween::SetTarget)
        .Method("SetHide", &UITween::SetHide)
        .Method("ShowAllThisName", &UITween::ShowAllThisName)
        .Method("HideAllThisName", &UITween::HideAllThisName)
        .Method("ShowUIByName", &UITween::ShowUIByName)
        .Method("HideUIByName", &UITween::HideUIByName);
}

// ---------------------------------------------------------------- registry

void UITween::ShowTween(const std::string& tweenId) {
    ForEachNamed(tweenId, [](UITween& t) { t.Show(); });
}

void UITween::HideTween(const std::string& tweenId) {
    ForEachNamed(tweenId, [](UITween& t) { t.Hide(); });
}

// Puts the matches at the beginning of their show leg, not at its end; SetTweenTarget gives the
// shown state.
void UITween::SetTweenShow(const std::string& tweenId) {
    SetterByName(tweenId, [](UITween& t) { t.SetShow(); });
}

void UITween::SetTweenTarget(const std::string& tweenId) {
    SetterByName(tweenId, [](UITween& t) { t.SetTarget(); });
}

void UITween::SetTweenHide(const std::string& tweenId) {
    SetterByName(tweenId, [](UITween& t) { t.SetHide(); });
}

// True if at least one enabled instance of that name has a leg under way, its delay included.
bool UITween::GetIsTweening(const std::string& tweenId) {
    bool found = false;
    ForEachNamed(tweenId, [&found](UITween& t) { found = found || t.isTweening; });
    return found;
}

void UITween::AddTweenToList(UITween* item) {
    if (!item) return;
    for (const Ref<UITween>& r : totalTweenList)
        if (r.get() == item) return;
    totalTweenList.emplace_back(item);
}

void UITween::RemoveTweenFromList(UITween* item) {
    for (size_t i = 0; i < totalTweenList.size(); ++i)
        if (totalTweenList[i].get() == item) {
            EraseAt(i);
            return;
        }
}

// ---------------------------------------------------------------- lifecycle

void UITween::Awake() {
    // A stored true would claim a leg that no tween is playing.
    isTweening = false;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // The design-time setters store the flags in the scene data: take the state they give.
    SetActive();
}

void UITween::OnEnable() {
    AddTweenToList(this);
}

void UITween::OnDisable() {
    RemoveTweenFromList(this);
}

void UITween::Start() {
    // autoPlay starts this instance alone; autoPlayThisID starts each enabled instance with its
    // name, this one among them.
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName);
}

// ---------------------------------------------------------------- legs

void UITween::Show() {
    PlayLeg(true);
}

void UITween::Hide() {
    PlayLeg(false);
}

// Returns the object the tween acts on, or logs what is missing and returns null. PlayLeg needs
// the check before TweenTo, which passes component pointers on untested, and ApplySetter uses the
// pointer to find the tweens to kill. It therefore has to name the same object as TweenTo: uiColor
// with isSprite gives the SpriteRenderer in both.
engine::Object* UITween::KindTarget() {
    engine::Object* target = nullptr;
    const char* needs = "";
    switch (tweenType) {
        case uiPosition:
            if (isTransfromPosition) return transform();
            target = GetRectTrandform();
            needs = "RectTransform";
            break;
        case uiScale:
        case uiRotate:
            return transform();
        case uiRectTransfrom:
            target = GetRectTrandform();
            needs = "RectTransform";
            break;
        case uiColor:
            if (isSprite) {
                target = GetSpriteRender();
                needs = "SpriteRenderer";
            } else {
                target = GetImage();
                needs = "Graphic";
            }
            break;
    }
    if (!target)
        engine::Debug::LogError(GetName() + " UITween(" + tweenName + ") of kind " +
                                    KindName(tweenType) + " has no " + needs + " on its object",
                                gameObject());
    return target;
}

// vector3 depends on the kind, while size and color are filled in regardless and matter only to
// uiRectTransfrom and uiColor. A uiScale tween at Target gets showTargetScale in vector3.
UITween::Values UITween::ValuesAt(Point point) const {
    switch (point) {
        case Point::Start:
            return {tweenType == uiPosition ? showStartPosition
                    : tweenType == uiScale  ? showStartScale
                                            : showStartAngle,
                    showStartSize, showStartColor};
        case Point::Target:
            return {tweenType == uiPosition ? showTargetPosition
                    : tweenType == uiScale  ? showTargetScale
                                            : showTargetAngle,
                    showTargetSize, showTargetColor};
        case Point::Hidden:
            break;
    }
    return {tweenType == uiPosition ? hidePosition
            : tweenType == uiScale  ? hideScale
                                    : hideAngle,
            hideSize, hideColor};
}

void UITween::WriteValue(Point point) {
    const Values v = ValuesAt(point);
    switch (tweenType) {
        case uiPosition:
            if (isTransfromPosition)
                transform()->set_localPosition(v.vector3);
            else if (auto* r = GetRectTrandform())
                r->set_anchoredPosition3D(v.vector3);
            break;
        case uiScale:
            transform()->set_localScale(v.vector3);
            break;
        case uiRotate:
            transform()->set_localEulerAngles(v.vector3);
            break;
        case uiRectTransfrom:
            if (auto* r = GetRectTrandform()) r->set_sizeDelta(v.size);
            break;
        case uiColor:
            if (isSprite) {
                if (auto* s = GetSpriteRender()) s->set_color(v.color);
            } else if (auto* g = GetImage()) {
                g->set_color(v.color);
            }
            break;
    }
}

// Call it only after KindTarget has succeeded. A new kind needs a case here and in WriteValue, or
// the leg would rest at one property and move another.
kits::tween::Tween UITween::TweenTo(Point point, float duration) {
    const Values v = ValuesAt(point);
    switch (tweenType) {
        case uiPosition:
            return isTransfromPosition
                       ? tw::MoveLocal(transform(), v.vector3, duration, false)
                       : tw::AnchorPos3D(GetRectTrandform(), v.vector3, duration, false);
        case uiScale:
            return tw::ScaleLocal(transform(), v.vector3, duration);
        case uiRotate:
            return tw::RotateLocal(transform(), v.vector3, duration, tw::RotateMode::Fast);
        case uiRectTransfrom:
            return tw::SizeDelta(GetRectTrandform(), v.size, duration, false);
        case uiColor:
            return isSprite ? tw::ColorTo(GetSpriteRender(), v.color, duration)
                            : tw::ColorTo(GetImage(), v.color, duration);
    }
    return {};
}

// Show runs from Start to Target and hide from Target to Hidden, so a hide leg that is not
// relative first jumps to the target values. With a showDelayTime of 0.5 and a showTime of 1,
// played once, the message goes out at 0.5 seconds and TweenOver follows at about 1.5.
void UITween::PlayLeg(bool show) {
    if (showDebug) LogActionEventLog(show ? "Show" : "Hide");
    // A kind without its target is a set-up error of the scene data: nothing moves.
    if (!KindTarget()) return;
    // Switched on for the hide leg too: the element stays visible while it leaves.
    if (engine::GameObject* root = rootTarget.get()) root->SetActive(true);
    // Set when the leg begins, not when it ends: ShowAllThisName and HideAllThisName refuse a
    // repeat from here on, and TweenOver learns the direction from these flags.
    isShow = show;
    isHide = !show;

    const float delay = show ? showDelayTime : hideDelayTime;
    Ref<UITween> self(this);
    const char* message = show ? "VESKUIShow" : "VESKUIHide";
    tw::DelayedCall(
        delay,
        [self, message] {
            if (UITween* t = self.get())
                t->gameObject()->SendMessage(message,
                                             engine::SendMessageOptions::DontRequireReceiver);
        },
        ignoreTimeScale, this);

    // Until the delay is over the element rests at the leg's first value.
    if (!isRelated) WriteValue(show ? Point::Start : Point::Target);
    // A relative leg skips the write above because its values are offsets: from (20, 30, 0) a
    // target of (0, 100, 0) ends at (20, 130, 0).
    tw::Tween leg = TweenTo(show ? Point::Target : Point::Hidden, show ? showTime : hideTime);
    leg.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .OnComplete([self] {
            if (UITween* t = self.get()) t->TweenOver();
        });
    isTweening = true;
    if (show ? useShowAnmation : useHideAnmation)
        leg.SetEase(show ? showAnimationCurve : hideAnimationgCurve);
    else
        leg.SetEase(show ? showEase : hideEase);
}

// ---------------------------------------------------------------- instant setters

void UITween::SetShow() {
    ApplySetter("SetShow", Point::Start);
}

void UITween::SetTarget() {
    ApplySetter("SetTarget", Point::Target);
}

void UITween::SetHide() {
    ApplySetter("SetHide", Point::Hidden);
}

// The flags come before SetActive, which reads them, and the kill before the write, or a running
// tween would overwrite the value on its next step. As the kill reports no completion, TweenOver
// and its chains do not run, so isTweening is cleared here.
void UITween::ApplySetter(const char* action, Point point) {
    if (showDebug) LogActionEventLog(action);
    engine::Object* target = KindTarget();
    if (!target) return;
    // Only Target counts as shown. SetShow places the element at the start of the show leg, so it
    // sets isHide and applies hideActive, just as SetHide does.
    isShow = point == Point::Target;
    isHide = !isShow;
    // Stops every tween on that target, also those other components started; no completion.
    tw::Kill(target, false);
    WriteValue(point);
    isTweening = false;
    SetActive();
}

// ---------------------------------------------------------------- ends and chains

void UITween::SetActive() {
    // Without a root there is nothing to switch, and with neither flag set the root is left as it
    // is. If stored data has both set, hideActive is applied last and wins.
    engine::GameObject* root = rootTarget.get();
    if (!root) return;
    if (isShow) root->SetActive(showActive);
    if (isHide) root->SetActive(hideActive);
}

void UITween::TweenOver() {
    // Cleared before a chain can start: one with delay 0 may begin a new leg on this same
    // instance, and its true must not be overwritten.
    isTweening = false;
    SetActive();
    if (!useTweenOverCall) return;
    // The state the leg ended in, read once: a chain that runs at once changes the flags, and
    // reading them again would start the other chain as well, doubling the legs of a
    // self-chained blink at every end.
    const bool endedShown = isShow;
    const bool endedHidden = isHide;
    if (endedShown && !ShowOverNextIDToPlayer.empty())
        ScheduleChain(ShowOverNextIDToPlayerDelay, true);
    if (endedHidden && !HideOverNextIDToPlayer.empty())
        ScheduleChain(HideOverNextIDToPlayerDelay, false);
}

// A delay of exactly 0 runs the chain inside the current call, so its walk may nest in one already
// going on. With another delay, an instance destroyed in the meantime starts nothing.
void UITween::ScheduleChain(float delay, bool showChain) {
    if (delay == 0) {
        showChain ? ShowOverPlayNextTween() : HideOverPlayNextTween();
        return;
    }
    Ref<UITween> self(this);
    tw::DelayedCall(
        delay,
        [self, showChain] {
            if (UITween* t = self.get())
                showChain ? t->ShowOverPlayNextTween() : t->HideOverPlayNextTween();
        },
        ignoreTimeScale, this);
}

// The flag chooses what the next tweens do, whichever leg has ended. A blink is one tween that
// names itself in both chains, with showOverIsUseShow false and HideOverIsUseShow true: each show
// ends in a hide and each hide in a show.
void UITween::ShowOverPlayNextTween() {
    // Copied: the walk may reach this instance and a handler may change its fields.
    const std::string next = ShowOverNextIDToPlayer;
    showOverIsUseShow ? ShowTween(next) : HideTween(next);
}

void UITween::HideOverPlayNextTween() {
    const std::string next = HideOverNextIDToPlayer;
    HideOverIsUseShow ? ShowTween(next) : HideTween(next);
}

// ---------------------------------------------------------------- helpers

void UITween::ShowAllThisName() {
    // This instance's flag decides for the whole group: if it is already shown, hidden ones of the
    // same name stay hidden. ShowUIByName makes no such test.
    if (!isShow) ShowTween(tweenName);
}

void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}

void UITween::ShowUIByName() {
    ShowTween(tweenName);
}

void UITween::HideUIByName() {
    HideTween(tweenName);
}

engine::RectTransform* UITween::GetRectTrandform() {
    // Fills the cache on first use, as a setter can run at design time without Awake. With a plain
    // transform the cast gives null and is tried again on the next call.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform.get();
}

engine::Graphic* UITween::GetImage() {
    // An assigned image is kept; this object is searched only when the field is empty.
    if (!image) image = GetComponent<engine::Graphic>();
    return image.get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() {
    return GetComponent<engine::SpriteRenderer>();
}

// PlayLeg and ApplySetter call it only with showDebug on; the time is real time, so it does not
// depend on the time scale.
void UITween::LogActionEventLog(const std::string& action) {
    const std::string time = engine::ToString(engine::Time::realtimeSinceStartup());
    if (action.empty())
        engine::Debug::LogError(GetName() + " -> Log Event  --> " + time, gameObject());
    else
        engine::Debug::LogError(GetName() + " ->" + action + " --> " + time, gameObject());
}

}  // namespace game
