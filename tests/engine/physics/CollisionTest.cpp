// Collision enter, stay and exit with their contacts, and the layer matrix.
#include <gtest/gtest.h>

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Vector3;

// With the default radius the underside is half a unit below the given position, so a ball at y =
// 3 falls 2.5 before touching ground at 0.
GameObject* Ball(const std::string& name, Vector3 at, float radius = 0.5f) {
    auto* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->AddComponent<engine::SphereCollider>()->set_radius(radius);
    go->AddComponent<engine::Rigidbody>();
    return go;
}

TEST(Collisions, ABallLandingOnTheGroundReportsWhereAndHowHardItHit) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* ground = Ground();
    auto* groundLog = Listen(ground);
    auto* ball = Ball("Ball", {0, 3, 0});
    auto* ballLog = Listen(ball);
    env.Frames(60);
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(ballLog->collisions.empty());
    EXPECT_EQ(ballLog->lines.front(), "CollisionEnter:Ground");
    EXPECT_EQ(groundLog->lines.front(), "CollisionEnter:Ball");

    // The first record belongs to the enter event, so its speed is that of the impact and not of
    // the resting contact that follows.
    const engine::Collision& c = ballLog->collisions.front();
    ASSERT_GT(c.contactCount(), 0);
    const engine::ContactPoint& p = c.contacts()[0];
    EXPECT_NEAR(p.point.y, 0.0f, 0.1f);  // it sank a little into the ground in that step
    EXPECT_NEAR(p.point.x, 0.0f, 0.05f);
    EXPECT_GT(p.normal.y, 0.99f);  // from the ground toward the ball
    EXPECT_EQ(p.thisCollider(), ball->GetComponent<engine::Collider>());
    EXPECT_EQ(p.otherCollider(), ground->GetComponent<engine::Collider>());
    // The ground has no Rigidbody, so the body is null while the object is still named.
    EXPECT_EQ(c.rigidbody(), nullptr);
    EXPECT_EQ(c.gameObject(), ground);
    // Fell 2.5 m: about 7 m/s, the ground coming up at it.
    EXPECT_NEAR(c.relativeVelocity().y, 7.0f, 0.6f);

    // The same contact seen from the ground: the normal is reversed, and "this" and "other" change
    // places.
    const engine::Collision& g = groundLog->collisions.front();
    EXPECT_LT(g.contacts()[0].normal.y, -0.99f);
    EXPECT_EQ(g.rigidbody(), ball->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(g.contacts()[0].thisCollider(), ground->GetComponent<engine::Collider>());
    // Resting, it stays in contact.
    EXPECT_EQ(ballLog->lines, (Lines{"CollisionEnter:Ground", "CollisionStay:Ground"}));
}

TEST(Collisions, ABouncingBallLeavesAndTouchesAgain) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* rubber = engine::PhysicMaterial::Create("Rubber");
    rubber->bounciness = 0.9f;
    // Maximum takes the larger bounciness of the two surfaces, so the ground's own value cannot
    // pull 0.9 down.
    rubber->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    Ground();
    auto* ball = Ball("Ball", {0, 3, 0});
    ball->GetComponent<engine::Collider>()->set_sharedMaterial(rubber);
    auto* log = Listen(ball);
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        env.Frames(1);
        landed = landed || !log->lines.empty();
        // Heights count only from the first touch on; otherwise the starting height of 3 would
        // win.
        if (landed) highest = std::max(highest, ball->transform()->position().y);
    }
    // Also makes the reads of entries 1 and 2 below valid.
    ASSERT_GE(log->lines.size(), 3u);
    EXPECT_EQ(log->lines[0], "CollisionEnter:Ground");
    // The ball may leave right after the enter or after one stay, so the exit may be the second or
    // the third line.
    EXPECT_EQ(log->lines[1].find("CollisionExit:Ground") != std::string::npos ||
                  log->lines[2].find("CollisionExit:Ground") != std::string::npos,
              true);
    // A rebound at 0.9 of the speed regains 0.81 of the 2.5 drop, about 2.0, which puts the centre
    // near 2.5. The limit leaves room for losses.
    EXPECT_GT(highest, 1.5f);
}

