#pragma once
// A colour ramp over 0..1: colour keys (rgb) and alpha keys, blended or held between keys.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();  // alpha ignored
    float time = 0;
    GradientColorKey() = default;
    GradientColorKey(Color c, float t) : color(c), time(t) {}
    friend bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
        return a.color == b.color && a.time == b.time;
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    GradientAlphaKey() = default;
    GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Blend: linear between neighbouring keys. Fixed: the key at or after the time holds.
enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
  public:
    // White and opaque from 0 to 1.
    Gradient();

    Color Evaluate(float time) const;
    // Keys are kept sorted by time; an empty list stands for white (or opaque).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    void set_colorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void set_alphaKeys(std::vector<GradientAlphaKey> keys);
    GradientMode mode() const { return mode_; }
    void set_mode(GradientMode m) { mode_ = m; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

// Designer fields of gradient type: {"colorKeys": [{"color": [r, g, b, a], "time": t}],
// "alphaKeys": [{"alpha": a, "time": t}], "mode": "Blend"}.
template <class T, class Enable>
struct FieldTraits;
template <>
struct FieldTraits<Gradient, void> {
    static constexpr FieldKind kind = FieldKind::Gradient;
    static std::string TypeName() { return "UnityEngine.Gradient"; }
    static void Write(const Gradient& v, nlohmann::json& out, SerializeContext& ctx);
    static bool Read(Gradient& v, const nlohmann::json& in, DeserializeContext& ctx);
    static void Copy(Gradient& d, const Gradient& s, CloneContext&) { d = s; }
    static bool Equal(const Gradient& a, const Gradient& b) { return a == b; }
};

}  // namespace engine
