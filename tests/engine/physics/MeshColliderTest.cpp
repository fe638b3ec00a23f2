// Mesh colliders: triangles for scenery, hulls for bodies, meshes built while the game runs.
#include <gtest/gtest.h>

#include "engine/assets/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using namespace physicstest;
using engine::GameObject;
using engine::Mesh;
using engine::MeshCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

// A flat square from (0, 0, 0) to (size, 0, size), texture coordinates running with x and z.
Mesh* Square(float size) {
    Mesh* m = Mesh::Create("Square");
    m->set_vertices({{0, 0, 0}, {size, 0, 0}, {size, 0, size}, {0, 0, size}});
    m->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->set_triangles({0, 2, 1, 0, 3, 2});
    return m;
}

// The eight corners of a unit cube around the origin.
Mesh* CubeCorners() {
    Mesh* m = Mesh::Create("Cube");
    std::vector<Vector3> v;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                v.push_back({x, y, z});
    m->set_vertices(v);
    m->set_triangles({0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                      2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7});
    return m;
}

TEST(MeshColliders, ARayOnAMeshGivesTheTriangleAndTheTextureCoordinate) {
    testsupport::TestEngine env;
    auto* floor = GameObject::Create("Floor");
    floor->transform()->set_position({10, 0, 0});
    floor->transform()->set_localScale({2, 1, 2});  // 8 x 8 in the world
    floor->AddComponent<MeshCollider>()->set_sharedMesh(Square(4));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({12, 5, 6}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
    EXPECT_EQ(hit.triangleIndex, 1);
    const Vector3 b = hit.barycentricCoordinate;
    EXPECT_NEAR(b.x + b.y + b.z, 1.0f, 1e-5f);
    EXPECT_GT(hit.normal.y, 0.999f);
}

TEST(MeshColliders, AMeshGivenOrChangedWhileRunningIsUsedAtOnce) {
    // Road pieces built at run time get their collider mesh after the collider exists.
    testsupport::TestEngine env;
    auto* road = GameObject::Create("Road");
    auto* collider = road->AddComponent<MeshCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    Mesh* mesh = Square(4);
    collider->set_sharedMesh(mesh);
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    // Raised in place: the same mesh, a new version.
    mesh->set_vertices({{0, 1, 0}, {4, 1, 0}, {4, 1, 4}, {0, 1, 4}});
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    // And a body falls onto it where it now is.
    auto* crate = Box("Crate", {2, 3, 2});
    env.RunSeconds(2);
    EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.05f);
    engine::Object::DestroyImmediate(mesh);
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit, 10, Physics::AllLayers));
}

TEST(MeshColliders, AskingForAClosestPointDoesNotHideAnEditFromTheWorld) {
    // ClosestPoint works on a hull of its own; the world must still see the mesh changed.
    testsupport::TestEngine env;
    auto* rock = GameObject::Create("Rock");
    auto* collider = rock->AddComponent<MeshCollider>();
    Mesh* mesh = CubeCorners();
    collider->set_sharedMesh(mesh);
    collider->set_convex(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 0.05f);
    std::vector<Vector3> raised = mesh->vertices();
    for (Vector3& v : raised)
        v.y += 1.0f;
    mesh->set_vertices(raised);
    EXPECT_NEAR(collider->ClosestPoint({0, 5, 0}).y, 1.5f, 0.06f);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
}

TEST(MeshColliders, ABodyCarriesAConvexHullButNotTriangles) {
    testsupport::TestEngine env;
    Ground();
    auto* hull = GameObject::Create("Hull");
    hull->transform()->set_position({0, 3, 0});
    auto* convex = hull->AddComponent<MeshCollider>();
    convex->set_sharedMesh(CubeCorners());
    convex->set_convex(true);
    hull->AddComponent<engine::Rigidbody>();
    env.RunSeconds(2);
    EXPECT_NEAR(hull->transform()->position().y, 0.5f, 0.06f);
    const Vector3 near = convex->ClosestPoint({3, 0.5f, 0});
    EXPECT_NEAR(near.x, 0.5f, 0.06f);

    auto* bad = GameObject::Create("Bad");
    bad->transform()->set_position({5, 3, 0});
    bad->AddComponent<MeshCollider>()->set_sharedMesh(CubeCorners());
    bad->AddComponent<engine::Rigidbody>();
    env.RunSeconds(1);
    EXPECT_EQ(env.log().Count("concave mesh collider"), 1);
    EXPECT_LT(bad->transform()->position().y, -1.0f);  // it fell through the ground, alone
}

}  // namespace
