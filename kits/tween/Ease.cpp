/*
 * Maps tween progress to eased progress and converts easings to and from their names. Evaluate is
 * one switch over the easing; the bounce and elastic families share the helpers OutBounce and
 * Elastic, which it rescales for the In and InOut forms. Both name lookups scan the same table.
 */
#include "kits/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

namespace kits::tween {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Named {
    Ease ease;
    const char* name;
};
// An easing needs a row here as well as a case in Evaluate: without the row EaseFromName rejects
// its name and EaseName reports "Linear".
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1/2.75; the second starts
// half a unit from its centre, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool in) {
    // The decaying sine leaves a residue of about a thousandth at its quiet end, so both ends are
    // pinned to exact values.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    float p = period > 0 ? period : 0.3f;
    float a = amplitude < 1 ? 1.0f : amplitude;
    // The phase shift makes the wave pass exactly through the loud end. Amplitude 1 gives a
    // quarter period, 0.075 for a period of 0.3. Keeping a at 1 or more keeps asin within its
    // domain.
    float s = p / (2 * kPi) * std::asin(1 / a);
    if (in) {
        t -= 1;
        return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / p));
    }
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float o, float period) {
    // NaN means "not set" and selects the default.
    if (std::isnan(o)) o = kDefaultOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The InOut power curves join two half-size pieces at 0.5: here both sides give 0.5
            // there, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power alone would give 2^-10, not 0, at the start.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // Clamping at zero avoids the square root of a negative number when t strays slightly
            // past 1.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
        case Ease::InElastic:
            return Elastic(t, o, period, true);
        case Ease::OutElastic:
            return Elastic(t, o, period, false);
        case Ease::InOutElastic: {
            // The longer default has to be chosen here, because Elastic would replace a period of
            // 0 with 0.3.
            float p = period > 0 ? period : 0.45f;
            return t < 0.5f ? Elastic(2 * t, o, p, true) / 2
                            : (Elastic(2 * t - 1, o, p, false) + 1) / 2;
        }
        case Ease::InBack:
            // Negative until t passes o / (o + 1), about 0.63 for the default overshoot; t = 0.5
            // gives roughly -0.088.
            return t * t * ((o + 1) * t - o);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((o + 1) * u + o) + 1;
        }
        case Ease::InOutBack: {
            float s = o * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        case Ease::InBounce:
            // The In form is the Out form run backwards and flipped.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

// Leaves out untouched when the name is unknown, so a caller can preload its fallback there.
bool EaseFromName(std::string_view name, Ease& out) {
    auto lower = [](std::string_view s) {
        std::string r(s);
        // The cast to unsigned char matters because tolower is undefined for negative char values.
        for (char& c : r)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return r;
    };
    const std::string n = lower(name);
    for (const Named& e : kNames)
        if (lower(e.name) == n) {
            out = e.ease;
            return true;
        }
    return false;
}

const char* EaseName(Ease ease) {
    for (const Named& e : kNames)
        if (e.ease == ease) return e.name;
    return "Linear";
}

}  // namespace kits::tween
