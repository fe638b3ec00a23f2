// Rays, swept spheres and overlaps: what they hit and what they let through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// A trigger in front of a wall, both across the +x axis.
struct Corridor {
    // Both are one unit thick, so their near faces are at x = 2.5 and x = 5.5. Neither has a body,
    // so they stay where they are put.
    GameObject* zone = TriggerBox("Zone", {3, 0, 0}, {1, 4, 4});
    GameObject* wall = Box("Wall", {6, 0, 0}, {1, 4, 4}, false);
};

// One mix of the global setting and the call's own choice, with the name of the collider the ray
// should meet first.
struct TriggerQueryCase {
    const char* name;
    bool globalHitsTriggers;
    QueryTriggerInteraction q;
    const char* expected;
};

void PrintTo(const TriggerQueryCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastTriggers : public ::testing::TestWithParam<TriggerQueryCase> {};

TEST_P(RaycastTriggers, HitATriggerOnlyWhenAsked) {
    const TriggerQueryCase& c = GetParam();
    testsupport::TestEngine env;
    Corridor corridor;
    Physics::set_queriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    // The wall stands behind the zone, so the ray hits something in every case and a skipped
    // trigger shows up as "Wall" rather than as a miss.
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::DefaultRaycastLayers, c.q));
    EXPECT_EQ(hit.collider()->name(), c.expected);
    const float face = std::string(c.expected) == "Zone" ? 2.5f : 5.5f;
    EXPECT_NEAR(hit.distance, face, 1e-4f);
    EXPECT_NEAR(hit.point.x, face, 1e-4f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
}

// The global setting counts only under UseGlobal; the second and fourth cases set the call against
// it, and the call wins.
INSTANTIATE_TEST_SUITE_P(
    Queries, RaycastTriggers,
    ::testing::Values(
        TriggerQueryCase{"ByDefault", true, QueryTriggerInteraction::UseGlobal, "Zone"},
        TriggerQueryCase{"IgnoredByTheCall", true, QueryTriggerInteraction::Ignore, "Wall"},
        TriggerQueryCase{"IgnoredByTheSetting", false, QueryTriggerInteraction::UseGlobal, "Wall"},
        TriggerQueryCase{"AskedForDespiteTheSetting", false, QueryTriggerInteraction::Collide,
                         "Zone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Queries, LayerMasksPickWhatARayCanHit) {
    testsupport::TestEngine env;
    auto* near = Box("Near", {3, 0, 0}, Vector3::one(), false);
    near->set_layer(18);
    auto* far = Box("Far", {6, 0, 0}, Vector3::one(), false);
    far->set_layer(10);
    // The nearest of the three, with its face at x = 1.4, so it would win any ray whose mask let
    // it in.
    auto* ignored = Box("Ignored", {1.5f, 0, 0}, {0.2f, 1, 1}, false);
    ignored->set_layer(2);  // "Ignore Raycast": left out unless a mask names it
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider(), near->GetComponent<engine::Collider>());
    // A mask holds bits, not a layer number: 1 << 10 picks layer 10 alone, and the ray passes
    // through the nearer box on layer 18.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, 1 << 10));
    EXPECT_EQ(hit.collider(), far->GetComponent<engine::Collider>());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider(), ignored->GetComponent<engine::Collider>());
    // None of the boxes is on layer 5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, 1 << 5));
    // The default mask skips the box at 1.4, and the next face is at 2.5, beyond the ray's 2.0.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 2.0f));  // too short
}

TEST(Queries, RaycastAllListsEveryColliderNearestFirst) {
    testsupport::TestEngine env;
    // Created out of order on purpose of the check: results in creation order would read C, A, B
    // and fail.
    Box("C", {9, 0, 0}, Vector3::one(), false);
    Box("A", {3, 0, 0}, Vector3::one(), false);
    Box("B", {6, 0, 0}, Vector3::one(), false);
    auto hits = Physics::RaycastAll(engine::Ray({0, 0, 0}, {1, 0, 0}), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider()->name(), "A");
    EXPECT_EQ(hits[1].collider()->name(), "B");
    EXPECT_EQ(hits[2].collider()->name(), "C");
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
}

