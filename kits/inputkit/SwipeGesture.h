#pragma once
// The touch-gesture kit's swipe: while one finger (or the mouse) drags, the virtual axes "TX"
// and "TY" of the main registry give its movement this frame, `pixelsForFull` pixels reading
// as 1 (clamped to [-1, 1]); they read 0 when nothing drags. A drag that starts on an interface
// element (a joystick, a button) is the element's, not a swipe.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "kits/inputkit/VirtualAxis.h"

namespace kits::inputkit {

class SwipeGesture : public engine::MonoBehaviour {
    ENGINE_OBJECT(SwipeGesture, engine::MonoBehaviour)
  public:
    std::string axisNameX = "TX";
    std::string axisNameY = "TY";
    float pixelsForFull = 20.0f;

    // Leaves a finger alone until it lifts.
    void IgnoreTouch(int fingerId) { ignoredFinger_ = fingerId; }

    static void Reflect(engine::TypeBuilder<SwipeGesture>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::shared_ptr<VirtualAxis> x_, y_;
    int ignoredFinger_ = -1;
};

}  // namespace kits::inputkit
