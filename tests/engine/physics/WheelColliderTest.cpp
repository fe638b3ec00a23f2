// Wheel colliders: suspension, grip, drive and brake, and switching them off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Vector3;
using engine::WheelCollider;

struct CurveCase {
    float slip;
    float expected;
};

// At half the extremum's slip the value is already 0.75, so the rise is not a straight line. At
// 0.6, halfway down, it is 0.75 again, the mean of 1 and 0.5. Past 0.8 it stays flat, and the sign
// of the slip does not matter.
TEST(WheelColliders, TheFrictionCurveRisesToItsExtremumAndFallsToItsAsymptote) {
    engine::WheelFrictionCurve c;  // 0.4 -> 1, 0.8 -> 0.5
    const CurveCase cases[] = {{0.0f, 0.0f},  {0.2f, 0.75f}, {0.4f, 1.0f}, {-0.4f, 1.0f},
                               {0.6f, 0.75f}, {0.8f, 0.5f},  {5.0f, 0.5f}};
    for (const CurveCase& k : cases)
        EXPECT_NEAR(c.Evaluate(k.slip), k.expected, 1e-5f) << k.slip;
}

// A 1000 kg cart: a slab with four wheels at its corners.
struct Cart {
    GameObject* root = GameObject::Create("Cart");
    engine::Rigidbody* rb;
    std::vector<WheelCollider*> wheels;
    Cart() {
        root->transform()->set_position({0, 0.5f, 0});
        rb = root->AddComponent<engine::Rigidbody>();
        rb->set_mass(1000);
        // The slab has no body of its own, so as a child of the root it becomes the cart's hull.
        // Its centre is 0.4 above the root and its underside 0.25 above it.
        auto* slab = Box("Slab", {0, 0.9f, 0}, {1.6f, 0.3f, 3}, false);
        slab->transform()->SetParent(root->transform());
        // The weight is set below the slab's middle and midway between the wheels, so that each
        // wheel carries a quarter of the cart.
        rb->set_centerOfMass({0, 0.2f, 0});
        for (float x : {-0.7f, 0.7f})
            for (float z : {1.2f, -1.2f}) {
                auto* w = GameObject::Create("Wheel");
                // The second argument keeps the local values instead of the world position.
                // Parenting has to come first, since the position set next is relative to the
                // root.
                w->transform()->SetParent(root->transform(), false);
                w->transform()->set_localPosition({x, 0, z});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->set_radius(0.4f);
                wheels.push_back(wc);
            }
    }
    float height() const { return root->transform()->position().y; }
};

// Lets the cart settle for 3 s, then checks each wheel. The share is 1000 * 9.81 / 4 = 2452.5 N,
// and the springs give way by 2452.5 / 35000, about 0.07. The root should then rest at 0.4 + 0.3 -
// 0.15 - 0.07 = 0.48.
TEST(WheelColliders, CarryTheBodyOnTheirSprings) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    Cart cart;
    env.Frames(150);
    const float weightShare = 1000 * 9.81f / 4;
    for (WheelCollider* w : cart.wheels) {
        engine::WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, weightShare, weightShare * 0.05f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_GT(hit.normal.y, 0.999f);
        EXPECT_EQ(hit.collider()->name(), "Ground");
        EXPECT_NEAR(w->sprungMass(), 250.0f, 1e-3f);
        // The wheel sits on the ground: its centre one radius up.
        Vector3 p;
        engine::Quaternion q;
        w->GetWorldPose(p, q);
        EXPECT_NEAR(p.y, 0.4f, 1e-3f);
    }
    // Resting where spring = weight: target 0.15 of 0.3 plus 2452 N / 35000 N/m.
    EXPECT_NEAR(cart.height(), 0.4f + 0.3f - 0.15f - weightShare / 35000, 0.01f);
}

TEST(WheelColliders, DriveAndBrakeThroughTheGround) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground(400);
    Cart cart;
    env.Frames(50);
    for (WheelCollider* w : cart.wheels)
        w->set_motorTorque(300);
    // 300 N m at a radius of 0.4 m is 750 N per wheel, 3000 N in all, so 1000 kg gains at most 3
    // m/s each second. Over these 2 s that is about 6 m/s, and the limit of 3 leaves room for
    // losses.
    env.Frames(100);
    const float speed = cart.rb->velocity().z;
    EXPECT_GT(speed, 3.0f);
    EXPECT_LT(std::abs(cart.rb->velocity().x), 0.05f);
    // Rolling: the wheels turn as fast as the ground goes under them.
    EXPECT_NEAR(cart.wheels[0]->rpm(), speed / (2 * 3.14159f * 0.4f) * 60, 5.0f);
    for (WheelCollider* w : cart.wheels) {
        // The drive is taken off first so that it does not work against the brake. 1500 N m at 0.4
        // m asks for 3750 N per wheel, more than the 2452.5 N of weight on it.
        w->set_motorTorque(0);
        w->set_brakeTorque(1500);
    }
    env.Frames(100);
    EXPECT_LT(cart.rb->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(cart.wheels[0]->rpm(), 0.0f, 1.0f);
}

TEST(WheelColliders, SwitchedOffTheyLetTheBodyDownAndForgetTheirSpin) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    Cart cart;
    env.Frames(50);
    for (WheelCollider* w : cart.wheels)
        w->set_motorTorque(100);
    env.Frames(20);
    for (WheelCollider* w : cart.wheels) {
        w->set_motorTorque(0);
        w->set_enabled(false);
    }
    // No frame has run since the wheels were disabled, so their spin and ground contact must be
    // cleared by the switch itself.
    EXPECT_EQ(cart.wheels[0]->rpm(), 0.0f);
    EXPECT_FALSE(cart.wheels[0]->isGrounded());
    // The 0.1 s a teleported machine spends without its wheels: it starts to drop.
    const float resting = cart.height();
    // Free fall for 0.1 s is about 5 cm, so a drop of more than 3 cm shows that nothing holds the
    // cart up any more.
    env.Frames(5);
    EXPECT_LT(cart.height(), resting - 0.03f);
    for (WheelCollider* w : cart.wheels)
        w->set_enabled(true);
    env.Frames(100);
    EXPECT_NEAR(cart.height(), resting, 0.01f);
    EXPECT_TRUE(cart.wheels[0]->isGrounded());
}

TEST(WheelColliders, FindNoGroundOnALayerTheirsDoesNotMeet) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground()->set_layer(10);
    Cart cart;
    for (WheelCollider* w : cart.wheels)
        w->gameObject()->set_layer(20);
    // Just the wheel objects were moved to layer 20, so the slab still collides. With its
    // underside 0.25 above the root, the cart comes to rest with the root near -0.25, hence the
    // negative height below.
    engine::Physics::IgnoreLayerCollision(20, 10);
    env.Frames(50);
    for (WheelCollider* w : cart.wheels)
        EXPECT_FALSE(w->isGrounded());
    EXPECT_LT(cart.height(), 0.0f);  // down on its slab, which still meets the ground
}

TEST(WheelColliders, AWheelWithoutABodyDoesNothing) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    auto* go = GameObject::Create("Loose");
    go->transform()->set_position({0, 0.3f, 0});
    auto* w = go->AddComponent<WheelCollider>();
    // Even with torque applied the wheel may not spin up, since without a body it is not
    // simulated. That must also pass without an error in the log.
    w->set_motorTorque(500);
    env.Frames(10);
    EXPECT_FALSE(w->isGrounded());
    EXPECT_EQ(w->rpm(), 0.0f);
    EXPECT_EQ(env.log().Errors(), 0);
}

}  // namespace
