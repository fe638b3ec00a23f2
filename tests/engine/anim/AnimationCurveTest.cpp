// Curves: evaluation between keys, wrap modes, editing, and curves as designer fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// Covers the degenerate curves too: one without keys evaluates to 0, and one with a single key
// gives that key's value even at times before it.
TEST(AnimationCurve, FactoriesGiveTheirShapes) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve flat = AnimationCurve::Constant(0, 1, 4);
    EXPECT_NEAR(lin.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(lin.Evaluate(1.5f), 7.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3t^2 - 2t^3
    EXPECT_NEAR(flat.Evaluate(0.7f), 4, 1e-5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-3), 7);
}

TEST(AnimationCurve, WrapModesDecideBeforeTheFirstAndAfterTheLastKey) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        WrapMode mode;
        float t, expected;
    };
    // On keys from 0 to 1, Loop keeps the fraction, so -0.25 becomes 0.75. PingPong runs back on
    // each odd pass: 1.25 becomes 2 - 1.25 = 0.75, while 2.25 is on a forward pass again and gives
    // 0.25.
    const Case cases[] = {
        {WrapMode::Clamp, 1.25f, 1},        {WrapMode::Clamp, -0.5f, 0},
        {WrapMode::Loop, 1.25f, 0.25f},     {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f},
        {WrapMode::ClampForever, 9, 1},
    };
    for (const auto& k : cases) {
        c.set_preWrapMode(k.mode);
        c.set_postWrapMode(k.mode);
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-5f)
            << static_cast<int>(k.mode) << " at " << k.t;
    }
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheValueToTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    // The arguments of a key are time, value, in tangent and out tangent. With an infinite slope
    // between the two keys nothing is interpolated: the value stays 1 until time 1, where the
    // second key's 5 takes over.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, WeightedKeysWithThirdWeightsMatchThePlainCurve) {
    // A cubic segment whose handles reach a third of the way to the other key is the same curve as
    // the plain one built from tangents. The looser tolerance of 1e-3 leaves room for solving the
    // weighted form numerically.
    Keyframe a(0, 0, 0, 2), b(1, 1, -1, 0);
    AnimationCurve plain({a, b});
    a.weightedMode = engine::WeightedMode::Out;
    b.weightedMode = engine::WeightedMode::In;
    AnimationCurve weighted({a, b});
    for (float t : {0.1f, 0.4f, 0.8f})
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-3f) << t;
    // Heavier handles pull the curve further along the tangent.
    a.outWeight = 0.9f;
    // The out tangent of the first key is 2, steeper than the straight line of slope 1 to the next
    // key, so a longer handle lifts the early part of the curve.
    AnimationCurve heavy({a, b});
    EXPECT_GT(heavy.Evaluate(0.3f), plain.Evaluate(0.3f));
}

TEST(AnimationCurve, KeysStaySortedAndOneTimeHoldsOneKey) {
    AnimationCurve c;
    // AddKey returns the index where the key landed, not the count: time 0 goes in front of time 1
    // and so also gets 0, and 0.5 lands between them at 1. A time that is already taken gives -1
    // and adds nothing.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 2), 1);
    EXPECT_EQ(c.AddKey(0.5f, 3), -1);
    EXPECT_EQ(c.length(), 3);
    // A smooth key takes the slope between its neighbours.
    EXPECT_FLOAT_EQ(c[1].inTangent, 10);
    // Moving a key can change its index. The keys at 0, 0.5 and 1 become 0.5, 1 and 2, so the
    // moved key is now at 2. The next move aims at the occupied time 1 and is refused, leaving all
    // three keys in place.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 4)), 2);
    EXPECT_FLOAT_EQ(c[0].time, 0.5f);
    EXPECT_EQ(c.MoveKey(0, Keyframe(1, 0)), -1);
    c.RemoveKey(5);  // out of range: nothing
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);
}

// A component with curve and gradient fields, as designers use them.
class Fader : public engine::MonoBehaviour {
    ENGINE_OBJECT(Fader, engine::MonoBehaviour)
  public:
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    engine::Gradient colors;
    // The names given here become the JSON keys that the round trip below reads and writes.
    static void Reflect(engine::TypeBuilder<Fader>& t) {
        t.Field("curve", &Fader::curve).Field("colors", &Fader::colors);
    }
};

// Serves as both the writing and the reading context. Curves and gradients hold no object
// references, so the lookups can answer with nothing; what matters is that reported errors are
// collected for the test to count.
struct NoRefs : engine::SerializeContext, engine::DeserializeContext {
    int64_t LocalIdOf(const engine::Object*) override { return -1; }
    std::string AssetPathOf(const engine::Object*) override { return {}; }
    engine::Object* ResolveLocal(int64_t) override { return nullptr; }
    engine::Object* LoadAsset(const std::string&, const engine::TypeInfo&) override {
        return nullptr;
    }
    void FieldError(const std::string& m) override { errors.push_back(m); }
    std::vector<std::string> errors;
};

TEST(AnimationCurve, CurvesAndGradientsAreDesignerFieldsThatRoundTripAndClone) {
    testsupport::TestEngine env;
    engine::Register<Fader>();
    auto* go = engine::GameObject::Create("Fade");
    auto* f = go->AddComponent<Fader>();
    const float inf = std::numeric_limits<float>::infinity();
    f->curve = AnimationCurve({Keyframe(0, 1, 0, inf), Keyframe(2, 3, 0.5f, 0)});
    f->curve.set_postWrapMode(WrapMode::PingPong);
    // The first list holds the colour keys and the second the alpha keys, each a value followed by
    // its time.
    f->colors.SetKeys({{engine::Color::red(), 0}, {engine::Color::blue(), 1}},
                      {{1, 0}, {0.25f, 1}});
    f->colors.set_mode(engine::GradientMode::Fixed);

    NoRefs ctx;
    engine::Json saved;
    for (const engine::FieldInfo& field : engine::TypeOf<Fader>().OwnFields())
        field.write(f, saved[field.name], ctx);
    // JSON has no number for infinity, so the tangent is stored as text and has to come back as
    // infinity for the comparison below to hold.
    EXPECT_EQ(saved["curve"]["keys"][0]["outTangent"], "Infinity");
    EXPECT_EQ(saved["curve"]["postWrapMode"], "PingPong");
    EXPECT_EQ(saved["colors"]["mode"], "Fixed");

    // A second component starts with the defaults, a straight line and an untouched gradient, so
    // it can equal the first one only through what was read.
    auto* g = go->AddComponent<Fader>();
    for (const engine::FieldInfo& field : engine::TypeOf<Fader>().OwnFields())
        field.read(g, saved[field.name], ctx);
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_EQ(g->curve, f->curve);
    EXPECT_EQ(g->colors, f->colors);

    // Both components hold equal values by now, so the check does not depend on which of the two
    // GetComponent finds.
    auto* clone = engine::Object::Instantiate(go)->GetComponent<Fader>();
    EXPECT_EQ(clone->curve, f->curve);
    EXPECT_EQ(clone->colors, f->colors);

    // Bad values are reported, and keys that do not read are left out.
    engine::FieldInfo const* curveField = engine::TypeOf<Fader>().FindField("curve");
    // The curve being read into still has two keys from the round trip, so a length of 0 shows
    // that reading replaces the old keys instead of adding to them.
    curveField->read(
        g, engine::Json::parse(R"({"keys": [{"time": "soon"}], "postWrapMode": "Sideways"})"), ctx);
    EXPECT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(g->curve.length(), 0);
}

}  // namespace
