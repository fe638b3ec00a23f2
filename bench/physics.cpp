// The physics world's cost over Bullet's own: 200 crates and balls falling into a heap and 20
// cars driving circles around them, stepped through the engine (colliders, bodies, wheels, the
// car controller, contact events, transforms written back) and the same shapes stepped by raw
// Bullet with its raycast vehicle, in the same run. BM_EngineAgainstRawBullet reports the ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/KitTypes.h"
#include "kits/carphysics/CarController.h"
#include "tests/support/TestCar.h"

namespace {

// Steps crates, balls and cars once through the engine and once through bare Bullet, and compares
// the times. EngineScene and RawScene take their start positions from the same two functions and
// both offer a default constructor and Step(int), which lets the timing templates accept either.
// Setup belongs in the constructors, outside the measured part. Quiet has to run before an
// EngineScene is built, because it registers the types the scene uses.
constexpr int kBodies = 200;
constexpr int kCars = 20;
constexpr int kSteps = 100;
// In seconds; kSteps of them make 2 s of simulated time per round.
constexpr float kStep = 0.02f;

// Where the crates start: a 10 x 10 grid, two layers, above the middle.
btVector3 BodyStart(int i) {
    // For i = 137 the layer is 1 and k is 37, which gives x = 3.75, y = 2 + 1.6 + 0.1 = 3.7 and z
    // = -2.25. The k % 7 term staggers the heights, so a layer does not land all at once.
    const int layer = i / 100, k = i % 100;
    return btVector3(-6.75f + 1.5f * (k % 10), 2.0f + 1.6f * layer + 0.05f * (k % 7),
                     -6.75f + 1.5f * static_cast<float>(k / 10));
}

// The cars stand on a ring round the heap.
btVector3 CarStart(int i, float& yaw) {
    // The added 90 degrees turn each car along the ring instead of outwards. Car 5 has a = 90
    // degrees, stands at x = 25, z = 0 and gets a yaw of 180, facing down the z axis. yaw is in
    // degrees, while a is in radians.
    const float a = 6.2831853f * static_cast<float>(i) / kCars;
    yaw = a * engine::Mathf::Rad2Deg + 90.0f;
    return btVector3(25.0f * std::sin(a), 0.05f, 25.0f * std::cos(a));
}

struct Pedal : kits::carphysics::CarInputSource {
    float Throttle() override { return 0.6f; }
    float Steering() override { return 0.3f; }
    float Brake() override { return 0.0f; }
};

// ---------------------------------------------------------------- through the engine

struct EngineScene {
    std::unique_ptr<engine::Engine> eng;
    EngineScene() {
        engine::EngineOptions o;
        o.clock = std::make_unique<engine::FixedStepClock>(kStep, 0);
        eng = std::make_unique<engine::Engine>(std::move(o));
        auto* ground = engine::GameObject::Create("Ground");
        // The box is 1 high, so a centre at -0.5 puts its top at 0. RawScene builds the same
        // ground from half extents.
        ground->transform()->set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->set_size({400, 1, 400});
        for (int i = 0; i < kBodies; ++i) {
            auto* go = engine::GameObject::Create("Body");
            const btVector3 p = BodyStart(i);
            go->transform()->set_position({p.x(), p.y(), p.z()});
            if (i % 2)
                go->AddComponent<engine::SphereCollider>();
            else
                go->AddComponent<engine::BoxCollider>();
            go->AddComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < kCars; ++i) {
            float yaw;
            const btVector3 p = CarStart(i, yaw);
            auto* car = testsupport::MakeTestCar("Car", {p.x(), p.y(), p.z()},
                                                 engine::Quaternion::Euler(0, yaw, 0));
            car->SetInputSource(std::make_unique<Pedal>());
        }
        // One frame is run here so that first-frame setup is not counted in the timed steps.
        eng->RunFrame();
    }
    void Step(int n) { eng->RunFrames(n); }
};

// ---------------------------------------------------------------- raw Bullet

struct RawScene {
    // The order of these members matters. The world keeps pointers to the dispatcher, broadphase,
    // solver and configuration, so they are declared before it and destroyed after it. The shapes
    // also come before the bodies that point to them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(200, 0.5f, 200)};
    btBoxShape crate{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ball{0.5f};
    btBoxShape chassisBox{btVector3(0.9f, 0.525f, 2.1f)};
    btCompoundShape chassis;
    btDefaultVehicleRaycaster raycaster{&world};
    btRaycastVehicle::btVehicleTuning tuning;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> cars;

    // Bullet treats mass 0 as a static body, whose inertia stays zero. Without a motion state the
    // start transform is passed through info. bodies owns the result, and the returned pointer
    // stays valid when the vector grows because each body has its own allocation.
    btRigidBody* Add(btCollisionShape* shape, float mass, const btTransform& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = at;
        info.m_friction = 0.6f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies.back().get();
        b->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(b);
        return b;
    }

    RawScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        Add(&groundShape, 0, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        for (int i = 0; i < kBodies; ++i)
            Add(i % 2 ? static_cast<btCollisionShape*>(&ball) : &crate, 1.0f,
                btTransform(btQuaternion::getIdentity(), BodyStart(i)));
        // The engine's car: the chassis box above a centre of mass 0.55 m over the ground.
        chassis.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.43f, 0)),
                              &chassisBox);
        // Bullet scales suspension stiffness by the chassis mass, so the spring rate is divided by
        // it: 35000 / 1200 is about 29.
        tuning.m_suspensionStiffness = 29.0f;  // 35000 N/m on a 1200 kg car
        tuning.m_suspensionDamping = 3.75f;
        tuning.m_suspensionCompression = 3.75f;
        tuning.m_frictionSlip = 1.0f;
        for (int i = 0; i < kCars; ++i) {
            float yaw;
            const btVector3 p = CarStart(i, yaw);
            // btQuaternion takes radians, hence the conversion from CarStart's degrees. The body's
            // origin is its centre of mass, so it is raised by 0.55 here, and the compound shape
            // lifts the box a further 0.43 above it.
            btTransform at(btQuaternion(btVector3(0, 1, 0), yaw * engine::Mathf::Deg2Rad),
                           p + btVector3(0, 0.55f, 0));
            btRigidBody* body = Add(&chassis, 1200.0f, at);
            // Keeps Bullet from putting the chassis to sleep, which would take the car's cost out
            // of the measurement.
            body->setActivationState(DISABLE_DEACTIVATION);
            auto car = std::make_unique<btRaycastVehicle>(tuning, body, &raycaster);
            // Names the axes by index: x is right, y is up and z is forward.
            car->setCoordinateSystem(0, 1, 2);
            for (float x : {-0.8f, 0.8f})
                for (float z : {1.35f, -1.35f})
                    car->addWheel(btVector3(x, -0.15f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  0.25f, 0.35f, tuning, z > 0);
            world.addVehicle(car.get());
            cars.push_back(std::move(car));
        }
    }
    ~RawScene() {
        // Vehicles go first because they refer to their chassis bodies. Both must leave the world
        // before the vectors free them, since the world holds only plain pointers.
        for (auto& c : cars)
            world.removeVehicle(c.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
    void Step(int n) {
        for (int s = 0; s < n; ++s) {
            for (auto& c : cars) {
                c->applyEngineForce(1500.0f, 2);
                c->applyEngineForce(1500.0f, 3);
                c->setSteeringValue(0.18f, 0);
                c->setSteeringValue(0.18f, 1);
            }
            // With the time step equal to the fixed step and at most one substep, each call
            // advances the world by one step of 0.02 s without interpolation.
            world.stepSimulation(kStep, 1, kStep);
        }
    }
};

void Quiet() {
    engine::Debug::SetEchoToStderr(false);
    // Several benchmarks call this in one process, and the flag keeps the types from being
    // registered again.
    static bool registered = false;
    if (!registered) {
        engine::RegisterEngineTypes();
        kits::RegisterKitTypes();
        registered = true;
    }
}

// Steps a fresh scene kSteps times per round; only the stepping is timed.
template <class Scene>
void TimeSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A new scene each round keeps the work comparable, as a heap that has already settled
        // costs less to step than a falling one.
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        scene->Step(kSteps);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    // Items are steps, so the reported rate is steps per second.
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_EngineLayer(benchmark::State& state) {
    Quiet();
    TimeSteps<EngineScene>(state);
}
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond);

void BM_RawBullet(benchmark::State& state) {
    // No call to Quiet is needed, since this scene creates no engine objects.
    TimeSteps<RawScene>(state);
}
BENCHMARK(BM_RawBullet)->Unit(benchmark::kMillisecond);

// Seconds a fresh scene takes for kSteps steps.
template <class Scene>
double SecondsStepping() {
    using Clock = std::chrono::steady_clock;
    auto scene = std::make_unique<Scene>();
    const auto t0 = Clock::now();
    scene->Step(kSteps);
    // The elapsed time is computed before the scene is destroyed on return, so neither setup nor
    // teardown is included.
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Both, one after the other in each round, and the ratio of their stepping times.
void BM_EngineAgainstRawBullet(benchmark::State& state) {
    Quiet();
    double engineSeconds = 0, rawSeconds = 0;
    // Alternating the two scenes spreads slow changes in the machine's speed over both sums, which
    // keeps the ratio steadier than two separate runs would.
    for (auto _ : state) {
        engineSeconds += SecondsStepping<EngineScene>();
        rawSeconds += SecondsStepping<RawScene>();
    }
    const double rounds = static_cast<double>(state.iterations());
    // For example, 0.5 s summed over 10 rounds of 100 steps is 0.5 ms per step.
    state.counters["engine_ms_per_step"] = 1000.0 * engineSeconds / rounds / kSteps;
    state.counters["raw_ms_per_step"] = 1000.0 * rawSeconds / rounds / kSteps;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0.0;
}
// The benchmark's own time also includes building and destroying the scenes, so the counters are
// the figures to read. The round count is fixed at 10 instead of being chosen from that time.
BENCHMARK(BM_EngineAgainstRawBullet)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
