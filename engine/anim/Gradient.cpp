/*
 * Evaluates a colour ramp from two independent key lists, one for rgb and one for alpha, and
 * converts it to and from JSON. The setters keep both lists sorted by time, which lets Sample find
 * the right segment in one forward scan. Read stores its keys through the same setters, so JSON
 * keys may come in any order.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace engine {

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0}, {Color::white(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

// The stable sort keeps the given order of keys with equal times, which allows a hard step: with
// red then blue at 0.5, Evaluate(0.5) gives red and any later time starts from blue.
void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    alphaKeys_ = std::move(keys);
}

// The mode is left as it was.
void Gradient::SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    set_colorKeys(std::move(c));
    set_alphaKeys(std::move(a));
}

namespace {

// Evaluates one channel set over sorted keys; `get` reads a key's value, `lerp` blends two.
template <class K, class V, class Get, class Lerp>
V Sample(const std::vector<K>& keys, float t, GradientMode mode, V fallback, Get get, Lerp lerp) {
    if (keys.empty()) return fallback;
    // Times outside the keyed range hold the end key; nothing is extrapolated.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        const K& b = keys[i];
        // Stops at the first key at or after t, so b ends the segment and keys[i - 1] starts it.
        if (t > b.time) continue;
        if (mode == GradientMode::Fixed) return get(b);
        const K& a = keys[i - 1];
        float span = b.time - a.time;
        // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        return lerp(get(a), get(b), f);
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(
        colorKeys_, time, mode_, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    float alpha = Sample(
        alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    // Alpha comes from the alpha keys alone; a colour key's own alpha is dropped here.
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

void FieldTraits<Gradient, void>::Write(const Gradient& v, Json& out, SerializeContext&) {
    out = Json::object();
    Json ck = Json::array(), ak = Json::array();
    for (const auto& k : v.colorKeys())
        ck.push_back({{"color", {k.color.r, k.color.g, k.color.b, k.color.a}}, {"time", k.time}});
    for (const auto& k : v.alphaKeys())
        ak.push_back({{"alpha", k.alpha}, {"time", k.time}});
    out["colorKeys"] = std::move(ck);
    out["alphaKeys"] = std::move(ak);
    out["mode"] = v.mode() == GradientMode::Fixed ? "Fixed" : "Blend";
}

// Builds into a local gradient, so a non-object or a non-array key list returns false with v
// untouched. A bad key or mode is skipped instead: the rest is still stored, and the result is
// false.
bool FieldTraits<Gradient, void>::Read(Gradient& v, const Json& in, DeserializeContext&) {
    if (in.is_null()) {
        v = Gradient();
        return true;
    }
    if (!in.is_object()) return false;
    bool ok = true;
    Gradient g;
    // A missing list keeps these default keys, while an empty array clears them and leaves Sample
    // to its fallback.
    std::vector<GradientColorKey> colors = g.colorKeys();
    std::vector<GradientAlphaKey> alphas = g.alphaKeys();
    if (auto it = in.find("colorKeys"); it != in.end()) {
        if (!it->is_array()) return false;
        colors.clear();
        for (const Json& j : *it) {
            const Json* c = j.is_object() && j.contains("color") ? &j["color"] : nullptr;
            // The test of c must come first: it proves j is an object, and value() throws on
            // anything else. A missing time reads as null and fails the number test.
            if (!c || !c->is_array() || c->size() < 3 || !j.value("time", Json()).is_number()) {
                ok = false;
                continue;
            }
            // Checked before get<float>(), which throws on a non-number.
            bool numbers =
                std::all_of(c->begin(), c->end(), [](const Json& e) { return e.is_number(); });
            if (!numbers) {
                ok = false;
                continue;
            }
            Color col((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                      c->size() > 3 ? (*c)[3].get<float>() : 1.0f);
            colors.emplace_back(col, j["time"].get<float>());
        }
    }
    if (auto it = in.find("alphaKeys"); it != in.end()) {
        if (!it->is_array()) return false;
        alphas.clear();
        for (const Json& j : *it) {
            if (!j.is_object() || !j.value("alpha", Json()).is_number() ||
                !j.value("time", Json()).is_number()) {
                ok = false;
                continue;
            }
            alphas.emplace_back(j["alpha"].get<float>(), j["time"].get<float>());
        }
    }
    g.SetKeys(std::move(colors), std::move(alphas));
    if (auto it = in.find("mode"); it != in.end()) {
        // Takes the name or the enum's number.
        if (*it == "Fixed" || *it == 1)
            g.set_mode(GradientMode::Fixed);
        else if (*it == "Blend" || *it == 0)
            g.set_mode(GradientMode::Blend);
        else
            ok = false;
    }
    v = std::move(g);
    return ok;
}

}  // namespace engine
