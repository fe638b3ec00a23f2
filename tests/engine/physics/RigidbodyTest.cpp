// Bodies: drag, centre of mass, forces, constraints, and bodies added, removed and moved by
// their transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// The returned body is used without a null check, so the object must already carry a Rigidbody.
// With gravity off, its velocity changes come from what the test itself applies.
Rigidbody* Floating(GameObject* go) {
    auto* rb = go->GetComponent<Rigidbody>();
    rb->set_useGravity(false);
    return rb;
}

TEST(Rigidbodies, DragActsAsTheOriginalEngineAppliesIt) {
    // v <- v * (1 - drag * dt) each step, whatever the mass.
    testsupport::TestEngine env(OneStepPerFrame());
    auto* rb = Floating(Box("Puck", {0, 0, 0}));
    // A mass other than 1 shows that drag is not divided by it. One step gives 10 * (1 - 1.5 *
    // 0.02) = 9.7 whatever is set here.
    rb->set_mass(7.0f);
    rb->set_drag(1.5f);
    rb->set_angularDrag(0.5f);
    rb->set_velocity({10, 0, 0});
    rb->set_angularVelocity({0, 2, 0});
    env.Frames(1);
    EXPECT_NEAR(rb->velocity().x, 10.0f * (1 - 1.5f * 0.02f), 1e-4f);
    // Nine more steps make ten in all, so the factors compound: 10 * 0.97^10 is about 7.37 for the
    // speed and 2 * 0.99^10 about 1.81 for the spin.
    env.Frames(9);
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1 - 1.5f * 0.02f, 10.0f), 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().y, 2.0f * std::pow(1 - 0.5f * 0.02f, 10.0f), 1e-3f);
    // A drag above 1/dt stops it dead instead of turning it round.
    rb->set_drag(100);
    // Unclamped, the factor would be 1 - 100 * 0.02 = -1 and the puck would fly back at full
    // speed. The exact zero below holds because the factor stops at 0.
    env.Frames(1);
    EXPECT_EQ(rb->velocity().x, 0.0f);
}

// A tall box on flat ground, stood on one bottom edge at 25 degrees.
GameObject* TiltedColumn() {
    // The lean is past the balance point of a uniform box, atan(0.5 / 1.5) or about 18.4 degrees,
    // so with its weight in the middle it must go over. Changing the size or the angle can remove
    // that difference between the two cases.
    auto* go = Box("Column", {0, 0, 0}, {1, 3, 1});
    const float angle = 25.0f * 0.017453292f;
    go->transform()->set_rotation(engine::Quaternion::Euler(0, 0, 25));
    // Lift it so the lowest corner just touches the ground.
    const float lowest = -(0.5f * std::sin(angle) + 1.5f * std::cos(angle));
    // The lowest corner lies 0.5 * sin 25 + 1.5 * cos 25, about 1.571, below the centre, so the
    // centre goes to about 1.572. The extra millimetre keeps the column from starting inside the
    // ground, where being pushed out could disturb the tilt.
    go->transform()->set_position({0, -lowest + 0.001f, 0});
    go->GetComponent<engine::BoxCollider>()->set_sharedMaterial([] {
        auto* grip = engine::PhysicMaterial::Create("Grip");
        grip->dynamicFriction = 1.0f;
        return grip;
    }());
    return go;
}

// Runs the same tilted column twice. The touching edge is at about x = 0.18 and the middle at x =
// 0, so the weight pulls it over. Lowered by 1.2 along the tilted axis, the weight moves to x =
// 1.2 * sin 25, about 0.51, on the other side of the edge, and pulls the column upright.
TEST(Rigidbodies, TheCentreOfMassDecidesWhetherAColumnTips) {
    for (bool lowered : {false, true}) {
        testsupport::TestEngine env(OneStepPerFrame());
        Ground();
        auto* column = TiltedColumn();
        auto* rb = column->GetComponent<Rigidbody>();
        EXPECT_NEAR(rb->centerOfMass().y, 0.0f, 1e-4f);  // the box's middle until told
        if (lowered) rb->set_centerOfMass({0, -1.2f, 0});
        env.Frames(150);
        // This is the cosine of the tilt: above 0.99 means within about 8 degrees of upright,
        // below 0.1 means more than 84 degrees over.
        const float up = column->transform()->up().y;
        if (lowered) {
            EXPECT_GT(up, 0.99f) << "with the weight low it rights itself";
            EXPECT_NEAR(rb->centerOfMass().y, -1.2f, 1e-4f);
        } else {
            EXPECT_LT(up, 0.1f) << "with the weight in the middle it falls over";
        }
    }
}

