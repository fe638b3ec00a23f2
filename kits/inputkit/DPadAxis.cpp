#include "kits/inputkit/DPadAxis.h"

#include "engine/core/Reflect.h"

namespace kits::inputkit {

void DPadAxis::Reflect(engine::TypeBuilder<DPadAxis>& t) {
    t.Field("axisName", &DPadAxis::axisName)
        .Field("axisValue", &DPadAxis::axisValue)
        .Field("multiplier", &DPadAxis::multiplier);
}

void DPadAxis::OnEnable() {
    if (!axis_ || axis_->name() != axisName) axis_ = std::make_shared<VirtualAxis>(axisName);
    Target().RegisterVirtualAxis(axis_);
}

void DPadAxis::OnDisable() {
    pressed_ = false;
    if (axis_) {
        axis_->Update(0.0f);
        Target().UnRegisterVirtualAxis(axis_);
    }
}

void DPadAxis::Press(engine::Vector2) {
    pressed_ = true;
    if (axis_) axis_->Update(axisValue * multiplier);
}

void DPadAxis::Lift() {
    pressed_ = false;
    if (axis_) axis_->Update(0.0f);
}

// The multiplier may change while the pedal is held (the gear pad is pressed with the other
// thumb): the held value follows it.
void DPadAxis::Update() {
    if (pressed_ && axis_) axis_->Update(axisValue * multiplier);
}

}  // namespace kits::inputkit
