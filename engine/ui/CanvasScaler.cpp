/*
 * Computes the factor from canvas units to pixels and has the canvas on the same object refit
 * itself when an input changes. Canvas::scaleFactor pulls the value through ComputeScaleFactor, so
 * nothing is cached here; Refresh only triggers the canvas's update.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    RegisterEnum<ScaleMode>(
        "CanvasScaler+ScaleMode",
        {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    RegisterEnum<ScreenMatchMode>("CanvasScaler+ScreenMatchMode",
                                  {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_);
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
    float f = 1.0f;
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            f = scaleFactor_;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            const Vector2 ref = referenceResolution_;
            if (ref.x <= 0 || ref.y <= 0) break;
            if (screenMatchMode_ == ScreenMatchMode::Expand) {
                // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand
                // takes 1, a canvas of 1600x600 units that holds the whole reference; Shrink takes
                // 2, a canvas of 800x300 that exceeds it on neither axis.
                f = std::min(w / ref.x, h / ref.y);
            } else if (screenMatchMode_ == ScreenMatchMode::Shrink) {
                f = std::max(w / ref.x, h / ref.y);
            } else {
                // Blend in log space so that a half match of 2x and 0.5x gives 1x.
                const float m = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
                // With ratios 2 and 1 the logs are 1 and 0, so a match of 0 gives 2, a match of 1
                // gives 1 and 0.5 gives about 1.41.
                const float lw = std::log2(w / ref.x), lh = std::log2(h / ref.y);
                f = std::pow(2.0f, lw + (lh - lw) * m);
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no dpi uses the fallback. At 192 dpi and a sprite dpi of 96
            // the factor is 2.
            const float d = dpi > 0 ? dpi : fallbackScreenDPI_;
            f = defaultSpriteDPI_ > 0 ? d / defaultSpriteDPI_ : 1.0f;
            break;
        }
    }
    // The canvas divides by this result, so zero, negative, infinite and NaN values become 1. A
    // screen of zero width ends here too, since its logarithm is not finite.
    return f > 0 && std::isfinite(f) ? f : 1.0f;
}

float CanvasScaler::ComputeScaleFactor() const {
    return ComputeScaleFactor(static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::height()), Screen::dpi());
}

void CanvasScaler::Refresh() {
    // A setter may run before the scaler sits on an object; the value is kept and there is no
    // canvas to update yet.
    if (!gameObject()) return;
    if (auto* c = GetComponent<Canvas>()) c->UpdateRootRect();
}

void CanvasScaler::OnEnable() {
    Refresh();
}
// The canvas uses the scaler only while it is enabled, so switching it off changes the factor as
// well.
void CanvasScaler::OnDisable() {
    Refresh();
}

void CanvasScaler::set_uiScaleMode(ScaleMode m) {
    uiScaleMode_ = m;
    Refresh();
}
void CanvasScaler::set_scaleFactor(float f) {
    scaleFactor_ = f;
    Refresh();
}
void CanvasScaler::set_referenceResolution(Vector2 r) {
    referenceResolution_ = r;
    Refresh();
}
void CanvasScaler::set_screenMatchMode(ScreenMatchMode m) {
    screenMatchMode_ = m;
    Refresh();
}
void CanvasScaler::set_matchWidthOrHeight(float v) {
    matchWidthOrHeight_ = v;
    Refresh();
}

}  // namespace engine
