#pragma once
// A curve of keys with tangents, evaluated by cubic Hermite segments (or weighted Bezier
// segments where a key says so). Designers give easing curves, progress curves and key clips
// with it; an empty curve reads 0 everywhere.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) on either side; an infinite slope makes a step.
    float inTangent = 0;
    float outTangent = 0;
    // Share of the segment that the tangent handle spans; used only where weightedMode says.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What happens before the first and after the last key.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8, Clamp = 1 };

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Adds a key with smooth tangents; -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` (it may move in time order); returns its new index, -1 when out of
    // range or when another key already sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Gives the key the slope between its neighbours; `weight` blends that slope towards flat
    // (0 keeps it, 1 flattens it).
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }

    WrapMode preWrapMode() const { return preWrap_; }
    void set_preWrapMode(WrapMode m) { preWrap_ = m; }
    WrapMode postWrapMode() const { return postWrap_; }
    void set_postWrapMode(WrapMode m) { postWrap_ = m; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    float EvaluateInside(float time) const;
    void Sort();

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

// Designer fields of curve type: {"keys": [{"time", "value", "inTangent", "outTangent", ...}],
// "preWrapMode": "Clamp", "postWrapMode": "Loop"}.
template <class T, class Enable>
struct FieldTraits;
template <>
struct FieldTraits<AnimationCurve, void> {
    static constexpr FieldKind kind = FieldKind::Curve;
    static std::string TypeName() { return "UnityEngine.AnimationCurve"; }
    static void Write(const AnimationCurve& v, nlohmann::json& out, SerializeContext& ctx);
    static bool Read(AnimationCurve& v, const nlohmann::json& in, DeserializeContext& ctx);
    static void Copy(AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d = s; }
    static bool Equal(const AnimationCurve& a, const AnimationCurve& b) { return a == b; }
};

}  // namespace engine
