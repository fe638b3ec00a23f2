#pragma once
// The named easings of the tween kit: progress 0..1 in, eased progress out (Back and Elastic
// leave 0..1 on the way).
#include <string_view>

namespace kits::tween {

enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing tweens get when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
// Back's overshoot, and Elastic's amplitude (values below 1 count as 1) and period (0: the
// usual 0.3, or 0.45 for InOut).
constexpr float kDefaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = 0);
// By name ("OutQuad", "linear", any case); false for an unknown name.
bool EaseFromName(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

}  // namespace kits::tween
