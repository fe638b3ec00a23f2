// Joints between bodies: hinges, fixed joints, the hitch of a trailer, and breaking.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Vector3;

TEST(Joints, AHingeSwingsAboutItsAxisWithinItsLimits) {
    testsupport::TestEngine env(OneStepPerFrame());
    // A door: hinged to the world along its left edge, pushed open.
    auto* door = Box("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
    // With gravity off the impulse is the only load on the hinge, so the height check at y = 1
    // measures the joint itself.
    door->GetComponent<engine::Rigidbody>()->set_useGravity(false);
    auto* hinge = door->AddComponent<engine::HingeJoint>();
    // The anchor is in the door's own space: half a width left of the centre at x = 0.5 puts the
    // pivot at (0, 1, 0) in the world, the point the edge is compared with below.
    hinge->set_anchor({-0.5f, 0, 0});
    hinge->set_axis({0, 1, 0});
    engine::JointLimits limits;
    limits.min = -60;
    limits.max = 60;
    hinge->set_limits(limits);
    hinge->set_useLimits(true);
    env.Frames(2);
    // The push lands on the free edge at x = 1, one metre from the hinge line, so nearly all of it
    // goes into turning the door.
    door->GetComponent<engine::Rigidbody>()->AddForceAtPosition({0, 0, 50}, {1, 1, 0},
                                                                engine::ForceMode::Impulse);
    env.Frames(100);
    // The hinge edge stayed put; the door turned up to the limit and no further.
    const Vector3 edge = door->transform()->TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR((edge - Vector3(0, 1, 0)).magnitude(), 0.0f, 0.02f);
    EXPECT_NEAR(door->transform()->position().y, 1.0f, 0.02f);
    // The sign depends on which way the door turns, so the size of the angle is tested. Under 50
    // it never reached the limit of 60; up to 63 leaves three degrees for the solver to overshoot.
    EXPECT_GT(std::abs(hinge->angle()), 50.0f);
    EXPECT_LT(std::abs(hinge->angle()), 63.0f);
}

TEST(Joints, AFixedJointHoldsTwoBodiesTogether) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    auto* a = Box("A", {0, 3, 0});
    auto* b = Box("B", {1.5f, 3, 0});
    // The centres start 1.5 apart and the unit boxes leave a gap of 0.5 between them, so contact
    // cannot be what keeps the distance; only the joint can.
    b->AddComponent<engine::FixedJoint>()->set_connectedBody(a->GetComponent<engine::Rigidbody>());
    // 150 steps of 0.02 s make three seconds, enough to drop 2.5 m and settle with the centres
    // half a box above the ground.
    env.Frames(150);
    EXPECT_NEAR((b->transform()->position() - a->transform()->position()).magnitude(), 1.5f, 0.02f);
    EXPECT_NEAR(a->transform()->position().y, 0.5f, 0.05f);
}

// A truck and a body behind it, hitched by the body's character joint as the truck mode does.
struct Hitch {
    GameObject* truck = Box("Truck", {0, 0.5f, 0}, {2, 1, 4});
    GameObject* body = Box("Body", {0, 0.5f, -5}, {2, 1, 5});
    // Members are initialised in the order they are declared, so body must stay above joint.
    engine::CharacterJoint* joint = body->AddComponent<engine::CharacterJoint>();
    Hitch() {
        // Floating, so that only the hitch decides where the body goes.
        for (GameObject* go : {truck, body})
            go->GetComponent<engine::Rigidbody>()->set_useGravity(false);
        truck->GetComponent<engine::Rigidbody>()->set_mass(3000);
        body->GetComponent<engine::Rigidbody>()->set_mass(2000);
        // Measured from the body's centre at z = -5 this is z = -2, the truck's rear face; the
        // body's own front ends at -2.5.
        joint->set_anchor({0, 0, 3});  // 0.5 m behind the truck
        // Until Couple is called the body is parked: a kinematic body is not moved by forces.
        body->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
    }
    // Connects before releasing the body, so that it is never free to move without its hitch.
    void Couple() {
        joint->set_connectedBody(truck->GetComponent<engine::Rigidbody>());
        body->GetComponent<engine::Rigidbody>()->set_isKinematic(false);
    }
    // Clearing the joint alone would let the body coast on with the speed it had; making it
    // kinematic stops it on the spot.
    void Uncouple() {
        joint->set_connectedBody(nullptr);
        body->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
    }
    // The force is added again before each frame, so with one step per frame every step gets one
    // push. Coupled, 30000 N on 5000 kg is 6 m/s², or about 12 m in 100 frames from rest.
    void Pull(testsupport::TestEngine& env, int frames) {
        for (int i = 0; i < frames; ++i) {
            truck->GetComponent<engine::Rigidbody>()->AddForce({0, 0, 30000});
            env.Frames(1);
        }
    }
};

