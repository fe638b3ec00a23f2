// Merging a static root's meshes: what is merged, where the merged vertices land, and what
// happens to the originals and to the merged meshes when the root goes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "game/levels/BatchScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Vector3;

// Builds cubes under a root, merges them through BatchScene and checks the resulting meshes,
// renderers and lifetimes. The first and last tests add the component and run a frame, then find
// the merged renderers by their enabled flag; the mirror test calls Combine directly and reads the
// returned meshes. Cube places each object in the root's local space, so a test can move the root
// and still reason in small offsets. Each test owns its TestEngine, which has to exist before any
// object or material is made.
GameObject* Cube(GameObject* parent, Vector3 position, Vector3 scale, Material* m, int layer = 0) {
    GameObject* go = engine::Primitives::CreatePrimitive(PrimitiveType::Cube);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->set_localPosition(position);
    go->transform()->set_localScale(scale);
    go->GetComponent<MeshRenderer>()->set_sharedMaterial(m);
    go->set_layer(layer);
    return go;
}

// Tells merged renderers from originals by the enabled flag alone, so the result means something
// only after the merge has switched the originals off.
std::vector<MeshRenderer*> Merged(GameObject* root) {
    std::vector<MeshRenderer*> out;
    for (auto* r : root->GetComponentsInChildren<MeshRenderer>())
        if (r->enabled()) out.push_back(r);
    return out;
}

TEST(BatchSceneTest, MergesByLayerAndSquareWithOneSubMeshPerMaterial) {
    testsupport::TestEngine env;
    Material* red = Material::New(engine::Shader::Find("Standard"));
    Material* blue = Material::New(engine::Shader::Find("Standard"));
    GameObject* root = GameObject::Create("Static");
    // The offset separates root space from world space: vertices stored in world space under this
    // root would be shifted by 1000 twice.
    root->transform()->set_position(Vector3(1000, 0, 0));
    Cube(root, Vector3(0, 0, 0), Vector3(2, 2, 2), red);
    // Stretched along y only, so that normals need more than the plain scale to stay unit length.
    Cube(root, Vector3(10, 0, 0), Vector3(1, 4, 1), blue);
    Cube(root, Vector3(20, 0, 0), Vector3(1, 1, 1), red);
    Cube(root, Vector3(30, 0, 0), Vector3(1, 1, 1), red, 10);                           // own layer
    Cube(root, Vector3(0, 0, game::BatchScene::kCellSize * 2), Vector3(1, 1, 1), red);  // far away
    GameObject* off = Cube(root, Vector3(5, 0, 0), Vector3(1, 1, 1), blue);
    off->GetComponent<MeshRenderer>()->set_enabled(false);  // not drawn: left alone
    root->AddComponent<game::BatchScene>();
    env.Frames(1);

    auto merged = Merged(root);
    // Three groups: the near cubes on layer 0, the one on layer 10, and the far one. Two cell
    // sizes along z put the last in another square wherever the borders fall.
    ASSERT_EQ(merged.size(), 3u);
    // Only the near group uses two materials, which is how it is picked out. The first entry is a
    // fallback that keeps the pointer valid; with one material it fails the checks below.
    MeshRenderer* main = merged[0];
    for (auto* r : merged)
        if (r->sharedMaterials().size() == 2) main = r;
    auto* mesh = main->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    // Order counts here, because sub-mesh i is drawn with material i.
    EXPECT_EQ(main->sharedMaterials(), (std::vector<Material*>{red, blue}));
    const int cubeVertices = engine::Primitives::GetMesh(PrimitiveType::Cube)->vertexCount();
    // The cubes at x 0, 10 and 20 make three; the disabled one at x 5 would make it four.
    EXPECT_EQ(mesh->vertexCount(), 3 * cubeVertices);
    // The merged object sits on the root, so the vertices are in the root's space and the
    // world box is the union of the originals'.
    const engine::Bounds b = main->bounds();
    // The red cube at x 0 has scale 2, so it reaches 1 to the left: 1000 - 1 = 999. On the right
    // the cube at 20 adds half its width: 1000 + 20 + 0.5 = 1020.5.
    EXPECT_NEAR(b.min().x, 999, 1e-3);
    EXPECT_NEAR(b.max().x, 1020.5f, 1e-3);
    // The blue cube is 4 high and centred on y 0, hence 2 and -2.
    EXPECT_NEAR(b.max().y, 2, 1e-3);
    EXPECT_NEAR(b.min().y, -2, 1e-3);
    EXPECT_EQ(main->transform()->parent(), root->transform());
    bool ownLayer = false;
    for (auto* r : merged)
        ownLayer = ownLayer || r->gameObject()->layer() == 10;
    EXPECT_TRUE(ownLayer);
    // Normals of a stretched box stay unit length and square to its faces.
    for (const Vector3& n : mesh->normals())
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST(BatchSceneTest, AMirroredObjectKeepsItsFacesOutward) {
    testsupport::TestEngine env;
    Material* m = Material::New(engine::Shader::Find("Standard"));
    GameObject* root = GameObject::Create("Static");
    // A scale of -1 on one axis turns a clockwise triangle counter-clockwise, so copying the
    // indices unchanged would leave the faces pointing inward.
    Cube(root, Vector3(0, 0, 0), Vector3(-1, 1, 1), m);
    auto made = game::BatchScene::Combine(root);
    ASSERT_EQ(made.size(), 1u);
    const auto& v = made[0]->vertices();
    const auto& n = made[0]->normals();
    const auto& t = made[0]->GetTriangles(0);
    // Clockwise seen from the front: the winding's normal agrees with the vertex normals.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product of two edges is perpendicular to the triangle, and swapping two
        // corners flips its sign. Only the sign matters below, so it is not normalised.
        Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(Vector3::Dot(face, n[t[i]]), 0) << "triangle " << i / 3;
    }
}

TEST(BatchSceneTest, TheMergedMeshesGoWithTheRoot) {
    testsupport::TestEngine env;
    Material* m = Material::New(engine::Shader::Find("Standard"));
    GameObject* root = GameObject::Create("Static");
    Cube(root, Vector3(0, 0, 0), Vector3(1, 1, 1), m);
    root->AddComponent<game::BatchScene>();
    env.Frames(1);
    auto merged = Merged(root);
    ASSERT_EQ(merged.size(), 1u);
    // A Ref turns false once its object is destroyed and does not keep it alive, so it can be
    // tested after the root has gone.
    engine::Ref<engine::Mesh> mesh =
        merged[0]->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    root->SetActive(false);
    // The merged object is below the root, so it goes inactive with it and needs no switching of
    // its own.
    EXPECT_FALSE(merged[0]->gameObject()->activeInHierarchy());
    engine::Object::Destroy(root);
    env.Frames(1);
    EXPECT_FALSE(mesh);
}

}  // namespace
