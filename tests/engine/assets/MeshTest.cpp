/*
 * Builds small meshes in code and from JSON files, then checks their derived data, their version
 * counter and the input they refuse. Each test creates a TestEngine before its first mesh, and the
 * tests that expect refusals read its log. Quad supplies the shape that the in-memory tests
 * change, while the file test takes a mesh through Resources and then through WriteJson and
 * ReadJson.
 */
#include "engine/assets/Mesh.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/platform/File.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Mesh;
using engine::Vector3;

// A unit quad in the x-z plane, facing up, as two clockwise triangles seen from above.
Mesh* Quad() {
    Mesh* m = Mesh::Create("quad");
    m->set_vertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    // For 0, 1, 2 the edges (0, 0, 1) and (1, 0, 1) have the cross product (0, 1, 0), which is the
    // up normal expected below.
    m->set_triangles({0, 1, 2, 0, 2, 3});
    return m;
}

TEST(MeshTest, NormalsAndBoundsFollowTheGeometry) {
    testsupport::TestEngine env;
    Mesh* m = Quad();
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 4u);
    for (const Vector3& n : m->normals())
        EXPECT_LT(Vector3::Distance(n, Vector3::up()), 1e-6f);
    EXPECT_EQ(m->bounds().center, Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(m->bounds().size(), Vector3(1, 0, 1));
}

TEST(MeshTest, EveryChangeRaisesTheVersionAndBadDataIsRefused) {
    testsupport::TestEngine env;
    Mesh* m = Quad();
    uint64_t v = m->version();
    m->set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_GT(m->version(), v);

    // Each of the next five calls must be refused whole: the old data and version stay, and the
    // log ends up with five errors.
    v = m->version();
    m->SetTriangles({0, 1, 9}, 0);            // no vertex 9
    m->SetTriangles({0, 1}, 0);               // not in threes
    m->set_colors({engine::Color::red()});    // one colour for four vertices
    m->set_vertices({{0, 0, 0}, {1, 1, 1}});  // triangles use vertex 3
    m->SetTriangles({0, 1, 2}, 4);            // no such sub-mesh
    EXPECT_EQ(m->version(), v);
    EXPECT_EQ(m->triangles().size(), 6u);
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_EQ(env.log().Errors(), 5);

    m->set_subMeshCount(2);
    // Sub-mesh 1 starts out empty, and triangles() joins the sub-meshes in order, so its three
    // indices follow the six of sub-mesh 0.
    m->SetTriangles({1, 2, 3}, 1);
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 1, 2, 3}));
    m->Clear();
    EXPECT_EQ(m->vertexCount(), 0);
    EXPECT_TRUE(m->triangles().empty());
    EXPECT_GT(m->version(), v);
}

TEST(MeshTest, AMeshFileLoadsThroughResourcesAndWritesBackTheSame) {
    testsupport::TestEngine env;
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Resources" / "Meshes");
    // The vertex list is flat with three numbers each, so 12 numbers make 4 vertices; uv has two
    // numbers each, so 8 numbers match them.
    ASSERT_TRUE(
        engine::File::WriteAllText(dir.path() / "Resources" / "Meshes" / "Ramp.mesh.json", R"(
        {"vertices": [0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0], "uv": [0, 0, 0, 1, 1, 1, 1, 0],
         "submeshes": [[0, 1, 2], [0, 2, 3]]})"));
    // Three numbers make a single vertex, so the indices 1 and 2 have nothing to name.
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "Resources" / "Meshes" / "Bad.mesh.json",
                                           R"({"vertices": [0, 0, 0], "triangles": [0, 1, 2]})"));
    testsupport::AssetRootScope root(dir.path());

    Mesh* m = engine::Resources::Load<Mesh>("Meshes/Ramp");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->normals().size(), 4u) << "missing normals are computed";
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 1));

    Mesh* copy = Mesh::Create();
    ASSERT_TRUE(copy->ReadJson(m->WriteJson(), "copy"));
    EXPECT_EQ(copy->WriteJson(), m->WriteJson());

    EXPECT_EQ(engine::Resources::Load<Mesh>("Meshes/Bad"), nullptr);
    EXPECT_TRUE(env.log().Contains(
        "Mesh 'Resources/Meshes/Bad.mesh.json': a triangle index is not a vertex"));
}

}  // namespace
