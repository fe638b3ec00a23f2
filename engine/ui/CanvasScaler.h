#pragma once
// Sets the scale factor of the root canvas it sits on: a constant factor, or one that scales
// a reference resolution to the screen (matching width, height or a blend of both).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
    ENGINE_OBJECT(CanvasScaler, Behaviour)
  public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void set_uiScaleMode(ScaleMode m);
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float f);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void set_screenMatchMode(ScreenMatchMode m);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void set_matchWidthOrHeight(float v);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }

    // The factor for a screen of the given size and dpi.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
    // The factor for the current screen.
    float ComputeScaleFactor() const;

    static void Reflect(TypeBuilder<CanvasScaler>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
};

}  // namespace engine
