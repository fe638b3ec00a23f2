// The controller's surface as the game's vehicle code uses it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kits/inputkit/CrossPlatformInputManager.h"
#include "kits/inputkit/DPadAxis.h"
#include "tests/kits/carphysics/CarFixture.h"

namespace {

using cartest::CarScene;
using engine::Input;
using engine::Vector3;

// Degrees from +z towards +x: forward (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The result jumps
// between 180 and -180, so a plain difference of two headings holds only away from that point.
float Heading(engine::Transform* t) {
    Vector3 f = t->forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

// The input frame is begun by hand right after the injection, so the button's new state does not
// wait for the next engine frame.
void Press(const char* button, bool held) {
    Input::InjectButton(button, held);
    Input::BeginFrame(0);
}

TEST(CarController, DrivesOnThePedalsGearPadAndAxes) {
    // With false no hand-set input is installed: the car keeps its own source, which is what this
    // test is about, and s.input stays null. The phases below share one car, so each starts from
    // the motion the last one left.
    CarScene s(false);
    // The on-screen throttle pedal and its gear pad.
    auto* pedal = engine::GameObject::Create("Pedal")->AddComponent<kits::inputkit::DPadAxis>();
    pedal->Press({0, 0});
    s.env.RunSeconds(2);
    EXPECT_GT(s.forwardSpeed(), 5.0f);
    EXPECT_GT(s.car->gasInput, 0.9f);
    // The speed reads in km/h.
    EXPECT_NEAR(s.car->speed, s.car->rigid()->velocity().magnitude() * 3.6f, 0.5f);
    // Brakes on the button "Jump" (the space key).
    pedal->Lift();
    Press("Jump", true);
    // RunUntil returns the time it took, so a result below the limit means the condition came
    // true. A timeout returns 5 or more.
    EXPECT_TRUE(s.RunUntil([&] { return s.car->speed < 0.5f; }, 5) < 5);
    EXPECT_EQ(s.car->brakeInput, 1.0f);
    Press("Jump", false);
    // The gear pad turns the pedal round: the car backs up.
    pedal->multiplier = -1;
    pedal->Press({0, 0});
    s.env.RunSeconds(2);
    // The car's own speed is a magnitude and cannot show the direction, so reversing is read from
    // the velocity along the forward axis.
    EXPECT_LT(s.forwardSpeed(), -1.5f);
    EXPECT_EQ(s.car->currentGear, -1);
    // The on-screen brake pedal is the input kit's axis "Jump".
    pedal->Lift();
    kits::inputkit::CrossPlatformInputManager::SetAxis("Jump", 1);
    EXPECT_TRUE(s.RunUntil([&] { return s.car->speed < 0.5f; }, 5) < 5);
    EXPECT_EQ(s.car->brakeInput, 1.0f);
    // The axis keeps its value until it is set again. Left at 1 it would hold the brake against
    // the throttle of the next phase.
    kits::inputkit::CrossPlatformInputManager::SetAxis("Jump", 0);
    // Forward again, steering right on "Horizontal": the heading grows.
    pedal->multiplier = 1;
    pedal->Press({0, 0});
    s.RunUntil([&] { return s.forwardSpeed() > 3; }, 5);
    const float before = Heading(s.transform());
    Input::InjectAxis("Horizontal", 1);
    s.env.RunSeconds(1);
    EXPECT_GT(Heading(s.transform()) - before, 10.0f);
    EXPECT_GE(s.car->currentGear, 0);
}

TEST(CarController, PressingAgainstTheMotionBrakesBeforeReversing) {
    CarScene s;
    s.input->throttle = 1;
    s.RunUntil([&] { return s.car->speed > 30; }, 10);
    s.input->throttle = -1;
    // Two frames are enough for the controller to read the pedal while the car still rolls forward
    // fast, so a reversed throttle must come out as brake with no gas.
    s.env.Frames(2);
    EXPECT_GT(s.car->brakeInput, 0.9f);
    EXPECT_EQ(s.car->gasInput, 0.0f);
    // The same pedal position later drives the car backwards, once the braking has used up the
    // forward motion.
    EXPECT_TRUE(s.RunUntil([&] { return s.forwardSpeed() < -1; }, 10) < 10);
}

TEST(CarController, WithControlOffItRollsToAStop) {
    CarScene s;
    s.input->throttle = 1;
    s.RunUntil([&] { return s.car->speed > 50; }, 10);
    s.car->canControl = false;
    // The controller works the speed out again from the body's motion, so this write does not
    // last. More than 30 km/h a second later shows that the car itself was not stopped.
    s.car->speed = 0;  // what the game does when control goes
    s.env.RunSeconds(1);
    EXPECT_GT(s.car->speed, 30.0f);  // rolling, not braking
    EXPECT_EQ(s.car->gasInput, 0.0f);
    // The limit is long because no brake helps the car to slow down.
    EXPECT_TRUE(s.RunUntil([&] { return s.car->speed < 0.5f; }, 60) < 60);
}

TEST(CarController, AStoppedEngineGivesNoDrive) {
    CarScene s;
    s.car->KillOrStartEngine();
    EXPECT_FALSE(s.car->engineRunning);
    s.input->throttle = 1;
    s.env.RunSeconds(2);
    EXPECT_LT(s.car->speed, 1.0f);
    // The same call switches both ways. The throttle is still held at 1, so the car pulls away
    // without further input.
    s.car->KillOrStartEngine();
    EXPECT_TRUE(s.car->engineRunning);
    s.env.RunSeconds(2);
    EXPECT_GT(s.car->speed, 10.0f);
    EXPECT_GT(s.car->engineRPM, s.car->minEngineRPM);
}

TEST(CarController, KeepsToTheTopSpeedItIsGiven) {
    CarScene s;
    s.car->maxspeed = 45;  // speed + speedAdd x level, as the game writes it
    s.input->throttle = 1;
    s.env.RunSeconds(12);
    // The two bounds work together: up to 2 km/h of overshoot is allowed, and the lower one rules
    // out a car that is merely too slow to reach its limit.
    EXPECT_LT(s.car->speed, 47.0f);
    EXPECT_GT(s.car->speed, 40.0f);
}

TEST(CarController, TheSteeringAngleNarrowsWithSpeed) {
    CarScene s;
    s.car->steerAngle = 30;
    s.input->steering = 1;
    s.env.RunSeconds(1);
    // Standing still, the front wheel gets the full 30 degrees.
    EXPECT_NEAR(s.car->wheels[0].collider->steerAngle(), 30.0f, 0.5f);
    EXPECT_EQ(s.car->wheels[2].collider->steerAngle(), 0.0f);  // rear wheels do not steer
    // Steering is released for the run-up, so the car gathers speed in a straight line before the
    // angle is measured.
    s.input->steering = 0;
    s.input->throttle = 1;
    s.RunUntil([&] { return s.car->speed > 80; }, 20);
    s.input->steering = 1;
    s.input->throttle = 0;
    // The frames give the wheel time to turn before it is read, so a small angle comes from the
    // speed and not from a wheel still on its way.
    s.env.Frames(30);
    EXPECT_LT(s.car->wheels[0].collider->steerAngle(), 22.0f);
}

TEST(CarController, CreatesNamedSoundSourcesOnTheVehicle) {
    CarScene s;
    std::vector<engine::AudioSource*> heard;
    kits::carphysics::CarController::audioSourceCreated().Add(
        s.car, [&](engine::AudioSource* a) { heard.push_back(a); });
    // 22050 samples at 44100 a second last 0.5 s, which the 0.7 s run at the end outlasts.
    auto* clip = engine::AudioClip::Create("squeal", 22050, 1, 44100);
    // The numbers are the near distance, the far distance and the volume. The first two flags
    // together make the source loop and start at once, and the last one has it destroyed after its
    // clip.
    auto* looped = kits::carphysics::CarController::CreateAudioSource(
        s.car->gameObject(), "flashSound", 20, 100, 0, clip, true, true, false);
    auto* once = kits::carphysics::CarController::CreateAudioSource(
        s.car->gameObject(), "breakSound", 20, 100, 1, clip, false, false, true);
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(looped->gameObject()->name(), "flashSound");
    EXPECT_EQ(looped->transform()->parent(), s.transform());
    EXPECT_EQ(looped->minDistance(), 20.0f);
    EXPECT_EQ(looped->maxDistance(), 100.0f);
    EXPECT_EQ(looped->volume(), 0.0f);
    EXPECT_TRUE(looped->loop());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(heard, (std::vector<engine::AudioSource*>{looped, once}));
    // Destroyed once its clip would have finished.
    engine::Ref<engine::AudioSource> onceRef = once;
    s.env.RunSeconds(0.7);
    EXPECT_FALSE(onceRef);
    EXPECT_NE(engine::Ref<engine::AudioSource>(looped).get(), nullptr);
}

}  // namespace
