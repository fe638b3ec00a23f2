/*
 * Declares builders for canvases, rectangles and images, together with components that note what
 * happens to them. A test builds a tree, drives input, then compares the lines in `Journal`, or
 * the fields of a `Receiver`, with what it expects. The recorders differ in which handler
 * interfaces they implement, so a test can choose which events an object is able to take.
 */
#pragma once
// Small builders for interface trees in tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// The canvas object has no parent. A sorting order is needed only when a test uses several
// canvases.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
// Position and size come before the pivot, so a different pivot means spelling out both. The
// position is the anchored one, measured from the anchors, not a world position. Pass a null
// parent for a root object.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                engine::Vector2 anchorMin = {0.5f, 0.5f},
                                engine::Vector2 anchorMax = {0.5f, 0.5f},
                                engine::Vector2 position = {}, engine::Vector2 size = {100, 100},
                                engine::Vector2 pivot = {0.5f, 0.5f});
// An image of `size`, `position` from the middle of the parent.
engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                         engine::Vector2 position = {}, engine::Vector2 size = {200, 200});

// Shared by all recorders in the program, so clear it before the events you want to compare.
std::vector<std::string>& Journal();

// Writes "name:Event" lines for every pointer event it hears; optional drag deltas.
class PointerRecorder : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
    ENGINE_OBJECT(PointerRecorder, engine::MonoBehaviour)
  public:
    // Adds the event's movement to each line, so exact comparisons must then include numbers for
    // presses and clicks too.
    bool logDeltas = false;
    // Lets a test remove the object in the middle of a press. The "Down" line is still written.
    bool destroyOnDown = false;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

  private:
    // The one place where a line is put together, so the handlers can't drift apart in format.
    void Log(const char* what, const engine::PointerEventData& e);
};

// Only hears clicks.
class ClickRecorder : public engine::MonoBehaviour, public engine::IPointerClickHandler {
    ENGINE_OBJECT(ClickRecorder, engine::MonoBehaviour)
  public:
    // Writes the same "name:Click" text as `PointerRecorder`, but never any deltas.
    void OnPointerClick(engine::PointerEventData& e) override;
};

// Only hears drags, as a scroll view does.
class DragRecorder : public engine::MonoBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
    ENGINE_OBJECT(DragRecorder, engine::MonoBehaviour)
  public:
    // The event names match those of `PointerRecorder`, so lines from both can stand in one
    // expected list. The event data is ignored.
    void OnBeginDrag(engine::PointerEventData&) override {
        Journal().push_back(GetName() + ":BeginDrag");
    }
    void OnDrag(engine::PointerEventData&) override { Journal().push_back(GetName() + ":Drag"); }
    void OnEndDrag(engine::PointerEventData&) override {
        Journal().push_back(GetName() + ":EndDrag");
    }
};

// Methods that scene data wires to control events by name.
class Receiver : public engine::MonoBehaviour {
    ENGINE_OBJECT(Receiver, engine::MonoBehaviour)
  public:
    int plays = 0;
    // Starts at a value below zero, so a call with 0 can be told from no call at all.
    float volume = -1;
    void OnPlay() { ++plays; }
    void SetVolume(float v) { volume = v; }
    // Makes the two methods reachable by name. The type still has to be registered before a scene
    // that names it is loaded.
    static void Reflect(engine::TypeBuilder<Receiver>& t);
};

}  // namespace uitest
