#pragma once
// Drives the interface the way a player does: the pointer goes to an element found by its
// object path ("Canvas/Panel/Play"), presses, moves and lifts, one engine frame per step, and
// the event system decides who hears it. Nothing calls a handler directly.
//
//     testsupport::UiDriver ui(env);
//     ui.Tap("Canvas/Menu/Play");
//     EXPECT_EQ(ui.TextOf("Canvas/Menu/Title"), "Cargo Town");
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "tests/support/TestEngine.h"

namespace engine {
class GameObject;
}

namespace testsupport {

class UiDriver {
  public:
    // Resets the screen to the headless 1280x720 and makes sure the input state is read
    // every frame.
    explicit UiDriver(TestEngine& env);
    ~UiDriver();

    // The active object at a path; a test failure when there is none.
    engine::GameObject* Find(std::string_view path) const;
    // The screen point at the centre of the element's rectangle.
    engine::Vector2 CenterOf(std::string_view path) const;

    // Press and release on the element's centre, a frame each. False when the path is not found.
    bool Tap(std::string_view path);
    bool TapAt(engine::Vector2 screen);
    bool Press(std::string_view path);
    void PressAt(engine::Vector2 screen);
    // Moves the pointer (held or not) and runs a frame.
    void MoveTo(engine::Vector2 screen);
    void Release();
    // Press on the element, move by `delta` in `steps` frames, release.
    bool Drag(std::string_view path, engine::Vector2 delta, int steps = 5);
    void DragAt(engine::Vector2 from, engine::Vector2 delta, int steps = 5);
    engine::Vector2 pointer() const { return pointer_; }
    bool pressed() const { return pressed_; }

    // Reading states. Each reports a test failure when the element or component is missing.
    std::string TextOf(std::string_view path) const;
    bool IsOn(std::string_view path) const;
    float ValueOf(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    bool IsActive(std::string_view path) const;

  private:
    void Frame();
    TestEngine& env_;
    engine::Vector2 pointer_;
    bool pressed_ = false;
};

}  // namespace testsupport