TEST(Collisions, TheContactNamesThePartOfABodyThatTouched) {
    // The plane's damage asks whether the first contact was on its upper part or below it.
    testsupport::TestEngine env(OneStepPerFrame());
    Ground();
    auto* plane = GameObject::Create("Plane");
    plane->transform()->set_position({0, 1.2f, 0});
    plane->AddComponent<engine::Rigidbody>();
    // Neither part has a body of its own, so once parented their colliders belong to the plane's
    // body, and the listener on the plane hears their contacts. The lower part spans 1.0 to 1.4
    // and the upper 1.5 to 1.9, so the lower one must land first.
    auto* upper = Box("Upper", {0, 1.7f, 0}, {1, 0.4f, 1}, false);
    auto* lower = Box("Lower", {0, 1.2f, 0}, {1, 0.4f, 1}, false);
    upper->transform()->SetParent(plane->transform());
    lower->transform()->SetParent(plane->transform());
    auto* log = Listen(plane);
    env.Frames(60);
    ASSERT_FALSE(log->collisions.empty());
    EXPECT_EQ(log->collisions.front().contacts()[0].thisCollider(),
              lower->GetComponent<engine::Collider>());
    // Both parts sank together and rest on the lower one.
    EXPECT_NEAR(lower->transform()->position().y, 0.2f, 0.05f);
    // The starting gap of 1.7 - 1.2 = 0.5 has to survive both the parenting and the fall.
    EXPECT_NEAR(upper->transform()->position().y - lower->transform()->position().y, 0.5f, 1e-3f);
}

// The first flag makes the floor a trigger, the second switches the layer pair off, and the last
// says whether the floor should hear anything.
struct MatrixCase {
    const char* name;
    bool trigger;
    bool ignore;
    bool expectContact;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(LayerMatrix, DecidesWhetherTwoLayersMeet) {
    const MatrixCase& c = GetParam();
    testsupport::TestEngine env(OneStepPerFrame());
    auto* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    floor->set_layer(10);
    floor->GetComponent<engine::Collider>()->set_isTrigger(c.trigger);
    auto* floorLog = Listen(floor);
    auto* crate = Box("Crate", {0, 2, 0});
    crate->set_layer(22);
    engine::Physics::IgnoreLayerCollision(22, 10, c.ignore);
    // Asked with the layers in the opposite order from the call above, which shows that the
    // setting belongs to the pair and not to a direction.
    EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(10, 22), c.ignore);
    env.Frames(60);
    EXPECT_EQ(!floorLog->lines.empty(), c.expectContact);
    // On a solid floor the crate's centre rests at about 0.5. In the other cases it drops through,
    // so a trigger reports the crate without holding it up.
    const bool resting = crate->transform()->position().y > 0.4f;
    EXPECT_EQ(resting, !c.trigger && !c.ignore);
}

// The four rows are all the combinations of the two flags; ignoring the pair silences a trigger as
// well as a solid.
INSTANTIATE_TEST_SUITE_P(Collisions, LayerMatrix,
                         ::testing::Values(MatrixCase{"SolidsMeet", false, false, true},
                                           MatrixCase{"IgnoredSolidsPassThrough", false, true,
                                                      false},
                                           MatrixCase{"TriggerReports", true, false, true},
                                           MatrixCase{"IgnoredTriggerIsSilent", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Collisions, IgnoringLayersAfterContactEndsIt) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    floor->set_layer(10);
    // Placed so that it already touches the floor, whose top is at 0.
    auto* crate = Box("Crate", {0, 0.5f, 0});
    crate->set_layer(22);
    auto* log = Listen(crate);
    // Lets the contact begin first, so that there is something to end when the layers are switched
    // off.
    env.Frames(20);
    // Leaving out the third argument turns ignoring on.
    engine::Physics::IgnoreLayerCollision(22, 10);
    env.Frames(40);
    // The floor's underside is at -1, so below -2 the crate has gone right through it.
    EXPECT_LT(crate->transform()->position().y, -2.0f);
    EXPECT_EQ(log->lines.back(), "CollisionExit:Floor");
}

TEST(Collisions, KinematicAgainstStaticReportsNothing) {
    testsupport::TestEngine env(OneStepPerFrame());
    auto* post = Box("Post", {0, 0, 0}, engine::Vector3::one(), false);
    auto* log = Listen(post);
    auto* arm = Box("Arm", {-2, 0, 0});
    // A kinematic body is not moved by forces, so the arm goes only where the loop puts it.
    arm->GetComponent<engine::Rigidbody>()->set_isKinematic(true);
    // 20 steps of 0.2 carry the arm from x = -2 to 2, straight through the post at 0, so the two
    // do overlap on the way and the empty log is not due to a miss.
    for (int i = 0; i < 20; ++i) {
        arm->transform()->Translate({0.2f, 0, 0}, engine::Space::World);
        env.Frames(1);
    }
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
