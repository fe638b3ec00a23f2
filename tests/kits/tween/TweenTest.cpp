// The tween kit over engine frames: timing, loops, control, sequences and dead targets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Shortcuts.h"
#include "kits/tween/Tweens.h"
#include "tests/support/TestEngine.h"

namespace {

namespace tw = kits::tween;
using engine::Vector3;

// Gives a test its own engine with a fixed frame of 0.05 seconds, and one float for tweens to
// drive. Time passes only when a test runs frames, so the expected values can be worked out by
// hand.
class TweenTest : public ::testing::Test {
  protected:
    TweenTest() : env(Options()) {}
    static testsupport::TestEngineOptions Options() {
        testsupport::TestEngineOptions o;
        o.frameSeconds = 0.05;  // twenty frames a second keeps the arithmetic readable
        o.preferences = false;
        return o;
    }
    // The tween reads and writes the fixture's value through two callbacks and has no target
    // object. Linear easing makes the value at any moment a plain fraction of the way; a test that
    // needs another easing sets it again on the result.
    tw::Tween Value(float end, float duration) {
        return tw::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(tw::Ease::Linear);
    }
    // Rounds instead of truncating, because 0.05 has no exact binary form: 0.15 / 0.05 comes out
    // just under 3 and a cast would lose a frame.
    void Seconds(double s) { env.Frames(static_cast<int>(std::lround(s / 0.05))); }

