/*
 * Turns presses, drags and releases into axis values and button states for three kinds of
 * on-screen control. Each one makes its virtual axis or button on enable, registers it with the
 * registry that Target() picks and takes it out on disable. The control keeps its own share, so
 * the same object is reused on the next enable unless the name has changed. Drags are measured
 * from the point stored by Press, so DragTo does nothing before it.
 */
#include "kits/inputkit/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace kits::inputkit {

void Joystick::Reflect(engine::TypeBuilder<Joystick>& t) {
    t.Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName)
        .Field("movementRange", &Joystick::movementRange);
}

void Joystick::OnEnable() {
    if (!horizontalAxisName.empty()) {
        if (!h_ || h_->name() != horizontalAxisName)
            h_ = std::make_shared<VirtualAxis>(horizontalAxisName);
        Target().RegisterVirtualAxis(h_);
    }
    if (!verticalAxisName.empty()) {
        if (!v_ || v_->name() != verticalAxisName)
            v_ = std::make_shared<VirtualAxis>(verticalAxisName);
        Target().RegisterVirtualAxis(v_);
    }
}

void Joystick::OnDisable() {
    // Zeroes both axes before they leave the registry, so anyone still holding one does not keep
    // the last drag value.
    Lift();
    if (h_) Target().UnRegisterVirtualAxis(h_);
    if (v_) Target().UnRegisterVirtualAxis(v_);
}

void Joystick::Write(engine::Vector2 v) {
    value_ = v;
    if (h_) h_->Update(v.x);
    if (v_) v_->Update(v.y);
}

void Joystick::Press(engine::Vector2 screen) {
    pressed_ = true;
    start_ = screen;
    // A press reads 0 wherever it lands, because the offset is measured from that point.
    Write({});
}

void Joystick::DragTo(engine::Vector2 screen) {
    if (!pressed_) return;
    // A range below one pixel counts as 1, which keeps the division away from zero.
    const float range = std::max(1.0f, movementRange);
    engine::Vector2 d((screen.x - start_.x) / range, (screen.y - start_.y) / range);
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A longer offset is cut to length 1 with its direction kept: over a range of 100, a drag of
    // (300, 400) gives (3, 4), then (0.6, 0.8).
    if (len > 1.0f) d = engine::Vector2(d.x / len, d.y / len);
    Write(d);
}

void Joystick::Lift() {
    pressed_ = false;
    Write({});
}

void Lever::Reflect(engine::TypeBuilder<Lever>& t) {
    t.Field("axisName", &Lever::axisName)
        .Field("horizontal", &Lever::horizontal)
        .Field("movementRange", &Lever::movementRange)
        .Field("returnToCentre", &Lever::returnToCentre);
}

void Lever::OnEnable() {
    if (!axis_ || axis_->name() != axisName) axis_ = std::make_shared<VirtualAxis>(axisName);
    Target().RegisterVirtualAxis(axis_);
}

void Lever::OnDisable() {
    pressed_ = false;
    if (axis_) {
        // Without returnToCentre the value survives in axis_ and is registered again with it on
        // the next enable.
        if (returnToCentre) axis_->Update(0.0f);
        Target().UnRegisterVirtualAxis(axis_);
    }
}

void Lever::Press(engine::Vector2 screen) {
    pressed_ = true;
    start_ = screen;
    // Drags add to the value at the press, so a lever left at 0.5 does not jump: 20 pixels over a
    // range of 100 pass 0.7 to the axis.
    startValue_ = value();
}

void Lever::DragTo(engine::Vector2 screen) {
    if (!pressed_ || !axis_) return;
    const float d = horizontal ? screen.x - start_.x : screen.y - start_.y;
    axis_->Update(startValue_ + d / std::max(1.0f, movementRange));
}

void Lever::Lift() {
    pressed_ = false;
    if (axis_ && returnToCentre) axis_->Update(0.0f);
}

void ControlButton::Reflect(engine::TypeBuilder<ControlButton>& t) {
    t.Field("buttonName", &ControlButton::buttonName);
}

void ControlButton::OnEnable() {
    if (!button_ || button_->name() != buttonName)
        button_ = std::make_shared<VirtualButton>(buttonName);
    Target().RegisterVirtualButton(button_);
}

void ControlButton::OnDisable() {
    // The button object is reused, so it must be released here or it would come back still held.
    Lift();
    if (button_) Target().UnRegisterVirtualButton(button_);
}

void ControlButton::Press(engine::Vector2) {
    pressed_ = true;
    if (button_) button_->Pressed(engine::Time::frameCount());
}

void ControlButton::Lift() {
    pressed_ = false;
    if (button_) button_->Released(engine::Time::frameCount());
}

}  // namespace kits::inputkit