TEST(Rigidbodies, ABodyAddedUnderAParentTakesItsChildColliders) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    auto* frame = GameObject::Create("Frame");
    frame->transform()->set_position({0, 3, 0});
    // The last argument leaves the box without a body of its own, so its collider is free to join
    // the parent's body later.
    auto* left = Box("Left", {-1, 3, 0}, Vector3::one(), false);
    auto* right = Box("Right", {1, 3, 0}, Vector3::one(), false);
    left->transform()->SetParent(frame->transform());
    right->transform()->SetParent(frame->transform());
    env.Frames(10);
    EXPECT_EQ(left->transform()->position().y, 3.0f);  // static until it has a body
    // The colliders are already children at this point, so adding the body has to collect them.
    // The check below comes before another frame, which means the link is made at once and not by
    // the next step.
    auto* rb = frame->AddComponent<Rigidbody>();
    EXPECT_EQ(left->GetComponent<engine::Collider>()->attachedRigidbody(), rb);
    env.Frames(120);
    // One body of two parts, resting on both, as far apart as before.
    EXPECT_NEAR(left->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR((right->transform()->position() - left->transform()->position()).magnitude(), 2.0f,
                1e-3f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-4f);
    // Without the body they stand where they are and carry what lands on them.
    engine::Object::DestroyImmediate(rb);
    auto* crate = Box("Crate", {1, 2, 0}, {0.5f, 0.5f, 0.5f});
    env.Frames(60);
    // The right box's top is at 1.0 and the crate's half height is 0.25, hence 1.25.
    EXPECT_NEAR(crate->transform()->position().y, 1.25f, 0.02f);
    EXPECT_EQ(left->GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
}

TEST(Rigidbodies, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* go = Box("Crate", {0, 0, 0});
    auto* rb = Floating(go);
    rb->set_velocity({1, 0, 0});
    env.Frames(5);
    // The write replaces whatever the first five frames did to the position. The following step
    // then adds 1 m/s * 0.02 s to x, which gives 20.02.
    go->transform()->set_position({20, 5, 0});
    env.Frames(1);
    EXPECT_NEAR(go->transform()->position().x, 20.02f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST(Rigidbodies, ASleepingBodyMovedByItsTransformEveryFrameGoesWhereItIsPut) {
    // The traffic cars sleep and are moved by their scripts, through triggers on the way.
    testsupport::TestEngine env;
    Ground();
    // The zone spans x from 9 to 11 and the car is 0.5 to each side of its centre, so they overlap
    // from 8.5 to 11.5. At 0.2 a frame the car is inside from i = 43 (8.6) to i = 57 (11.4).
    auto* spawn = TriggerBox("Spawn", {10, 1, 0}, {2, 2, 2});
    auto* log = Listen(spawn);
    auto* car = Box("NpcCar", {0, 1, 0});
    auto* rb = car->GetComponent<Rigidbody>();
    for (int i = 0; i <= 100; ++i) {
        // Sleep is repeated before each move so that gravity stays off the car even if the move or
        // the trigger woke it. A single 0.02 s step of falling would lower it by about 4 mm, far
        // beyond the tolerance.
        rb->Sleep();
        car->transform()->set_position({i * 0.2f, 1, 0});
        env.Frames(1);
        EXPECT_NEAR(car->transform()->position().y, 1.0f, 1e-4f) << "frame " << i;
    }
    // The car spends many frames inside, yet one Stay stands for the whole visit in the expected
    // log.
    EXPECT_EQ(log->lines,
              (Lines{"TriggerEnter:NpcCar", "TriggerStay:NpcCar", "TriggerExit:NpcCar"}));
    // Left alone it wakes and falls onto the ground.
    rb->WakeUp();
    env.Frames(60);
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.02f);
}

TEST(Rigidbodies, KinematicBodiesFollowTheirTransformsAndCarryWhatRestsOnThem) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* plate = Box("Plate", {0, 0, 0}, {6, 0.2f, 6});
    plate->GetComponent<Rigidbody>()->set_isKinematic(true);
    auto* crate = Box("Crate", {0, 0.6f, 0});
    // The crate starts exactly on the plate, at 0.1 + 0.5 = 0.6. These frames let the contact
    // settle before the plate moves.
    env.Frames(30);
    for (int i = 0; i < 50; ++i) {
        plate->transform()->Translate({0.04f, 0, 0}, engine::Space::World);  // 2 m/s
        env.Frames(1);
    }
    EXPECT_NEAR(plate->transform()->position().x, 2.0f, 1e-4f);
    // The plate travels 50 * 0.04 = 2 m. The crate may slip while it gets up to speed, so it is
    // allowed to lag by just under half a metre.
    EXPECT_GT(crate->transform()->position().x, 1.5f);  // friction took it along
    EXPECT_NEAR(crate->transform()->position().y, 0.6f, 0.05f);
}

TEST(Rigidbodies, FrozenAxesStayPut) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* go = Box("Crate", {0, 5, 0});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->set_constraints(engine::FreezePositionY | engine::FreezeRotation);
    // The point is off the centre both upwards and along z, so the push would also spin the crate
    // if its rotation were free. It has no y part, so gravity is what the frozen y axis has to
    // hold against.
    rb->AddForceAtPosition({100, 0, 0}, {0, 5.5f, 0.5f}, engine::ForceMode::Impulse);
    env.Frames(30);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-4f);
    EXPECT_GT(go->transform()->position().x, 1.0f);
    EXPECT_LT(
        engine::Quaternion::Angle(go->transform()->rotation(), engine::Quaternion::identity()),
        0.01f);
    // Everything frozen: a dynamic body that nothing moves (the crane root's body).
    rb->set_constraints(engine::FreezeAll);
    // The crate still carries the speed of the impulse along x, which has to be cleared before
    // checking that it rests.
    rb->set_velocity({0, 0, 0});
    const Vector3 at = go->transform()->position();
    // Centres 2 apart leave a gap of 1 m, which takes about 0.45 s or 23 steps to fall. The 60
    // frames therefore include the hit.
    Box("Hammer", at + Vector3(0, 2, 0));
    env.Frames(60);
    EXPECT_NEAR((go->transform()->position() - at).magnitude(), 0.0f, 1e-4f);
}

