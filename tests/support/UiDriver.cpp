/*
 * Turns test steps into injected mouse input and reads the state of interface elements back.
 * Path-based actions look up the element, take the centre of its rectangle and hand that point to
 * the matching point-based action. PressAt, MoveTo and Release each inject their change first and
 * then run one frame, so the engine sees one step at a time. Lookup problems are reported as
 * non-fatal test failures, and the call returns a neutral value.
 */
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The engine's input system reads the injected state once a frame; before it existed a small
// stand-in did the same.
#if __has_include("engine/input/InputSystem.h")
#include "engine/input/InputSystem.h"
// Decides below whether the engine's own input system or the local pump is installed.
#define CARGOTOWN_HAS_INPUT_SYSTEM 1
#endif

namespace testsupport {

#ifndef CARGOTOWN_HAS_INPUT_SYSTEM
namespace {
class InputPump : public engine::EngineSystem {
  public:
    // Unscaled time keeps input timing going when the game's time scale is zero.
    void PollInput() override { engine::Input::BeginFrame(engine::Time::unscaledDeltaTime()); }
};
}  // namespace
#endif

UiDriver::UiDriver(TestEngine& env) : env_(env) {
    // Screen and input are process-wide, so whatever an earlier test left there is dropped before
    // the first frame.
    engine::Screen::Reset();
    engine::Input::Reset();
#ifdef CARGOTOWN_HAS_INPUT_SYSTEM
    // Get-or-add keeps a single instance when the test engine has already installed the system.
    env_.engine().GetOrAddSystem<engine::InputSystem>(engine::kOrderInput);
#else
    env_.engine().GetOrAddSystem<InputPump>(engine::kOrderInput);
#endif
}

UiDriver::~UiDriver() {
    // Lets go of a button the test may still hold, so it does not reach the next test.
    engine::Input::Reset();
    engine::Screen::Reset();
}

void UiDriver::Frame() {
    env_.Frames(1);
}

engine::GameObject* UiDriver::Find(std::string_view path) const {
    engine::GameObject* go = engine::GameObject::Find(path);
    // The test carries on after this failure, so callers have to check for null.
    if (!go) ADD_FAILURE() << "no active interface object at '" << path << "'";
    return go;
}

engine::Vector2 UiDriver::CenterOf(std::string_view path) const {
    engine::GameObject* go = Find(path);
    if (!go) return {};
    // Only objects laid out as interface elements have a RectTransform as their transform; others
    // have no rectangle to aim at.
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rt) {
        ADD_FAILURE() << "'" << path << "' is not an interface element";
        return {};
    }
    return rt->worldRect().center();
}

void UiDriver::PressAt(engine::Vector2 p) {
    pointer_ = p;
    pressed_ = true;
    // Position and button go in before the same frame, so the press lands at the new point.
    engine::Input::InjectMousePosition(p);
    engine::Input::InjectMouseButton(0, true);
    Frame();
}

bool UiDriver::Press(std::string_view path) {
    // Checked first because CenterOf gives (0, 0) for a missing element, and the press would land
    // there.
    if (!Find(path)) return false;
    PressAt(CenterOf(path));
    return true;
}

void UiDriver::MoveTo(engine::Vector2 p) {
    pointer_ = p;
    engine::Input::InjectMousePosition(p);
    Frame();
}

void UiDriver::Release() {
    // The pointer stays where it was; only the button changes.
    pressed_ = false;
    engine::Input::InjectMouseButton(0, false);
    Frame();
}

bool UiDriver::TapAt(engine::Vector2 p) {
    PressAt(p);
    Release();
    return true;
}

bool UiDriver::Tap(std::string_view path) {
    if (!Find(path)) return false;
    return TapAt(CenterOf(path));
}

void UiDriver::DragAt(engine::Vector2 from, engine::Vector2 delta, int steps) {
    PressAt(from);
    // At least one move is made, which also keeps the division below from dividing by zero.
    steps = steps < 1 ? 1 : steps;
    // Each point is computed from the start, so rounding does not pile up. A delta of (100, 0) in
    // 5 steps visits offsets 20, 40, 60, 80 and 100; with press and release that takes 7 frames.
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

bool UiDriver::Drag(std::string_view path, engine::Vector2 delta, int steps) {
    if (!Find(path)) return false;
    DragAt(CenterOf(path), delta, steps);
    return true;
}

namespace {
// Finds the object and one component on it, reporting whichever is missing; null tells the caller
// to return its default.
template <class T>
T* Need(const UiDriver& ui, std::string_view path, const char* what) {
    engine::GameObject* go = ui.Find(path);
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    if (!c) ADD_FAILURE() << "'" << path << "' has no " << what;
    return c;
}
}  // namespace

std::string UiDriver::TextOf(std::string_view path) const {
    engine::GameObject* go = Find(path);
    if (!go) return {};
    // The object's own text wins, then the content of an input field, then a text below it, such
    // as a button's label. The field is asked before the children, which may hold other texts such
    // as a placeholder.
    if (auto* t = go->GetComponent<engine::Text>()) return t->text();
    if (auto* f = go->GetComponent<engine::InputField>()) return f->text();
    if (auto* t = go->GetComponentInChildren<engine::Text>()) return t->text();
    ADD_FAILURE() << "'" << path << "' shows no text";
    return {};
}

bool UiDriver::IsOn(std::string_view path) const {
    auto* t = Need<engine::Toggle>(*this, path, "toggle");
    return t && t->isOn();
}

float UiDriver::ValueOf(std::string_view path) const {
    engine::GameObject* go = Find(path);
    if (!go) return 0;
    // A slider is preferred if an object has both.
    if (auto* s = go->GetComponent<engine::Slider>()) return s->value();
    if (auto* s = go->GetComponent<engine::Scrollbar>()) return s->value();
    ADD_FAILURE() << "'" << path << "' has no slider or scrollbar";
    return 0;
}

bool UiDriver::IsInteractable(std::string_view path) const {
    auto* s = Need<engine::Selectable>(*this, path, "control");
    return s && s->IsInteractable();
}

bool UiDriver::IsActive(std::string_view path) const {
    // Asks the engine directly rather than through Find above, so an absent object is a plain
    // false and not a test failure.
    return engine::GameObject::Find(path) != nullptr;
}

}  // namespace testsupport
