#pragma once
// A car built the way the game's vehicle templates are: a body with a box chassis, four wheel
// colliders and the car controller with its default tuning. Header only, so benchmarks can
// build the same car.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/carphysics/CarController.h"

namespace testsupport {

// The root stands on the ground under the car's middle.
inline kits::carphysics::CarController* MakeTestCar(
    const std::string& name, engine::Vector3 position,
    engine::Quaternion rotation = engine::Quaternion::identity()) {
    using namespace engine;
    GameObject* car = GameObject::Create(name);
    car->transform()->SetPositionAndRotation(position, rotation);
    auto* rb = car->AddComponent<Rigidbody>();
    rb->set_mass(1200.0f);
    rb->set_drag(0.02f);
    rb->set_angularDrag(0.05f);

    GameObject* chassis = GameObject::Create("Chassis");
    chassis->transform()->SetParent(car->transform(), false);
    chassis->transform()->set_localPosition({0.0f, 0.98f, 0.0f});
    chassis->AddComponent<BoxCollider>()->set_size({1.8f, 1.05f, 4.2f});
    rb->set_centerOfMass({0.0f, 0.55f, 0.0f});

    const char* names[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
    const Vector3 places[] = {
        {-0.8f, 0.4f, 1.35f}, {0.8f, 0.4f, 1.35f}, {-0.8f, 0.4f, -1.35f}, {0.8f, 0.4f, -1.35f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create(names[i]);
        w->transform()->SetParent(car->transform(), false);
        w->transform()->set_localPosition(places[i]);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->set_radius(0.35f);
        wheel->set_suspensionDistance(0.25f);
        wheel->set_forceAppPointDistance(0.1f);
    }
    return car->AddComponent<kits::carphysics::CarController>();
}

}  // namespace testsupport