struct ForceCase {
    const char* name;
    engine::ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, "force" 10 along x
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsNamed) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* rb = Floating(Box("Puck", {0, 0, 0}));
    rb->set_mass(2.0f);
    rb->set_angularDrag(0);
    rb->AddForce({10, 0, 0}, GetParam().mode);
    env.Frames(1);
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
    // A force kept for a second step would double the speed, for example 0.2 instead of 0.1 in the
    // Force case.
    env.Frames(1);
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);  // forces last one step
}

// The expected speeds follow from mass 2 and a 0.02 s step: Force 10 / 2 * 0.02 = 0.1,
// Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 = 5, VelocityChange 10 as given.
INSTANTIATE_TEST_SUITE_P(
    Rigidbodies, ForceModes,
    ::testing::Values(ForceCase{"Force", engine::ForceMode::Force, 0.1f},
                      ForceCase{"Acceleration", engine::ForceMode::Acceleration, 0.2f},
                      ForceCase{"Impulse", engine::ForceMode::Impulse, 5.0f},
                      ForceCase{"VelocityChange", engine::ForceMode::VelocityChange, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbodies, TorqueAndPointVelocity) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* go = Box("Wheel", {0, 0, 0});
    auto* rb = Floating(go);
    rb->set_angularDrag(0);
    // This mode leaves out the inertia, so the spin is 3 rad/s whatever the box's shape. Angular
    // drag is set to zero above because it would take a share of that in the same step.
    rb->AddTorque({0, 3, 0}, engine::ForceMode::VelocityChange);
    env.Frames(1);
    EXPECT_NEAR(rb->angularVelocity().y, 3.0f, 1e-4f);
    // A point one metre out along x moves at 3 m/s along -z (left-handed, +y up).
    const Vector3 v = rb->GetPointVelocity(go->transform()->position() + Vector3(1, 0, 0));
    EXPECT_NEAR(v.z, -3.0f, 1e-3f);
}

// The height is compared exactly while time stands still, since not even one step may run. Setting
// the scale back to 1 lets the last frames show that the fall goes on.
TEST(Rigidbodies, TimeScaleZeroStopsTheWorld) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* go = Box("Crate", {0, 5, 0});
    env.Frames(5);
    const float y = go->transform()->position().y;
    engine::Time::set_timeScale(0);
    env.Frames(20);
    EXPECT_EQ(go->transform()->position().y, y);
    engine::Time::set_timeScale(1);
    env.Frames(5);
    EXPECT_LT(go->transform()->position().y, y);
}

TEST(Rigidbodies, AClonedBodyFallsOnItsOwn) {
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    auto* original = Box("Crate", {0, 3, 0});
    // The mass is set before cloning, so the clone's 4 can come from nothing but the copy.
    original->GetComponent<Rigidbody>()->set_mass(4);
    auto* clone =
        engine::Object::Instantiate(original, Vector3(5, 6, 0), engine::Quaternion::identity());
    EXPECT_EQ(clone->GetComponent<Rigidbody>()->mass(), 4.0f);
    // The clone has the longer fall, 5.5 m, which takes about 1.06 s. These 1.8 s leave time to
    // settle, and 5 m between the crates keeps them from touching.
    env.Frames(90);
    EXPECT_NEAR(original->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(clone->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(clone->transform()->position().x, 5.0f, 1e-3f);
}

}  // namespace
