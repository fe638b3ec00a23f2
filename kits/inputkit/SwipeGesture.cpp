/*
 * Feeds two virtual axes from the first moving finger that the interface has not claimed. Enabling
 * registers the axes, each Update writes this frame's movement to them, and disabling zeroes and
 * unregisters them.
 */
#include "kits/inputkit/SwipeGesture.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "kits/inputkit/CrossPlatformInputManager.h"

namespace kits::inputkit {

void SwipeGesture::Reflect(engine::TypeBuilder<SwipeGesture>& t) {
    t.Field("axisNameX", &SwipeGesture::axisNameX)
        .Field("axisNameY", &SwipeGesture::axisNameY)
        .Field("pixelsForFull", &SwipeGesture::pixelsForFull);
}

void SwipeGesture::OnEnable() {
    // An axis object is reused across enables and replaced only if its name was changed meanwhile,
    // since VirtualAxis has no way to rename.
    if (!x_ || x_->name() != axisNameX) x_ = std::make_shared<VirtualAxis>(axisNameX, false);
    if (!y_ || y_->name() != axisNameY) y_ = std::make_shared<VirtualAxis>(axisNameY, false);
    CrossPlatformInputManager::RegisterVirtualAxis(x_);
    CrossPlatformInputManager::RegisterVirtualAxis(y_);
}

void SwipeGesture::OnDisable() {
    // The axis objects survive the disable and hold their last value, so a drag cut short would
    // otherwise linger in them.
    x_->Update(0);
    y_->Update(0);
    CrossPlatformInputManager::UnRegisterVirtualAxis(x_);
    CrossPlatformInputManager::UnRegisterVirtualAxis(y_);
}

void SwipeGesture::Update() {
    engine::Vector2 delta;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
            if (t.fingerId == ignoredFinger_) ignoredFinger_ = -1;
            continue;
        }
        // A finger that lands on the interface belongs to the interface until it lifts.
        if (t.phase == engine::TouchPhase::Began) {
            engine::EventSystem* es = engine::EventSystem::current();
            if (es && es->IsPointerOverGameObject(t.fingerId)) ignoredFinger_ = t.fingerId;
        }
        if (t.fingerId == ignoredFinger_) continue;
        if (t.phase == engine::TouchPhase::Moved) {
            delta = t.deltaPosition;
            break;
        }
    }
    // The floor of 1 prevents division by zero. With 20, a 10-pixel move gives 0.5.
    const float full = std::max(1.0f, pixelsForFull);
    x_->Update(delta.x / full);
    y_->Update(delta.y / full);
}

}  // namespace kits::inputkit
