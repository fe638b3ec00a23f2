/*
 * Builds interface objects in code and records the events they receive. `MakeImage` goes through
 * `MakeRect`, which creates an object with a `RectTransform`, while canvases are created directly.
 * The recorders append lines to the one list behind `Journal`, so events from several objects can
 * be compared in the order they arrived.
 */
#include "tests/engine/ui/UiTestScene.h"

#include <sstream>

#include "engine/core/Reflect.h"

namespace uitest {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The list is created on first use and lives until the program ends. Nothing here empties it, so
// lines from an earlier test in the same run remain until a caller clears it through the returned
// reference.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name, RectTransform::StaticType());
    auto* c = go->AddComponent<engine::Canvas>();
    c->set_sortingOrder(sortingOrder);
    return c;
}

RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                        Vector2 anchorMax, Vector2 position, Vector2 size, Vector2 pivot) {
    GameObject* go = GameObject::Create(name, RectTransform::StaticType());
    // The cast is unchecked and relies on `Create` having been given the `RectTransform` type just
    // above.
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Attached before the rectangle is set, so the values below apply under the final parent. A
    // null parent leaves the object a root.
    if (parent) rt->SetParent(parent, false);
    rt->set_anchorMin(anchorMin);
    rt->set_anchorMax(anchorMax);
    rt->set_pivot(pivot);
    rt->set_sizeDelta(size);
    // Set last, so the requested position stands whatever the setters before it did to it.
    rt->set_anchoredPosition(position);
    return rt;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 position,
                         Vector2 size) {
    RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rt->gameObject()->AddComponent<engine::Image>();
}

// A line looks like "Knob:Drag", or "Knob:Drag 3,-2" with deltas on. The flag applies to each
// event logged here, not just to drags.
void PointerRecorder::Log(const char* what, const engine::PointerEventData& e) {
    std::ostringstream s;
    s << GetName() << ":" << what;
    if (logDeltas) s << " " << e.delta.x << "," << e.delta.y;
    Journal().push_back(s.str());
}

void PointerRecorder::OnPointerDown(engine::PointerEventData& e) {
    Log("Down", e);
    // Logged first, destroyed second. The whole game object goes, not just this component.
    if (destroyOnDown) Destroy(gameObject());
}
void PointerRecorder::OnPointerUp(engine::PointerEventData& e) {
    Log("Up", e);
}
void PointerRecorder::OnPointerClick(engine::PointerEventData& e) {
    Log("Click", e);
}
void PointerRecorder::OnPointerEnter(engine::PointerEventData& e) {
    Log("Enter", e);
}
void PointerRecorder::OnPointerExit(engine::PointerEventData& e) {
    Log("Exit", e);
}
void PointerRecorder::OnBeginDrag(engine::PointerEventData& e) {
    Log("BeginDrag", e);
}
void PointerRecorder::OnDrag(engine::PointerEventData& e) {
    Log("Drag", e);
}
void PointerRecorder::OnEndDrag(engine::PointerEventData& e) {
    Log("EndDrag", e);
}

void ClickRecorder::OnPointerClick(engine::PointerEventData&) {
    Journal().push_back(GetName() + ":Click");
}

void Receiver::Reflect(engine::TypeBuilder<Receiver>& t) {
    // The strings are the names scene data uses, so renaming one breaks files that refer to it.
    t.Method("OnPlay", &Receiver::OnPlay).Method("SetVolume", &Receiver::SetVolume);
}

}  // namespace uitest
