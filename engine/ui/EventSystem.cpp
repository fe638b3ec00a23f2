/*
 * Turns touches and the mouse wheel into calls on the interface's pointer handlers. For each
 * touch, PollInput finds the topmost graphic under it and then runs the press, the release, or the
 * hover and drag steps. Their shared state is the finger's entry in pointers_, made when the touch
 * begins and erased when it ends: the pressed object and drag target stored by the press are what
 * drag and release act on. Handlers receive that entry by reference, so what they change in it
 * affects the later steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) const {
    out.clear();
    std::vector<Canvas*> canvases;
    Canvas::CollectCanvases(canvases);
    std::vector<CanvasDrawItem> items;
    // Depth runs on across canvases, so a graphic on a later canvas lies above everything on the
    // earlier ones. It also counts graphics that take no pointer, which leaves gaps but keeps the
    // order.
    int depth = 0;
    for (Canvas* c : canvases) {
        if (c->renderMode() == RenderMode::WorldSpace) continue;
        items.clear();
        c->CollectGraphics(items);
        for (const CanvasDrawItem& item : items) {
            ++depth;
            Graphic* g = item.graphic;
            if (!g->raycastTarget() || !CanvasGroup::AllowsRaycasts(g->transform())) continue;
            if (!g->Raycast(p)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.screenPosition = p;
            r.depth = depth;
            out.push_back(r);
        }
    }
    // Hits were added from back to front; callers rely on the topmost being first.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id asks about every pointer.
    for (auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The result points into pointers_ and must not be kept, as the entry goes away when the
    // finger lifts.
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::PollInput() {
    // Copy: handlers may feed the input state while we walk it.
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches)
        ProcessTouch(t);
    ProcessScroll();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!began && !pointers_.count(touch.fingerId)) return;  // pressed before we were there
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    // A new touch has no earlier position to measure from, so its first delta is zero.
    data.delta = began ? Vector2() : touch.position - data.position;
    data.position = touch.position;

    std::vector<RaycastResult> hits;
    RaycastAll(touch.position, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    if (began) ProcessPress(data, over);
    if (ended) {
        ProcessRelease(data, over);
        pointers_.erase(touch.fingerId);
        return;
    }
    // After a press the hover state is already up to date and this call has nothing new to enter;
    // on later frames it is what follows the finger from element to element.
    HandlePointerExitAndEnter(data, over);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than the selected element ends its selection.
    if (selected_ && (!over || (over != selected_.get() &&
                                !over->transform()->IsChildOf(selected_->transform()))))
        selected_ = nullptr;

    // Enter is sent before down, so a handler that is pressed has already been told of the
    // pointer.
    HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When nothing handles the press itself, the nearest click handler is remembered instead, so
    // the release can still match it. Pressing a label inside a button thus records the button.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is chosen once, at the press, and stays the same wherever the finger moves.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over) {
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The object is read again through its reference, because the up handlers have run since the
    // first read.
    GameObject* press = data.pointerPress.get();
    // Both ends are compared by handler, not by the graphic hit: pressing a button's label and
    // releasing on its icon still clicks the button.
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // A press that never became a drag has a target but gets no end call.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger that lifts leaves whatever it was over.
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squares are compared, which saves a square root. With a threshold of 10, a move of (6,
        // 8) gives 100 against 100 and starts the drag.
        const bool far =
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        // The press turns the threshold on before OnInitializePotentialDrag is called, so a
        // handler can turn it off there and have the drag start with the first movement.
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
    }
    // Dragging takes the pointer from the pressed element: no click follows.
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* d = data.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    auto exit = [&](GameObject* go) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        auto& v = data.hovered;
        v.erase(std::remove_if(v.begin(), v.end(),
                               [&](const Ref<GameObject>& r) { return !r || r.get() == go; }),
                v.end());
    };
    if (!newEnter || !data.pointerEnter) {
        // The loop needs a copy, since exit erases from data.hovered.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* go = h.get()) exit(go);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // Leave up to the first ancestor the two share, enter down from it.
    GameObject* common = nullptr;
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* a = old->transform(); a && !common; a = a->parent())
            if (newEnter->transform()->IsChildOf(a)) common = a->gameObject();
        // Moving from one child of a panel to its sibling, the panel is the common ancestor: the
        // old child exits, the new one enters and the panel hears nothing. Without a common
        // ancestor the walk goes up to the root.
        for (Transform* t = old->transform(); t && t->gameObject() != common;) {
            // The parent is taken before the exit handlers run, as they may change the hierarchy.
            Ref<Transform> next = t->parent();
            exit(t->gameObject());
            t = next.get();
        }
    }
    data.pointerEnter = newEnter;
    // The chain is gathered before any handler runs, so a handler that moves objects cannot derail
    // the walk. Enter calls go from the new element upwards, and entries whose object has gone are
    // skipped.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent())
        chain.emplace_back(t->gameObject());
    for (auto& r : chain) {
        GameObject* go = r.get();
        if (!go) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(r);
    }
}

void EventSystem::ProcessScroll() {
    Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.sqrMagnitude() == 0) return;
    Vector3 m = Input::mousePosition();
    // Scrolling uses data of its own, so it leaves the presses and drags in pointers_ undisturbed.
    PointerEventData data;
    data.pointerId = 0;
    data.position = Vector2(m.x, m.y);
    data.scrollDelta = scroll;
    std::vector<RaycastResult> hits;
    RaycastAll(data.position, hits);
    if (hits.empty()) return;
    data.pointerCurrentRaycast = hits.front();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().gameObject.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace engine