TEST(Queries, QueriesSeeObjectsWhereThisFrameLeftThem) {
    // No physics step between creating or moving a collider and asking about it.
    testsupport::TestEngine env;
    auto* box = Box("Crate", {0, 0, 5}, Vector3::one(), false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // No frame runs after the move, so the query itself has to pick up the new place: 8 less half
    // a box is 7.5.
    box->transform()->set_position({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    // Disabling must take the collider out of queries at once too.
    box->GetComponent<engine::Collider>()->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST(Queries, RaysHitTheShapesExactlyOnLargeGround) {
    // The game's levels stand on boxes hundreds of metres wide.
    testsupport::TestEngine env;
    auto* ground = Box("Ground", {0, -0.5f, 0}, {2000, 1, 2000}, false);
    auto* ball = GameObject::Create("Ball");
    ball->transform()->set_position({100, 2, -40});
    ball->AddComponent<engine::SphereCollider>()->set_radius(0.5f);
    auto* pill = GameObject::Create("Pill");
    pill->transform()->set_position({-30, 3, 7});
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->set_direction(0);  // lying along x: radius 0.5, 2 long
    RaycastHit hit;
    // The ground's top is y = 0, so the distance equals the starting height. The last point is one
    // metre from two edges, where a loss of precision on so large a box would show.
    for (Vector3 at : {Vector3(0.8f, 1, 1.35f), Vector3(-500, 3, 700), Vector3(999, 0.2f, -999)}) {
        ASSERT_TRUE(Physics::Raycast(at, {0, -1, 0}, hit, 5));
        EXPECT_EQ(hit.collider(), ground->GetComponent<engine::Collider>());
        EXPECT_NEAR(hit.distance, at.y, 1e-4f);
    }
    ASSERT_TRUE(Physics::Raycast({100, 10, -40}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider()->name(), "Ball");
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    // The cap's centre is at x = -29.5, its straight part ending 0.5 from the middle. The ray
    // passes 0.3 from it, so the surface is sqrt(0.25 - 0.09) = 0.4 above the axis, at y = 3.4.
    ASSERT_TRUE(Physics::Raycast({-29.2f, 10, 7}, {0, -1, 0}, hit));  // over a cap's edge
    EXPECT_EQ(hit.collider()->name(), "Pill");
    EXPECT_NEAR(hit.point.y, 3.0f + std::sqrt(0.25f - 0.3f * 0.3f), 1e-4f);
    // A ray from inside a shape does not hit it; the ground below still counts.
    ASSERT_TRUE(Physics::Raycast({100, 2, -40}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider(), ground->GetComponent<engine::Collider>());
}

TEST(Queries, LinecastAndSphereCast) {
    testsupport::TestEngine env;
    // The post spans z from 0.1 to 1.1, so a line along z = 0 misses it by 0.1 and one along z =
    // 0.6 meets its face at x = 4.5.
    Box("Post", {5, 0, 0.6f}, Vector3::one(), false);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {10, 0, 0}));  // passes beside it
    EXPECT_TRUE(Physics::Linecast({0, 0, 0.6f}, {10, 0, 0.6f}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0.6f}, {4, 0, 0.6f}));  // ends short of it
    // A sphere of radius 0.3 along the same line as the first clips the post's side.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 20));
    EXPECT_EQ(hit.collider()->name(), "Post");
    // This is the point touched on the post, not the sphere's centre, which has then only come to
    // 4.5 - sqrt(0.09 - 0.01), about 4.22.
    EXPECT_NEAR(hit.point.x, 4.5f, 0.05f);
}

TEST(Queries, OverlapsListThePartsTheyTouch) {
    testsupport::TestEngine env;
    TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
    Box("Inside", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Box("Outside", {5, 0, 0});
    auto* car = GameObject::Create("Car");
    // The bumper and roof below become children of this one body, yet the overlaps must list them
    // as separate colliders.
    car->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    auto* bumper = Box("Bumper", {-1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, false);
    auto* roof = Box("Roof", {-1.2f, 3, 0}, {0.5f, 0.5f, 0.5f}, false);
    bumper->transform()->SetParent(car->transform());
    roof->transform()->SetParent(car->transform());

    // Turns the result into names for comparing. Vectors compare in order, so the lists below also
    // fix the order, which here is that of creation.
    auto names = [](const std::vector<engine::Collider*>& v) {
        std::vector<std::string> out;
        for (auto* c : v)
            out.push_back(c->name());
        return out;
    };
    // The bumper's near face is 0.95 from the centre and so within 1.5, while the roof starts at y
    // = 2.75 and Outside at x = 4.5.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f)),
              (std::vector<std::string>{"Zone", "Inside", "Bumper"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Inside", "Bumper"}));
    // The second argument is half the size: the box runs from y = -0.3 to 3.3 and reaches both
    // parts. Taken as a full size it would run from 0.6 to 2.4 and touch neither. It ends at x =
    // -1.05, just short of the zone's side at -1.
    EXPECT_EQ(names(Physics::OverlapBox({-1.2f, 1.5f, 0}, {0.15f, 1.8f, 0.15f})),
              (std::vector<std::string>{"Bumper", "Roof"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

TEST(Queries, ClosestPointsLieOnEachShapeAsPlacedScaledAndTurned) {
    testsupport::TestEngine env;
    auto* ball = GameObject::Create("Ball");
    // A sphere stays round under uneven scale: the radius 0.5 times 2 gives 1 on every axis, hence
    // the expected (1, 0, 0).
    ball->transform()->set_localScale({2, 1, 1});  // the largest axis scales the radius
    ball->AddComponent<engine::SphereCollider>();
    auto* crate = Box("Crate", {10, 0, 0}, {2, 1, 1}, false);
    // The offset lifts the collider off its transform, to y from 0.5 to 1.5. The point (15, 1.2,
    // 3) is then clamped axis by axis to (11, 1.2, 0.5).
    crate->GetComponent<engine::BoxCollider>()->set_center({0, 1, 0});
    auto* pill = GameObject::Create("Pill");
    pill->transform()->set_position({0, 0, 10});
    pill->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // its x along -z
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->set_direction(0);
    // The height includes both caps, so the turned capsule reaches from z = 8 to 12 and its
    // straight part from 8.5 to 11.5.
    capsule->set_height(4);
    auto* walker = GameObject::Create("Walker");
    walker->transform()->set_position({20, 0, 0});
    auto* controller = walker->AddComponent<engine::CharacterController>();
    // Raises the controller's capsule to stand on its transform, from y = 0 to 2. At y = 1.2 the
    // nearest point is on the straight side, 0.5 from the axis.
    controller->set_center({0, 1, 0});
    struct Case {
        engine::Collider* collider;
        Vector3 from;
        Vector3 expected;
    };
    // A point already inside a collider is returned unchanged, as the second case expects; the
    // others lie outside and go to the surface.
    const Case cases[] = {
        {ball->GetComponent<engine::Collider>(), {3, 0, 0}, {1, 0, 0}},
        {ball->GetComponent<engine::Collider>(), {0.5f, 0.2f, 0}, {0.5f, 0.2f, 0}},  // inside
        {crate->GetComponent<engine::Collider>(), {15, 1.2f, 3}, {11, 1.2f, 0.5f}},
        {capsule, {0, 0, 15}, {0, 0, 12}},   // past the end of the straight part
        {capsule, {0, 3, 9}, {0, 0.5f, 9}},  // beside it
        {controller, {20, 5, 0}, {20, 2, 0}},
        {controller, {23, 1.2f, 0}, {20.5f, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = c.collider->ClosestPoint(c.from);
        // The length of the difference is tested, so an error on any axis counts, and the message
        // tells which case of the loop failed.
        EXPECT_NEAR((p - c.expected).magnitude(), 0.0f, 1e-4f)
            << c.collider->name() << " from " << c.from.x << "," << c.from.y << "," << c.from.z
            << " gave " << p.x << "," << p.y << "," << p.z;
    }
}

TEST(Queries, BadRaysHitNothing) {
    testsupport::TestEngine env;
    Box("Crate", {0, 0, 0}, Vector3::one(), false);
    RaycastHit hit;
    // Three bad inputs in turn: a direction of no length, a negative distance and a NaN direction.
    // Each must give a plain miss.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, -1));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, std::numeric_limits<float>::quiet_NaN(), 0}, hit));
    // The same origin with a good ray does hit, so the misses above come from the bad input and
    // not from the scene. An infinite length is allowed.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, Physics::Infinity));
}

}  // namespace
