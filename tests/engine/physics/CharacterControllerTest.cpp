// The walking character's capsule: ground, walls, steps and slopes.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::CharacterController;
using engine::GameObject;
using engine::Vector3;

// Callers set up a TestEngine and the ground first, and reach the object through the returned
// component.
CharacterController* Walker(Vector3 at) {
    auto* go = GameObject::Create("Walker");
    go->transform()->set_position(at);
    auto* cc = go->AddComponent<CharacterController>();
    cc->set_center({0, 1, 0});  // feet at the object's origin
    return cc;
}

// Walks along +x at `speed` with gravity, as the game's walker does, for `frames` frames.
void Walk(testsupport::TestEngine& env, CharacterController* cc, float speed, int frames) {
    // Vertical speed, negative downward, carried from frame to frame.
    float fall = 0;
    for (int i = 0; i < frames; ++i) {
        // Before the first frame the engine's delta can still be zero, which would make the first
        // move empty, so a sixtieth of a second is used instead.
        const float dt = engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60;
        fall -= 20 * dt;
        // Move takes a distance, so the speed is multiplied by dt once more. With dt at 1/60, the
        // first frame brings fall to -0.33 and moves the capsule down by about 0.0056.
        cc->Move(Vector3(speed * dt, fall * dt, 0));
        // Read after Move, whose contact it reports. Without the reset the speed would go on
        // building up while standing. The next frame adds gravity again before moving, so the
        // capsule keeps pressing on the ground.
        if (cc->isGrounded()) fall = 0;
        env.Frames(1);
    }
}

TEST(CharacterControllers, StandOnTheGroundAndWalk) {
    testsupport::TestEngine env;
    Ground();
    auto* cc = Walker({0, 1, 0});
    // Starting 1 above the ground, the drop takes about a third of a second, well within the 60
    // frames.
    Walk(env, cc, 0, 60);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.1f);
    // 60 frames of 1/60 second at speed 4 make the 4 units expected along x.
    Walk(env, cc, 4, 60);
    EXPECT_NEAR(cc->transform()->position().x, 4.0f, 0.2f);
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.1f);
    EXPECT_NEAR(cc->velocity().x, 4.0f, 0.3f);
}

// The height is that of the box's top above the ground; climbs selects which pair of checks
// applies.
struct ObstacleCase {
    const char* name;
    float height;
    bool climbs;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class Steps : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(Steps, AreClimbedUpToTheStepOffset) {
    testsupport::TestEngine env;
    Ground();
    const float h = GetParam().height;
    // Centred at half its height, the box stands on the ground with its top at h. It is 2 wide
    // around x = 3, so its near face is at x = 2.
    Box("Step", {3, h / 2, 0}, {2, h, 4}, false);
    auto* cc = Walker({0, 0.05f, 0});
    Walk(env, cc, 3, 90);
    const Vector3 at = cc->transform()->position();
    if (GetParam().climbs) {
        EXPECT_GT(at.x, 2.5f);
        EXPECT_NEAR(at.y, h, 0.1f);
    } else {
        // The capsule's own radius stops its centre short of the face at 2.
        EXPECT_LT(at.x, 1.6f);
        EXPECT_TRUE(cc->collisionFlags() & engine::CollisionFlags_Sides);
    }
}

INSTANTIATE_TEST_SUITE_P(CharacterControllers, Steps,
                         ::testing::Values(ObstacleCase{"Kerb", 0.2f, true},
                                           ObstacleCase{"Wall", 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterControllers, WalkThroughWhatTheirLayerDoesNotMeet) {
    testsupport::TestEngine env;
    Ground();
    // As high as the Wall case that stops the walker, and across its path at x = 3, so getting
    // beyond x = 4 depends on the ignored layer pair.
    Box("Fence", {3, 0.75f, 0}, {0.2f, 1.5f, 4}, false)->set_layer(12);
    auto* cc = Walker({0, 0.05f, 0});
    cc->gameObject()->set_layer(21);
    engine::Physics::IgnoreLayerCollision(21, 12);
    Walk(env, cc, 3, 90);
    EXPECT_GT(cc->transform()->position().x, 4.0f);
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, 0.1f);  // the ground still holds it
}

TEST(CharacterControllers, WalkUpAGentleSlopeButNotASteepOne) {
    for (float degrees : {20.0f, 60.0f}) {
        // Made inside the loop, so each angle starts in a fresh world without the previous ramp.
        testsupport::TestEngine env;
        Ground();
        auto* ramp = Box("Ramp", {4, 0, 0}, {6, 0.5f, 4}, false);
        // A positive turn about z lifts the +x end, so the ramp rises in the walking direction.
        ramp->transform()->set_rotation(engine::Quaternion::Euler(0, 0, degrees));
        auto* cc = Walker({0, 0.05f, 0});
        Walk(env, cc, 3, 120);
        if (degrees < 45)
            EXPECT_GT(cc->transform()->position().y, 0.7f) << degrees;
        else
            EXPECT_LT(cc->transform()->position().y, 0.5f) << degrees;
    }
}

TEST(CharacterControllers, FireTriggersAndStopAtBodies) {
    testsupport::TestEngine env;
    Ground();
    auto* zone = TriggerBox("Zone", {3, 1, 0}, {1, 2, 4});
    auto* log = Listen(zone);
    auto* crate = Box("Crate", {6, 0.5f, 0});
    auto* cc = Walker({0, 0.05f, 0});
    // 150 frames at speed 3 would cover 7.5 units, through the zone around x = 3 and past the
    // crate at 6 if nothing stopped the walker.
    Walk(env, cc, 3, 150);
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.front(), "TriggerEnter:Walker");
    // Like the original engine's controller it does not shove bodies; it stops at them.
    EXPECT_LT(cc->transform()->position().x, 5.5f);
    EXPECT_NEAR(crate->transform()->position().x, 6.0f, 0.05f);
}

}  // namespace
