/*
 * Keeps shared virtual axes and buttons in registration order and answers reads by name from them
 * together with the engine's own input. Several entries may share a name: reads consider all of
 * them, while the setters work on the first and make one if there is none. Button writes pass on
 * the engine's current frame count, and the down and up reads hand the current count to each
 * button to judge.
 */
#include "kits/inputkit/AxisRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace kits::inputkit {

void VirtualButton::Pressed(int frame) {
    // Only the change from released to pressed stamps the frame, so repeated presses while held do
    // not move pressedFrame_.
    if (pressed_) return;
    pressed_ = true;
    pressedFrame_ = frame;
}

void VirtualButton::Released(int frame) {
    // A release with no press before it is ignored, which matters because a control also lifts its
    // button when it is disabled.
    if (!pressed_) return;
    pressed_ = false;
    releasedFrame_ = frame;
}

void AxisRegistry::RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis) {
    if (!axis) return;
    // Duplicates are judged by object, not by name: the same axis registered twice is kept once,
    // while two axes of one name both stay.
    if (std::find(axes_.begin(), axes_.end(), axis) == axes_.end())
        axes_.push_back(std::move(axis));
}

void AxisRegistry::UnRegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
    axes_.erase(std::remove(axes_.begin(), axes_.end(), axis), axes_.end());
}

void AxisRegistry::UnRegisterVirtualAxis(std::string_view name) {
    axes_.erase(std::remove_if(axes_.begin(), axes_.end(),
                               [&](const auto& a) { return a->name() == name; }),
                axes_.end());
}

bool AxisRegistry::AxisExists(std::string_view name) const {
    return VirtualAxisReference(name) != nullptr;
}

std::shared_ptr<VirtualAxis> AxisRegistry::VirtualAxisReference(std::string_view name) const {
    for (const auto& a : axes_)
        if (a->name() == name) return a;
    return nullptr;
}

// Starts at 0 and lets a source replace the result only when its magnitude is strictly greater.
// Virtual values 0.4 and -0.7 with an engine reading of 0.7 give -0.7, since the tie does not
// replace it.
float AxisRegistry::GetAxis(std::string_view name, bool raw) const {
    float best = 0.0f;
    bool hardware = true;
    bool first = true;
    for (const auto& a : axes_) {
        if (a->name() != name) continue;
        // The first axis alone decides for the whole name; with no axis registered, `hardware`
        // stays true and the engine is still read.
        if (first) hardware = a->matchWithInputManager();
        first = false;
        if (std::fabs(a->GetValue()) > std::fabs(best)) best = a->GetValue();
    }
    if (hardware) {
        const float h = raw ? engine::Input::GetAxisRaw(name) : engine::Input::GetAxis(name);
        if (std::fabs(h) > std::fabs(best)) best = h;
    }
    return best;
}

void AxisRegistry::SetAxis(std::string_view name, float value) {
    auto a = VirtualAxisReference(name);
    if (!a) {
        a = std::make_shared<VirtualAxis>(std::string(name));
        // The new axis stays in the list, so AxisExists is true for the name until it is
        // unregistered or cleared.
        axes_.push_back(a);
    }
    a->Update(value);
}

void AxisRegistry::RegisterVirtualButton(std::shared_ptr<VirtualButton> button) {
    if (!button) return;
    if (std::find(buttons_.begin(), buttons_.end(), button) == buttons_.end())
        buttons_.push_back(std::move(button));
}

void AxisRegistry::UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button) {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), button), buttons_.end());
}

bool AxisRegistry::ButtonExists(std::string_view name) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const auto& b) { return b->name() == name; });
}

bool AxisRegistry::GetButton(std::string_view name) const {
    for (const auto& b : buttons_)
        if (b->name() == name && b->GetButton()) return true;
    return engine::Input::GetButton(name);
}

bool AxisRegistry::GetButtonDown(std::string_view name) const {
    const int frame = engine::Time::frameCount();
    for (const auto& b : buttons_)
        if (b->name() == name && b->GetButtonDown(frame)) return true;
    return engine::Input::GetButtonDown(name);
}

// Any one source's release counts, even while another source of the name is still held, so
// GetButton can be true in the same frame.
bool AxisRegistry::GetButtonUp(std::string_view name) const {
    const int frame = engine::Time::frameCount();
    for (const auto& b : buttons_)
        if (b->name() == name && b->GetButtonUp(frame)) return true;
    return engine::Input::GetButtonUp(name);
}

// Serves releases as well as presses, so SetButtonUp on an unknown name also leaves a new button
// in the list.
std::shared_ptr<VirtualButton> AxisRegistry::ButtonFor(std::string_view name) {
    for (const auto& b : buttons_)
        if (b->name() == name) return b;
    auto b = std::make_shared<VirtualButton>(std::string(name));
    buttons_.push_back(b);
    return b;
}

void AxisRegistry::SetButtonDown(std::string_view name) {
    ButtonFor(name)->Pressed(engine::Time::frameCount());
}
void AxisRegistry::SetButtonUp(std::string_view name) {
    ButtonFor(name)->Released(engine::Time::frameCount());
}

// Drops only the registry's shares. A control that holds its own pointer keeps its axis or button,
// but reads here ignore it until it is registered again.
void AxisRegistry::Clear() {
    axes_.clear();
    buttons_.clear();
}

}  // namespace kits::inputkit
