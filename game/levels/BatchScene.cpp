/*
 * Start calls Combine, which walks the enabled renderers below the root, brings each mesh into
 * root space and appends it to the Batch for its layer and ground square. A second pass turns each
 * batch into one mesh on one child object. Slot numbers tie the parts together: entry i of
 * materials and of triangles becomes sub-mesh i. Start keeps the meshes in combined_, and
 * OnDestroy frees them.
 */
#include "game/levels/BatchScene.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

using engine::Color;
using engine::Material;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// The four vertex arrays must stay equally long, so Add fills in an up normal, a zero uv or white
// where a source mesh has none.
struct Batch {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    bool anyColors = false;
    std::vector<Material*> materials;
    std::vector<std::vector<int>> triangles;  // per material

    int SlotOf(Material* m) {
        for (size_t i = 0; i < materials.size(); ++i)
            if (materials[i] == m) return static_cast<int>(i);
        materials.push_back(m);
        triangles.emplace_back();
        return static_cast<int>(materials.size() - 1);
    }

    void Add(const Mesh& mesh, const std::vector<Material*>& mats, const Matrix4x4& toRoot) {
        // Source indices start at 0, so they are shifted by the vertices already held: with 24 in
        // the batch, triangle 0, 1, 2 becomes 24, 25, 26, or 24, 26, 25 when mirrored.
        const int base = static_cast<int>(positions.size());
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const auto& uv = mesh.uv();
        const auto& c = mesh.colors();
        // Normals go through the inverse transpose so that stretched boxes keep square faces.
        const Matrix4x4 normalMatrix = toRoot.inverse().transpose();
        for (size_t i = 0; i < v.size(); ++i) {
            positions.push_back(toRoot.MultiplyPoint3x4(v[i]));
            normals.push_back(i < n.size() ? normalMatrix.MultiplyVector(n[i]).normalized()
                                           : Vector3(0, 1, 0));
            uvs.push_back(i < uv.size() ? uv[i] : Vector2(0, 0));
            colors.push_back(i < c.size() ? c[i] : Color::white());
        }
        anyColors = anyColors || !c.empty();
        // A mirrored object turns its triangles inside out; wind them back.
        const bool mirrored = toRoot.determinant() < 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            // Sub-meshes beyond the material list reuse its last entry: with 2 materials,
            // sub-meshes 1 and 2 both take mats[1]. With no materials, null gets a slot of its
            // own.
            Material* m = mats.empty() ? nullptr : mats[std::min<size_t>(s, mats.size() - 1)];
            auto& out = triangles[SlotOf(m)];
            const auto& tri = mesh.GetTriangles(s);
            for (size_t t = 0; t + 2 < tri.size(); t += 3) {
                out.push_back(base + tri[t]);
                out.push_back(base + tri[mirrored ? t + 2 : t + 1]);
                out.push_back(base + tri[mirrored ? t + 1 : t + 2]);
            }
        }
    }
};

}  // namespace

// The caller owns the returned meshes and must destroy them; a null root gives an empty list.
std::vector<engine::Ref<Mesh>> BatchScene::Combine(engine::GameObject* root) {
    std::vector<engine::Ref<Mesh>> made;
    if (!root) return made;
    const Matrix4x4 rootFromWorld = root->transform()->worldToLocalMatrix();
    // Keyed by layer and square, in a stable order so that the same scene merges the same way.
    std::map<std::tuple<int, int, int>, Batch> batches;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->enabled()) continue;
        auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh || mesh->vertexCount() == 0) continue;
        const Matrix4x4 toRoot = rootFromWorld * r->transform()->localToWorldMatrix();
        const Vector3 centre = toRoot.MultiplyPoint3x4(mesh->bounds().center);
        // The centre decides, so a mesh that overhangs a border still goes whole into one square.
        // floor keeps the squares even around zero: x = -10 gives -1 and x = 10 gives 0, where a
        // plain cast would put both in 0.
        const auto key = std::make_tuple(r->gameObject()->layer(),
                                         static_cast<int>(std::floor(centre.x / kCellSize)),
                                         static_cast<int>(std::floor(centre.z / kCellSize)));
        batches[key].Add(*mesh, r->sharedMaterials(), toRoot);
        // Switched off once copied, or the object would be drawn twice.
        r->set_enabled(false);
    }
    int index = 0;
    for (auto& [key, b] : batches) {
        Mesh* mesh =
            Mesh::Create("Combined Mesh (root: " + root->name() + ") " + std::to_string(index++));
        mesh->set_vertices(std::move(b.positions));
        mesh->set_normals(std::move(b.normals));
        mesh->set_uv(std::move(b.uvs));
        if (b.anyColors) mesh->set_colors(std::move(b.colors));
        mesh->set_subMeshCount(static_cast<int>(b.triangles.size()));
        for (size_t s = 0; s < b.triangles.size(); ++s)
            mesh->SetTriangles(std::move(b.triangles[s]), static_cast<int>(s));
        mesh->RecalculateBounds();

        engine::GameObject* go = engine::GameObject::Create(mesh->name());
        // The vertices are already in root space, so the child needs an identity local pose; false
        // keeps its local values instead of its world pose.
        go->transform()->SetParent(root->transform(), false);
        go->set_layer(std::get<0>(key));
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(b.materials);
        made.push_back(mesh);
    }
    return made;
}

void BatchScene::Start() {
    combined_ = Combine(gameObject());
    if (dontDestoy) DontDestroyOnLoad(gameObject());
}

void BatchScene::OnDestroy() {
    // The combined meshes are ours alone; the engine would keep them to the end of the run.
    for (auto& m : combined_)
        if (m) Destroy(m.get());
    combined_.clear();
}

void BatchScene::Reflect(engine::TypeBuilder<BatchScene>& t) {
    t.Field("dontDestoy", &BatchScene::dontDestoy).Method("ClearPre", &BatchScene::ClearPre);
}

}  // namespace game
