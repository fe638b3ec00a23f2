// A swap body hitched behind the truck: it rolls along, brakes with the truck, and holds still
// once uncoupled.
#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "kits/carphysics/TruckTrailer.h"
#include "tests/kits/carphysics/CarFixture.h"

namespace {

using cartest::CarScene;
using engine::GameObject;
using engine::Vector3;

struct Body {
    GameObject* root = GameObject::Create("TruckBody");
    engine::CharacterJoint* joint;
    kits::carphysics::TruckTrailer* trailer;

    // Behind a car that stands at the origin facing +z.
    Body() {
        root->transform()->set_position({0, 0.05f, -5.2f});
        auto* rb = root->AddComponent<engine::Rigidbody>();
        rb->set_mass(800);
        rb->set_centerOfMass({0, 0.6f, 0});
        auto* deck = GameObject::Create("Deck");
        deck->transform()->SetParent(root->transform(), false);
        deck->transform()->set_localPosition({0, 1.0f, 0});
        deck->AddComponent<engine::BoxCollider>()->set_size({1.8f, 0.8f, 4});
        for (float x : {-0.8f, 0.8f}) {
            auto* w = GameObject::Create("Wheel");
            w->transform()->SetParent(root->transform(), false);
            w->transform()->set_localPosition({x, 0.4f, -1.2f});
            auto* wc = w->AddComponent<engine::WheelCollider>();
            wc->set_radius(0.35f);
            wc->set_suspensionDistance(0.25f);
        }
        joint = root->AddComponent<engine::CharacterJoint>();
        joint->set_anchor({0, 0.6f, 2.6f});  // the front of the drawbar, just behind the car
        trailer = root->AddComponent<kits::carphysics::TruckTrailer>();
    }
    float z() const { return root->transform()->position().z; }
    float wheelBrake() const {
        return root->GetComponentInChildren<engine::WheelCollider>()->brakeTorque();
    }
};

TEST(TruckTrailer, FollowsTheTruckWhileCoupledAndHoldsStillWhenUncoupled) {
    CarScene s;
    Body body;
    s.env.RunSeconds(1);
    EXPECT_FALSE(body.trailer->attached());
    EXPECT_EQ(body.wheelBrake(), body.trailer->parkingBrakeTorque);
    // Coupled as the truck mode does it: the joint to the truck, then the car reference.
    body.joint->set_connectedBody(s.car->rigid());
    body.trailer->carController = s.car;
    EXPECT_TRUE(body.trailer->attached());
    s.input->throttle = 1;
    s.env.RunSeconds(4);
    EXPECT_GT(body.z(), 5.0f);
    EXPECT_NEAR(s.transform()->position().z - body.z(), 5.2f, 0.4f);
    EXPECT_EQ(body.wheelBrake(), 0.0f);
    // Its wheels brake with the truck's.
    s.input->throttle = 0;
    s.input->brake = 1;
    s.env.Frames(3);
    EXPECT_EQ(body.wheelBrake(), body.trailer->brakeTorque);
    s.RunUntil([&] { return s.car->speed < 0.5f; }, 10);
    // Uncoupled, it stays where it was left while the truck drives away.
    body.joint->set_connectedBody(nullptr);
    EXPECT_FALSE(body.trailer->attached());
    const float left = body.z();
    s.input->brake = 0;
    s.input->throttle = 1;
    s.env.RunSeconds(3);
    EXPECT_NEAR(body.z(), left, 0.3f);
    EXPECT_GT(s.transform()->position().z - left, 15.0f);
}

}  // namespace
