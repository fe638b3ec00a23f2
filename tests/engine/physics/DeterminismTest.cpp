// The same scene and inputs give the same result to the bit. The kept hash catches any change
// to it: a change to the physics or its defaults that moves things must update the number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Vector3;

uint64_t Mix(uint64_t h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xFFu;
        h *= 1099511628211ull;
    }
    return h;
}

struct Outcome {
    uint64_t hash;
    float stackMoved;  // how far the bottom crate was shoved
};

// Five crates stacked in the way of a cart that drives into them, four seconds long.
Outcome RunStackAndVehicle() {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    std::vector<GameObject*> moving;
    for (int i = 0; i < 5; ++i)
        moving.push_back(Box("Crate", {0.1f * i, 0.5f + i * 1.0f, 6}));
    auto* cart = GameObject::Create("Cart");
    cart->transform()->set_position({0, 0.45f, 0});
    auto* rb = cart->AddComponent<engine::Rigidbody>();
    rb->set_mass(800);
    auto* slab = Box("Slab", {0, 0.9f, 0}, {1.6f, 0.4f, 3}, false);
    slab->transform()->SetParent(cart->transform());
    for (float x : {-0.7f, 0.7f})
        for (float z : {1.2f, -1.2f}) {
            auto* w = GameObject::Create("Wheel");
            w->transform()->SetParent(cart->transform(), false);
            w->transform()->set_localPosition({x, 0, z});
            auto* wc = w->AddComponent<engine::WheelCollider>();
            wc->set_radius(0.4f);
            wc->set_motorTorque(z < 0 ? 250.0f : 0.0f);
            wc->set_steerAngle(z > 0 ? 5.0f : 0.0f);
        }
    moving.push_back(cart);
    env.Frames(200);
    const float shoved = (moving[0]->transform()->position() - Vector3(0, 0.5f, 6)).magnitude();
    uint64_t h = 1469598103934665603ull;
    for (GameObject* go : moving) {
        const Vector3 p = go->transform()->position();
        const engine::Quaternion q = go->transform()->rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
            h = Mix(h, f);
    }
    return {h, shoved};
}

TEST(Determinism, AStackAndAVehicleEndTheSameEveryRun) {
    const Outcome first = RunStackAndVehicle();
    const Outcome second = RunStackAndVehicle();
    EXPECT_GT(first.stackMoved, 0.5f);  // the run is worth hashing: the cart hit the stack
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.hash, 0x2c16ebcba35f6c89ull) << std::hex << first.hash;
}

}  // namespace