    testsupport::TestEngine env;
    float value = 0;
};

TEST_F(TweenTest, TheDelayHoldsTheValueThenTheTweenEasesToTheEnd) {
    int completions = 0;
    Value(10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Seconds(0.25);
    EXPECT_FLOAT_EQ(value, 0);
    // One second has passed in all, half of it spent on the delay, so the tween is half way.
    Seconds(0.75);
    EXPECT_NEAR(value, 5, 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    // Runs on past the end to show that completion is reported once and the finished tween leaves
    // the active list.
    Seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, EachLoopKindRepeatsItsOwnWay) {
    struct Case {
        tw::LoopType type;
        float at1_25, atEnd;
    };
    // At 1.25 seconds the second loop is a quarter done. Restart is at 2.5 again, Yoyo has come
    // back from 10 to 7.5, and Incremental has added 2.5 to the first loop's 10. The ends follow
    // the same way: 10, 0 and 20.
    const Case cases[] = {
        {tw::LoopType::Restart, 2.5f, 10},
        {tw::LoopType::Yoyo, 7.5f, 0},
        {tw::LoopType::Incremental, 12.5f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween takes its start from the current value, so what the previous case left behind
        // would shift the numbers.
        value = 0;
        int steps = 0;
        tw::Tween t = Value(10, 1).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Seconds(1.25);
        EXPECT_NEAR(value, c.at1_25, 1e-3f);
        Seconds(1);
        EXPECT_NEAR(value, c.atEnd, 1e-3f);
        // The last loop counts as a step too, so two loops give two calls.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    tw::Tween t =
        Value(10, 0.5f).SetLoops(-1, tw::LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Twenty loops take 10 seconds, and the 0.25 left over is half of the next one, where the
    // value is 5 in either direction.
    Seconds(10.25);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(value, 5, 1e-3f);
    t.Complete();  // refused for endless tweens
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheValueWhenTheTweenStarts) {
    value = 3;
    Value(10, 1).SetRelative().SetDelay(0.5f);
    Seconds(0.25);
    value = 7;  // moved by someone else during the delay
    Seconds(2);
    // The start is read when the delay is over: 7 + 10 is 17. Reading it when the tween was made
    // would give 13.
    EXPECT_NEAR(value, 17, 1e-3f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
    float scaled = 0;
    // Left on the default clock, which follows the time scale, as the counterpart to the unscaled
    // tween below.
    tw::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1);
    Value(10, 1).SetUpdate(true);
    engine::Time::set_timeScale(0);
    env.RunRealSeconds(1.5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(value, 10);
    engine::Time::set_timeScale(1);
    // The scaled tween made no progress during the stop, so it needs its full second now.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    bool completed = false, killed = false;
    tw::Tween a = Value(10, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Seconds(0.5);
    // A plain Kill leaves the value at 5 and calls OnKill but not OnComplete. That keeps the
    // completed flag false for the second half of the test.
    a.Kill();
    Seconds(1);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);

    value = 0;
    tw::Tween b = Value(10, 1).OnComplete([&] { completed = true; });
    Seconds(0.5);
    // With true the tween jumps to its end and reports completion inside the call; no frame runs
    // before the checks.
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ControlFindsTweensByTargetAndById) {
    auto* go = engine::GameObject::Create("Crate");
    engine::Transform* t = go->transform();
    // This tween is found by the transform it moves, while the one below has no target and is
    // found by its id alone.
    tw::MoveLocal(t, Vector3(10, 0, 0), 1).SetEase(tw::Ease::Linear);
    tw::Tween pulse = Value(10, 1).SetId("pulse");
    EXPECT_TRUE(tw::IsTweening(t));
    EXPECT_TRUE(tw::IsTweening("pulse"));
    Seconds(0.5);
    // The calls return how many tweens they hit. One here means that pulse was left alone.
    EXPECT_EQ(tw::Kill(t), 1);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(tw::Complete("pulse"), 1);
    EXPECT_FLOAT_EQ(value, 10);
    Seconds(1);
    // Still at the half-way point a second later, so the killed tween no longer writes.
    EXPECT_NEAR(t->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(tw::KillAll(), 0);

    // KillAll takes every tween, with or without an id or a target.
    bool completed = false;
    tw::MoveLocal(t, Vector3(0, 0, 0), 1);
    Value(0, 1).OnComplete([&] { completed = true; });
    // No frame has run since these two were made, so they have to start and finish within this
    // call.
    EXPECT_EQ(tw::KillAll(true), 2);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ASequencePlacesAppendedInsertedAndJoinedTweensOnOneTimeline) {
    float a = 0, b = 0, c = 0;
    auto make = [](float& v, float d) {
        return tw::To([&v] { return v; }, [&v](float x) { v = x; }, 10, d)
            .SetEase(tw::Ease::Linear);
    };
    std::vector<std::string> marks;
    bool done = false;
    tw::Sequence s = tw::NewSequence();
    // Append puts a at 0 to 1. Insert puts b at 0.5 to 1.5, and Join starts c together with b, the
    // tween added just before, so c runs from 0.5 to 1. The total of 1.5 is the end of b.
    s.Append(make(a, 1)).Insert(0.5f, make(b, 1)).Join(make(c, 0.5f));
    s.InsertCallback(0, [&] { marks.push_back("0"); });
    s.InsertCallback(0.6f, [&] { marks.push_back("0.6"); });
    s.InsertCallback(0.85f, [&] { marks.push_back("0.85"); });
    s.OnComplete([&] { done = true; });
    EXPECT_NEAR(s.Duration(), 1.5f, 1e-5f);

    // At 0.75 a is three quarters done, b one quarter, and c, being half as long, one half. The
    // callback at 0.85 is not due yet.
    Seconds(0.75);
    EXPECT_NEAR(a, 7.5f, 1e-3f);
    EXPECT_NEAR(b, 2.5f, 1e-3f);
    EXPECT_NEAR(c, 5, 1e-3f);
    EXPECT_EQ(marks, (std::vector<std::string>{"0", "0.6"}));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_NEAR(b, 7.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c, 10);
    // At 1.25 both a and c are finished, but b has a quarter of a second left and holds the
    // sequence open.
    EXPECT_FALSE(done);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(TweenTest, LoopedSequencesRestartFromTheFirstStepOrPlayBackwards) {
    float a = 0, b = 0;
    auto make = [](float& v, float end) {
        return tw::To([&v] { return v; }, [&v](float x) { v = x; }, end, 1)
            .SetEase(tw::Ease::Linear);
    };
    tw::NewSequence().Append(make(a, 10)).Append(make(b, 10)).SetLoops(-1, tw::LoopType::Restart);
    Seconds(2.5);  // the second loop, half way through its first step: both back at the start
    EXPECT_NEAR(a, 5, 1e-3f);
    EXPECT_FLOAT_EQ(b, 0);

    // Fresh variables are needed because the endless sequence above keeps writing a and b.
    float c = 0, d = 0;
    tw::NewSequence().Append(make(c, 10)).Append(make(d, 10)).SetLoops(2, tw::LoopType::Yoyo);
    Seconds(3.0);  // half way back: the last step undone, the first still at its end
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_NEAR(d, 0, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(c, 0, 1e-3f);
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnItsFirstUpdateNotWhenMade) {
    bool done = false;
    // The callback is attached to the sequence after it has been made, so completing inside
    // NewSequence would come too early to be heard.
    tw::NewSequence().OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    env.Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TweensUpdateInTheOrderTheyWereStarted) {
    // Both tweens write the same float in each frame, and the later one writes last. In the first
    // frame it also reads its start after the first tween has moved the value to 0.5.
    Value(10, 1);
    Value(20, 1);  // later: its value is the one that shows
    Seconds(0.5);
    // It started from the first one's first step (0.5) and is half way to 20.
    EXPECT_NEAR(value, 0.5f + 19.5f * 0.5f, 1e-3f);
    std::vector<int> order;
    // The three calls fall due in the same frame, so only the order in which they were started can
    // decide the result.
    for (int i = 0; i < 3; ++i)
        tw::DelayedCall(0.5f, [&order, i] { order.push_back(i); });
    Seconds(0.5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, AZeroDurationTweenThatRestartsItselfRunsOncePerFrame) {
    int runs = 0;
    // The next tween is made from inside the completion of the last one. It has to wait for the
    // following frame, or a tween of no length would restart without end within one update. Three
    // frames therefore give three runs.
    std::function<void()> again = [&] { Value(1, 0).OnComplete([&] { ++runs, again(); }); };
    again();
    EXPECT_EQ(runs, 0);
    env.Frames(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(TweenTest, ATweenWhoseTargetWasDestroyedIsDroppedSilently) {
    auto* go = engine::GameObject::Create("Door");
    bool completed = false;
    tw::MoveLocal(go->transform(), Vector3(0, 5, 0), 1).OnComplete([&] { completed = true; });
    tw::Sequence s = tw::NewSequence();
    auto* other = engine::GameObject::Create("Window");
    s.Append(tw::ScaleLocal(other->transform(), 2.0f, 0.5f)).Append(Value(10, 0.5f));
    // The last argument ties the call to go, so destroying that object before 0.5 seconds cancels
    // it. Nothing in the callback itself touches the object.
    tw::DelayedCall(
        0.5f, [&] { completed = true; }, true, go);
    Seconds(0.25);
    engine::Object::DestroyImmediate(go);
    engine::Object::DestroyImmediate(other);
    Seconds(2);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(value, 10);  // the sequence goes on without its dead part
    EXPECT_EQ(tw::TotalActiveTweens(), 0);
    // Losing a target is an ordinary event for the tweens, not something to log as an error.
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(TweenTest, AnEngineSystemMadeByATweenCallbackDoesNotRunTheTweensTwice) {
    // The first canvas brings the interface systems, one of them ahead of the tweens.
    Value(10, 1).OnStart([] {
        engine::GameObject::Create("Canvas", engine::RectTransform::StaticType())
            ->AddComponent<engine::Canvas>();
    });
    // One frame of a one-second tween to 10 is 0.5. A second update in the same frame would give
    // 1.
    env.Frames(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallsWaitOnTheClockTheyWereGiven) {
    int unscaled = 0, scaled = 0;
    // Without the third argument the call runs on unscaled time; false puts it on the scaled
    // clock, which stands still below.
    tw::DelayedCall(0.5f, [&] { ++unscaled; });
    tw::DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    engine::Time::set_timeScale(0);
    env.RunRealSeconds(1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    engine::Time::set_timeScale(1);
    // The stopped second did not count towards the scaled call, so it takes its whole half second
    // from here.
    Seconds(0.5);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, ShortcutsDriveTheirComponents) {
    auto* go = engine::GameObject::Create("Panel", engine::RectTransform::StaticType());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    auto* image = go->AddComponent<engine::Image>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    tw::AnchorPos(rt, {100, 50}, 1).SetEase(tw::Ease::Linear);
    tw::SizeDelta(rt, {300, 10}, 1);
    tw::ColorTo(image, engine::Color(1, 0, 0, 1), 1);
    tw::FadeTo(group, 0, 1);
    // One frame more than the tweens last, so they have all been set to their exact end values and
    // can be compared for equality.
    Seconds(1.05);
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(100, 50));
    EXPECT_EQ(rt->localPosition(), Vector3(100, 50, 0));  // the rectangle is the transform
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(300, 10));
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(TweenTest, RotationModesChooseTheWayRound) {
    auto* a = engine::GameObject::Create("A")->transform();
    auto* b = engine::GameObject::Create("B")->transform();
    auto* c = engine::GameObject::Create("C")->transform();
    // From 0 to 350 the default mode turns 10 degrees backwards, so half way is -5, read as 355.
    // FastBeyond360 turns the full 350 and is at 175 by then. LocalAxisAdd adds 90 per loop, which
    // makes 180 after two incremental loops.
    tw::RotateLocal(a, Vector3(0, 350, 0), 1).SetEase(tw::Ease::Linear);
    tw::RotateLocal(b, Vector3(0, 350, 0), 1, tw::RotateMode::FastBeyond360)
        .SetEase(tw::Ease::Linear);
    tw::RotateLocal(c, Vector3(0, 90, 0), 1, tw::RotateMode::LocalAxisAdd)
        .SetEase(tw::Ease::Linear)
        .SetLoops(2, tw::LoopType::Incremental);
    Seconds(0.5);
    EXPECT_NEAR(a->localEulerAngles().y, 355, 1e-2f);  // the short way, backwards
    EXPECT_NEAR(b->localEulerAngles().y, 175, 1e-2f);
    // Brings the total to 2.05 seconds, one frame past the end of the two loops on c.
    Seconds(1.55);
    EXPECT_NEAR(a->localEulerAngles().y, 350, 1e-2f);
    EXPECT_NEAR(c->localEulerAngles().y, 180, 1e-2f);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    auto* t = engine::GameObject::Create("Camera")->transform();
    t->set_localPosition(Vector3(1, 2, 3));
    tw::ShakePosition(t, 1, Vector3(0.5f, 0.5f, 0));
    float furthest = 0;
    // Nineteen frames stop just short of the twenty that the shake lasts, so the samples are taken
    // while it is still running.
    for (int i = 0; i < 19; ++i) {
        env.Frames(1);
        Vector3 d = t->localPosition() - Vector3(1, 2, 3);
        EXPECT_LE(std::fabs(d.x), 0.5f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 0.5f + 1e-4f);
        // A strength of zero on an axis keeps that axis still.
        EXPECT_FLOAT_EQ(d.z, 0);
        furthest = std::max(furthest, d.magnitude());
    }
    // Without this a shake that never moved would pass the limits above.
    EXPECT_GT(furthest, 0.1f);
    Seconds(0.5);
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, ACurveEasesInsteadOfANamedEasing) {
    Value(10, 1).SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    Seconds(0.25);
    // The curve leaves its start slowly, so at a quarter of the time it is behind the 2.5 of a
    // linear tween.
    EXPECT_LT(value, 2.5f);
    EXPECT_GT(value, 0);
    float keyless = 0;
    tw::To([&] { return keyless; }, [&](float v) { keyless = v; }, 10, 1)
        .SetEase(engine::AnimationCurve());
    Seconds(0.5);
    EXPECT_NEAR(keyless, 5, 1e-3f);  // a curve without keys is linear
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    tw::Tween t = Value(10, 1);
    Seconds(0.25);
    t.Pause();
    // If the paused second counted, the tween would be finished at 10. Only 0.25 + 0.5 seconds
    // count, which gives 7.5.
    Seconds(1);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    t.Play();
    Seconds(0.5);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
}

}  // namespace
