/*
 * Evaluates and edits a list of keys ordered by time, and converts it to and from JSON. Evaluate
 * folds a time outside the keys back into their range by the wrap mode of that side, then
 * EvaluateInside finds the surrounding pair by binary search and interpolates between them. That
 * search needs keys_ sorted, so the constructor and set_keys sort, and AddKey inserts in place.
 * Reading builds a separate curve and assigns it at the end.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Reflect.h"

namespace engine {

namespace {

// The modes work as bit flags: Both (3) contains In (1) and Out (2), so it matches either side.
bool Weighted(WeightedMode m, WeightedMode side) {
    return (static_cast<int>(m) & static_cast<int>(side)) != 0;
}

// Maps a time to one within start and end. Keys that span no time give start, which also keeps a
// zero length out of fmod.
float WrapTime(float t, float start, float end, WrapMode mode) {
    const float len = end - start;
    if (len <= 0) return start;
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its first argument. Over keys from 0 to 2, a time of -0.5 leaves
        // -0.5, and adding the length gives 1.5.
        float r = std::fmod(t - start, len);
        if (r < 0) r += len;
        return start + r;
    }
    if (mode == WrapMode::PingPong) {
        // A full period runs there and back, twice the length. Over keys from 0 to 2, a time of 3
        // is on the way back and reads at 4 - 3 = 1.
        float r = std::fmod(t - start, 2 * len);
        if (r < 0) r += 2 * len;
        return start + (r <= len ? r : 2 * len - r);
    }
    return std::clamp(t, start, end);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve shrinks to its first key.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    // Giving both inner tangents the slope of the line makes the Hermite segment straight.
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    // Flat tangents give the blend 3s² - 2s³: from 0 to 10, a quarter of the way reads 1.5625.
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
    return AnimationCurve({Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)});
}

void AnimationCurve::Sort() {
    // Stable, so keys at the same time keep their given order. The first of them ends the segment
    // before and the last starts the one after, which makes a jump in value.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time, end = keys_.back().time;
    // A time exactly on the last key is not wrapped, so a looping curve over 0 to 2 reads its last
    // key at 2 and its first at 4.
    if (time < start)
        time = WrapTime(time, start, end, preWrap_);
    else if (time > end)
        time = WrapTime(time, start, end, postWrap_);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite slope holds the left key's value until the right key's time. It has to be caught
    // before the arithmetic, where infinity times zero would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;

    const bool outW = Weighted(a.weightedMode, WeightedMode::Out);
    const bool inW = Weighted(b.weightedMode, WeightedMode::In);
    if (!outW && !inW) {
        const float s2 = s * s, s3 = s2 * s;
        // Tangents are slopes per second, and multiplying by dt converts them to slopes over s,
        // which runs from 0 to 1.
        const float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 +
               (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
    }
    // Weighted segment: a cubic Bezier whose handles reach `weight` of the segment in time.
    const float w1 = std::clamp(outW ? a.outWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    // A side without a weight uses one third, the handle length at which a Bezier matches the
    // Hermite form. The clamp keeps both handles within the segment, so time never runs backwards
    // along the curve and the bisection below stays valid.
    const float w2 = std::clamp(inW ? b.inWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    const float x1 = w1, x2 = 1 - w2;
    const float y0 = a.value, y1 = a.value + a.outTangent * w1 * dt;
    const float y2 = b.value - b.inTangent * w2 * dt, y3 = b.value;
    auto bez = [](float p0, float p1, float p2, float p3, float u) {
        const float v = 1 - u;
        return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
    };
    // Time is itself a Bezier of u, so u is found by halving the interval until its time matches
    // s; the value is then read at that u.
    float lo = 0, hi = 1, u = s;
    for (int i = 0; i < 40; ++i) {
        u = (lo + hi) / 2;
        if (bez(0, x1, x2, 1, u) < s)
            lo = u;
        else
            hi = u;
    }
    return bez(y0, y1, y2, y3, u);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_)
        if (k.time == key.time) return -1;
    // Inserting before the first later key keeps the order: with keys at 0, 1 and 2, a key at 1.5
    // lands at index 2.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int i = AddKey(Keyframe(time, value));
    // Only the new key gets a fresh slope; its neighbours keep their tangents.
    if (i >= 0) SmoothTangents(i, 0);
    return i;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Checked before the erase, so a refused move leaves the curve as it was. Skipping the key
    // itself lets it change value without changing time.
    for (int i = 0; i < length(); ++i)
        if (i != index && keys_[i].time == key.time) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys_[index];
    float slope = 0;
    if (length() > 1) {
        // An end key stands in for its missing neighbour. With keys (0, 0), (1, 5) and (2, 4) the
        // middle slope is 4 / 2 = 2, and the first is 5.
        const Keyframe& prev = keys_[index > 0 ? index - 1 : index];
        const Keyframe& next = keys_[index + 1 < length() ? index + 1 : index];
        if (next.time != prev.time) slope = (next.value - prev.value) / (next.time - prev.time);
    }
    slope *= 1 - std::clamp(weight, 0.0f, 1.0f);
    k.inTangent = k.outTangent = slope;
}

// ---------------------------------------------------------------- designer fields

namespace {

// JSON has no number for infinity, so step tangents are stored as text that ReadSlope turns back.
void WriteSlope(float v, Json& out) {
    if (std::isinf(v))
        out = v > 0 ? "Infinity" : "-Infinity";
    else
        out = v;
}

bool ReadSlope(const Json& in, float& v) {
    if (in.is_number()) {
        v = in.get<float>();
        return true;
    }
    if (in.is_string()) {
        const std::string s = in.get<std::string>();
        if (s == "Infinity")
            v = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            v = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

// Once and Clamp share the value 1, so a case for each would not compile; the default branch
// writes both as Clamp.
const char* WrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::PingPong:
            return "PingPong";
        case WrapMode::ClampForever:
            return "ClampForever";
        case WrapMode::Default:
            return "Default";
        default:
            return "Clamp";
    }
}

// Accepts the enum's number or its name. Unlisted numbers become Clamp, while an unlisted name is
// refused. Default also becomes Clamp, which WrapTime treats the same way.
bool ReadWrap(const Json& in, WrapMode& m) {
    if (in.is_number_integer()) {
        int v = in.get<int>();
        if (v == 2)
            m = WrapMode::Loop;
        else if (v == 4)
            m = WrapMode::PingPong;
        else if (v == 8)
            m = WrapMode::ClampForever;
        else
            m = WrapMode::Clamp;
        return true;
    }
    if (!in.is_string()) return false;
    const std::string s = in.get<std::string>();
    if (s == "Loop")
        m = WrapMode::Loop;
    else if (s == "PingPong")
        m = WrapMode::PingPong;
    else if (s == "ClampForever")
        m = WrapMode::ClampForever;
    else if (s == "Clamp" || s == "Once" || s == "Default")
        m = WrapMode::Clamp;
    else
        return false;
    return true;
}

}  // namespace

void FieldTraits<AnimationCurve, void>::Write(const AnimationCurve& v, Json& out,
                                              SerializeContext&) {
    out = Json::object();
    Json keys = Json::array();
    for (const Keyframe& k : v.keys()) {
        Json j = {{"time", k.time}, {"value", k.value}};
        WriteSlope(k.inTangent, j["inTangent"]);
        WriteSlope(k.outTangent, j["outTangent"]);
        // An unweighted key leaves its weights out, and Read fills in one third for them.
        if (k.weightedMode != WeightedMode::None) {
            j["weightedMode"] = static_cast<int>(k.weightedMode);
            j["inWeight"] = k.inWeight;
            j["outWeight"] = k.outWeight;
        }
        keys.push_back(std::move(j));
    }
    out["keys"] = std::move(keys);
    out["preWrapMode"] = WrapName(v.preWrapMode());
    out["postWrapMode"] = WrapName(v.postWrapMode());
}

// Null gives an empty curve. A value that is no object, or whose keys are no array, returns false
// and leaves v alone. Smaller errors also return false, but the readable parts are still stored in
// v.
bool FieldTraits<AnimationCurve, void>::Read(AnimationCurve& v, const Json& in,
                                             DeserializeContext&) {
    if (in.is_null()) {
        v = AnimationCurve();
        return true;
    }
    if (!in.is_object()) return false;
    AnimationCurve result;
    bool ok = true;
    std::vector<Keyframe> keys;
    if (auto it = in.find("keys"); it != in.end()) {
        if (!it->is_array()) return false;
        for (const Json& j : *it) {
            if (!j.is_object() || !j.contains("time") || !j["time"].is_number() ||
                !j.contains("value") || !j["value"].is_number()) {
                ok = false;
                continue;
            }
            Keyframe k(j["time"].get<float>(), j["value"].get<float>());
            if (j.contains("inTangent") && !ReadSlope(j["inTangent"], k.inTangent)) ok = false;
            if (j.contains("outTangent") && !ReadSlope(j["outTangent"], k.outTangent)) ok = false;
            int wm = j.value("weightedMode", 0);
            // Limits the number to the four combinations the enum defines.
            k.weightedMode = static_cast<WeightedMode>(std::clamp(wm, 0, 3));
            k.inWeight = j.value("inWeight", 1.0f / 3.0f);
            k.outWeight = j.value("outWeight", 1.0f / 3.0f);
            keys.push_back(k);
        }
    }
    // set_keys sorts, so the keys may be listed in any order.
    result.set_keys(std::move(keys));
    WrapMode m = WrapMode::Clamp;
    if (auto it = in.find("preWrapMode"); it != in.end()) {
        if (ReadWrap(*it, m))
            result.set_preWrapMode(m);
        else
            ok = false;
    }
    if (auto it = in.find("postWrapMode"); it != in.end()) {
        if (ReadWrap(*it, m))
            result.set_postWrapMode(m);
        else
            ok = false;
    }
    v = std::move(result);
    return ok;
}

}  // namespace engine
