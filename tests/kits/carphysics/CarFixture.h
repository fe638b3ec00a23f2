#pragma once
// A flat test ground, the default car on it, and controls a test sets by hand.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "kits/carphysics/CarController.h"
#include "tests/support/TestCar.h"
#include "tests/support/TestEngine.h"

namespace cartest {

struct FakeInput : kits::carphysics::CarInputSource {
    float throttle = 0, steering = 0, brake = 0, handbrake = 0;
    float Throttle() override { return throttle; }
    float Steering() override { return steering; }
    float Brake() override { return brake; }
    float Handbrake() override { return handbrake; }
};

inline engine::GameObject* FlatGround() {
    auto* go = engine::GameObject::Create("Ground");
    go->transform()->set_position({0, -0.5f, 0});
    go->AddComponent<engine::BoxCollider>()->set_size({2000, 1, 2000});
    go->set_layer(10);
    return go;
}

struct CarScene {
    testsupport::TestEngine env;
    kits::carphysics::CarController* car = nullptr;
    FakeInput* input = nullptr;

    explicit CarScene(bool fakeInput = true) {
        engine::Input::Reset();
        FlatGround();
        car = testsupport::MakeTestCar("Car", {0, 0.05f, 0});
        if (fakeInput) {
            auto in = std::make_unique<FakeInput>();
            input = in.get();
            car->SetInputSource(std::move(in));
        }
        env.RunSeconds(1.0);  // settle on the springs
    }
    ~CarScene() { engine::Input::Reset(); }

    engine::Transform* transform() { return car->transform(); }
    float forwardSpeed() {
        return engine::Vector3::Dot(car->rigid()->velocity(), car->transform()->forward());
    }
    // Runs until cond holds or `seconds` pass; returns the seconds it took (or a bit more).
    template <class F>
    double RunUntil(F cond, double seconds) {
        const double start = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - start < seconds && !cond())
            env.Frames(1);
        return engine::Time::timeAsDouble() - start;
    }
};

}  // namespace cartest
