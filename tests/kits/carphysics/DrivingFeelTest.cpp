// The default car's feel on flat ground, with the tuning its data holds by default.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "tests/kits/carphysics/CarFixture.h"

namespace {

using cartest::CarScene;
using engine::Vector3;

// Clockwise degrees seen from above, with 0 along +z. Values run from -180 to 180 and jump at the
// end, which the turning test has to undo.
float Heading(engine::Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

TEST(DrivingFeel, TheDefaultCarReaches60KmhInAFewSecondsOnFlatGround) {
    CarScene s;
    s.input->throttle = 1;
    // If 60 km/h is never reached this comes back as 15 or more and fails the upper bound below.
    const double seconds = s.RunUntil([&] { return s.car->speed >= 60; }, 15);
    EXPECT_LT(seconds, 6.0);
    EXPECT_GT(seconds, 2.0);  // a truck, not a rocket
    // An up vector with y = 0.99 is a tilt of about 8 degrees.
    EXPECT_GT(s.transform()->up().y, 0.99f);
}

TEST(DrivingFeel, FullBrakeFrom60StopsStraightWithinTwentyFiveMetres) {
    CarScene s;
    s.input->throttle = 1;
    s.RunUntil([&] { return s.car->speed >= 60; }, 15);
    s.input->throttle = 0;
    s.input->brake = 1;
    // Taken before a frame runs with the brake on, so the distance covers the whole stop.
    const Vector3 start = s.transform()->position();
    const float heading = Heading(s.transform());
    const double seconds = s.RunUntil([&] { return s.car->speed < 0.5f; }, 10);
    const float distance = (s.transform()->position() - start).magnitude();
    EXPECT_LT(seconds, 10.0);
    EXPECT_LT(distance, 25.0f);
    // 60 km/h is 16.7 m/s, so stopping in 25 m takes about 5.6 m/s² and in 10 m about 13.9. The
    // lower bound rules out an unnaturally hard stop.
    EXPECT_GT(distance, 10.0f);
    EXPECT_NEAR(Heading(s.transform()), heading, 3.0f);
    // Held on the brake it stays stopped.
    s.env.RunSeconds(2);
    EXPECT_LT(s.car->speed, 0.5f);
}

struct TurnCase {
    const char* name;
    float steering;
    float turnSign;  // positive: the heading grows (a right turn)
};

// GoogleTest finds this by its name and argument types and shows the case's name in failure
// messages instead of raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class FullSteering : public ::testing::TestWithParam<TurnCase> {};

TEST_P(FullSteering, TurnsAtCitySpeedWithoutRollingOver) {
    CarScene s;
    s.input->throttle = 1;
    s.RunUntil([&] { return s.car->speed >= 40; }, 15);
    s.input->throttle = 0.4f;
    s.input->steering = GetParam().steering;
    float turned = 0, lowestUp = 1, last = Heading(s.transform());
    // 240 frames, 4 seconds at 60 a second.
    for (int i = 0; i < 4 * 60; ++i) {
        s.env.Frames(1);
        float now = Heading(s.transform());
        float d = now - last;
        // Going from 179 to -179 gives -358, and adding 360 turns it into the true step of 2
        // degrees. This works because one frame turns the car by far less than half a circle.
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        turned += d;
        last = now;
        lowestUp = std::min(lowestUp, s.transform()->up().y);
    }
    // The sign makes a left turn count as positive too, so one check serves both cases.
    EXPECT_GT(turned * GetParam().turnSign, 120.0f);
    // The lowest value of the whole turn is kept, so a car that tips and rights itself still
    // fails. 0.9 is a lean of about 26 degrees.
    EXPECT_GT(lowestUp, 0.9f);
    EXPECT_GT(s.car->speed, 15.0f);
}

INSTANTIATE_TEST_SUITE_P(DrivingFeel, FullSteering,
                         ::testing::Values(TurnCase{"Right", 1.0f, 1.0f},
                                           TurnCase{"Left", -1.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrivingFeel, AParkedCarStaysWhereItStands) {
    CarScene s;
    const Vector3 start = s.transform()->position();
    s.env.RunSeconds(5);
    EXPECT_LT((s.transform()->position() - start).magnitude(), 0.02f);
    EXPECT_LT(s.car->speed, 0.1f);
}

}  // namespace
