// Time in frames, physics steps and the calendar.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Time;

class DeltaProbe : public engine::MonoBehaviour {
    ENGINE_OBJECT(DeltaProbe, engine::MonoBehaviour)
public:
    std::vector<float> fixedDeltas, frameDeltas;

protected:
    // Both callbacks ask for the same deltaTime, which must give the physics step here and the
    // frame's length in Update.
    void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
    void Update() override { frameDeltas.push_back(Time::deltaTime()); }
};

TEST(TimeTest, FixedStepsFollowScaledTimeAndReportTheFixedDelta) {
    testsupport::TestEngine env;
    auto* p = engine::GameObject::Create("p")->AddComponent<DeltaProbe>();
    env.Frames(1);  // Start
    // Drops what the warm-up frame recorded, so only the measured second counts.
    p->fixedDeltas.clear();
    env.RunSeconds(1.0);
    // One second in steps of 0.02 makes 50, give or take one at the edges.
    EXPECT_NEAR(static_cast<double>(p->fixedDeltas.size()), 50.0, 1.0);
    for (float d : p->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    p->fixedDeltas.clear();
    p->frameDeltas.clear();
    Time::set_timeScale(0);
    env.Frames(30);
    // At scale 0 physics stops, while Update still runs with a delta of zero.
    EXPECT_TRUE(p->fixedDeltas.empty());
    for (float d : p->frameDeltas) EXPECT_EQ(d, 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::set_timeScale(0.5f);
    env.RunRealSeconds(1.0);
    // One real second at half speed is 0.5 scaled seconds: 0.5 / 0.02 = 25 steps.
    EXPECT_NEAR(static_cast<double>(p->fixedDeltas.size()), 25.0, 1.0);
}

TEST(TimeTest, HeadlessFramesHaveAFixedLengthAndTimesAdvance) {
    testsupport::TestEngine env;
    env.Frames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
    Time::set_timeScale(2);
    env.Frames(60);
    // The first second ran at scale 1 and the next at scale 2, so 1 + 2 = 3. Unscaled time only
    // reaches 2.
    EXPECT_NEAR(Time::time(), 3.0f, 1e-3f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-3f);
    Time::set_timeScale(-1);
    // A negative scale is refused with one error and the previous value stays.
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(env.log().Errors(), 1);
}

TEST(TimeTest, CalendarComesFromTheInjectedClock) {
    testsupport::TestEngine env;
    env.clock().SetWall(1798761600000LL);  // 2027-01-01 00:00:00 UTC
    auto d = engine::DateTime::UtcNow();
    EXPECT_EQ(d.year, 2027);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.dayOfYear, 1);
    // 40 days after 1 January is day 41 of the year; less January's 31 days, that is 10 February,
    // at 05:00.
    env.clock().AdvanceWall(86400000LL * 40 + 3600000LL * 5);
    d = engine::DateTime::UtcNow();
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 10);
    EXPECT_EQ(d.hour, 5);
    EXPECT_EQ(d.dayOfYear, 41);
}

}  // namespace
