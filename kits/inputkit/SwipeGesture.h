#pragma once
// The touch-gesture kit's swipe: while one finger (or the mouse) drags, the virtual axes "TX"
// and "TY" of the main registry give its movement this frame, `pixelsForFull` pixels reading
// as 1 (clamped to [-1, 1]); they read 0 when nothing drags. A drag that starts on an on-screen
// control is the control's, not a swipe: the interface layer hands such a finger to IgnoreTouch.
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

    // The finger that went down on an interface element this frame is left alone.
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