TEST(Joints, AHitchedBodyFollowsItsTruckUntilUncoupled) {
    testsupport::TestEngine env(OneStepPerFrame());
    Hitch h;
    env.Frames(10);
    h.Couple();
    h.Pull(env, 100);
    const float gap = h.truck->transform()->position().z - h.body->transform()->position().z;
    EXPECT_GT(h.truck->transform()->position().z, 3.0f);
    // The gap is centre to centre and began at 0 - (-5) = 5, so the hitch has neither stretched
    // nor closed.
    EXPECT_NEAR(gap, 5.0f, 0.1f);
    h.Uncouple();
    const float left = h.body->transform()->position().z;
    h.Pull(env, 100);
    EXPECT_NEAR(h.body->transform()->position().z, left, 1e-3f);  // stands where it was dropped
    // The truck is already about 5 m ahead when uncoupled, so 8 asks it to drive on at least 3 m
    // alone.
    EXPECT_GT(h.truck->transform()->position().z - left, 8.0f);
}

class BreakListener : public engine::MonoBehaviour {
    ENGINE_OBJECT(BreakListener, engine::MonoBehaviour)
  public:
    // Starts at a value the break never reports, so a missed call fails the check for 50.
    float heard = -1;
    void OnJointBreak(float force) { heard = force; }
    static void Reflect(engine::TypeBuilder<BreakListener>& t);
};

// OnJointBreak overrides nothing here; it is registered under its name, so the string and the
// method have to stay in step.
void BreakListener::Reflect(engine::TypeBuilder<BreakListener>& t) {
    t.Method("OnJointBreak", &BreakListener::OnJointBreak);
}

TEST(Joints, AJointPulledHarderThanItsBreakForceBreaks) {
    testsupport::TestEngine env(OneStepPerFrame());
    engine::Register<BreakListener>();
    auto* weight = Box("Weight", {0, 5, 0});
    weight->GetComponent<engine::Rigidbody>()->set_mass(10);
    auto* rope = weight->AddComponent<engine::FixedJoint>();  // to the world
    rope->set_breakForce(50);                                 // weaker than the weight's 98 N
    auto* listener = weight->AddComponent<BreakListener>();
    // Taken while the joint still lives. After the break rope must not be used, but the Ref can
    // still be asked and tests false.
    engine::Ref<engine::FixedJoint> ref = rope;
    env.Frames(10);
    EXPECT_FALSE(ref);
    // The number reported is the joint's break force, not the 98 N that pulled on it.
    EXPECT_EQ(listener->heard, 50.0f);
    // Ten frames are 0.2 s, in which a free fall covers about 0.2 m, down to roughly 4.8.
    EXPECT_LT(weight->transform()->position().y, 4.9f);

    // The counterpart: a limit far above the load must hold. It hangs at x = 5, clear of the
    // falling weight.
    auto* strong = Box("Strong", {5, 5, 0});
    strong->AddComponent<engine::FixedJoint>()->set_breakForce(500);
    env.Frames(30);
    EXPECT_NEAR(strong->transform()->position().y, 5.0f, 0.01f);
}

}  // namespace
