/*
 * Generates the basic shapes and wraps them in meshes and ready-made objects. Build puts each
 * shape together in one Builder from flat faces, turned profiles and round caps; ToMesh copies the
 * result into a Mesh. GetMesh keeps one mesh per type, and CreatePrimitive adds that mesh and a
 * common material to a new object. Both are shared, so a change to either shows on the other
 * primitives using it; MeshFilter::mesh() gives an object its own copy.
 */
#include "engine/render/Primitives.h"

#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// By PrimitiveType.
const char* const kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

struct Builder {
    MeshGeometry g;
    Builder() { g.submeshes.resize(1); }
    // The three arrays grow together, so the returned index is valid in each of them.
    uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv) {
        g.positions.push_back(p);
        g.normals.push_back(n);
        g.uvs.push_back(uv);
        return static_cast<uint32_t>(g.positions.size() - 1);
    }
    // A quad seen from outside: a at the lower left, b lower right, c upper left, d upper right.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        auto& t = g.submeshes[0];
        // Both triangles turn clockwise seen from outside; swapping two corners would turn the
        // face inside out.
        t.insert(t.end(), {a, c, d, a, d, b});
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        auto& t = g.submeshes[0];
        t.insert(t.end(), {a, b, c});
    }
    // A flat face of size w x h with `right` and `up` as seen from outside.
    void Face(Vector3 center, Vector3 right, Vector3 up, int cols = 1, int rows = 1) {
        // This order of the cross product points outward: right +x and up +y give -z, the normal
        // of the cube face at z = -0.5.
        const Vector3 n = Vector3::Cross(up, right).normalized();
        const uint32_t first = static_cast<uint32_t>(g.positions.size());
        // Neighbouring cells share vertices, so the 10 x 10 plane has 11 x 11 = 121 of them for
        // its 100 quads.
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= cols; ++i) {
                float u = static_cast<float>(i) / cols, v = static_cast<float>(j) / rows;
                Vertex(center + right * (u - 0.5f) + up * (v - 0.5f), n, Vector2(u, v));
            }
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                // A row holds cols + 1 vertices. With 10 columns, the cell at i = 2, j = 1 starts
                // at first + 13 and its upper left corner is first + 24.
                uint32_t a = first + j * (cols + 1) + i;
                Quad(a, a + 1, a + cols + 1, a + cols + 2);
            }
    }
};

// Angle 0 points to -z and a quarter turn to +x, so a growing angle runs to the right seen from
// outside. Lathe needs this for the corner order of Quad.
Vector3 Around(float phi) {
    return Vector3(std::sin(phi), 0.0f, -std::cos(phi));
}

// Rows of rings from bottom to top; each ring has its height, radius and normal tilt.
struct Ring {
    // `normalY` is the vertical part of a unit normal, from -1 to 1; Lathe derives the horizontal
    // part from it.
    float y, radius, normalY, v;
};

void Lathe(Builder& b, const std::vector<Ring>& rings, int segments) {
    const uint32_t first = static_cast<uint32_t>(b.g.positions.size());
    // Each ring gets segments + 1 vertices: the last repeats the first position but has u = 1, so
    // the texture does not run backwards across the closing segment.
    for (const Ring& r : rings)
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * kPi * j / segments;
            const Vector3 a = Around(phi);
            // The horizontal length that makes the normal a unit vector: normalY 0.6 gives 0.8.
            // The max guards the root against a rounding error below zero.
            const float flat = std::sqrt(std::max(0.0f, 1.0f - r.normalY * r.normalY));
            b.Vertex(Vector3(a.x * r.radius, r.y, a.z * r.radius),
                     Vector3(a.x * flat, r.normalY, a.z * flat),
                     Vector2(static_cast<float>(j) / segments, r.v));
        }
    // Joins each ring to the one above it. Writing i + 1 < size avoids the wrap-around of size() -
    // 1 on an empty list.
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            uint32_t a = first + static_cast<uint32_t>(i) * (segments + 1) + j;
            b.Quad(a, a + 1, a + segments + 1, a + segments + 2);
        }
}

void Cap(Builder& b, float y, float radius, bool top, int segments) {
    const Vector3 n(0, top ? 1.0f : -1.0f, 0);
    // The cap has its own rim vertices because its normals point straight up or down, unlike those
    // of the side; sharing them would smooth the edge.
    const uint32_t c = b.Vertex(Vector3(0, y, 0), n, Vector2(0.5f, 0.5f));
    const uint32_t first = static_cast<uint32_t>(b.g.positions.size());
    for (int j = 0; j <= segments; ++j) {
        const Vector3 a = Around(2.0f * kPi * j / segments);
        b.Vertex(Vector3(a.x * radius, y, a.z * radius), n,
                 Vector2(0.5f + a.x * 0.5f, 0.5f + a.z * 0.5f));
    }
    for (int j = 0; j < segments; ++j) {
        // The bottom is seen from the other side, so its order is reversed to stay clockwise.
        if (top)
            b.Tri(c, first + j + 1, first + j);
        else
            b.Tri(c, first + j, first + j + 1);
    }
}

}  // namespace

MeshGeometry Primitives::Build(PrimitiveType type) {
    Builder b;
    const Vector3 X = Vector3::right(), Y = Vector3::up(), Z = Vector3::forward();
    switch (type) {
        case PrimitiveType::Cube:
            // Each face brings its own four vertices, 24 in all, so the edges stay sharp.
            b.Face(Z * -0.5f, X, Y);
            b.Face(Z * 0.5f, X * -1.0f, Y);
            b.Face(X * 0.5f, Z, Y);
            b.Face(X * -0.5f, Z * -1.0f, Y);
            b.Face(Y * 0.5f, X, Z);
            b.Face(Y * -0.5f, X, Z * -1.0f);
            break;
        case PrimitiveType::Plane:
            b.Face(Vector3::zero(), X * 10.0f, Z * 10.0f, 10, 10);
            break;
        case PrimitiveType::Quad:
            b.Face(Vector3::zero(), X, Y);
            break;
        case PrimitiveType::Sphere: {
            std::vector<Ring> rings;
            const int n = 16;
            for (int i = 0; i <= n; ++i) {
                // Runs from the bottom pole to the top one. At i = 8 the angle is 0: height 0,
                // radius 0.5, v 0.5.
                const float theta = -kPi / 2 + kPi * i / n;
                rings.push_back({0.5f * std::sin(theta), 0.5f * std::cos(theta), std::sin(theta),
                                 static_cast<float>(i) / n});
            }
            Lathe(b, rings, 24);
            break;
        }
        case PrimitiveType::Capsule: {
            std::vector<Ring> rings;
            // Two half spheres of radius 0.5 centred at y = -0.5 and 0.5. The last ring of the
            // lower and the first of the upper are both at full radius, so Lathe joins them into
            // the straight wall, which takes v from 0.25 to 0.75.
            const int n = 8;
            for (int i = 0; i <= n; ++i) {
                const float theta = -kPi / 2 + (kPi / 2) * i / n;
                rings.push_back({-0.5f + 0.5f * std::sin(theta), 0.5f * std::cos(theta),
                                 std::sin(theta), 0.25f * i / n});
            }
            for (int i = 0; i <= n; ++i) {
                const float theta = (kPi / 2) * i / n;
                rings.push_back({0.5f + 0.5f * std::sin(theta), 0.5f * std::cos(theta),
                                 std::sin(theta), 0.75f + 0.25f * i / n});
            }
            Lathe(b, rings, 24);
            break;
        }
        case PrimitiveType::Cylinder:
            Lathe(b, {{-1.0f, 0.5f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 1.0f}}, 24);
            Cap(b, 1.0f, 0.5f, true, 24);
            Cap(b, -1.0f, 0.5f, false, 24);
            break;
    }
    return b.g;
}

Mesh* Primitives::ToMesh(const MeshGeometry& g, std::string name) {
    Mesh* m = Mesh::Create(std::move(name));
    m->set_vertices(g.positions);
    if (!g.normals.empty()) m->set_normals(g.normals);
    if (!g.uvs.empty()) m->set_uv(g.uvs);
    if (!g.colors.empty()) m->set_colors(g.colors);
    // The count goes in before the triangles so that each index in the loop names an existing
    // sub-mesh.
    m->set_subMeshCount(static_cast<int>(g.submeshes.size()));
    for (size_t i = 0; i < g.submeshes.size(); ++i)
        m->SetTriangles(std::vector<int>(g.submeshes[i].begin(), g.submeshes[i].end()),
                        static_cast<int>(i));
    m->RecalculateBounds();
    return m;
}

Mesh* Primitives::GetMesh(PrimitiveType type) {
    static Ref<Mesh> cache[6];
    // The type's number indexes both this cache and kNames, so it must lie in 0 to 5; a new type
    // needs an entry in each.
    Ref<Mesh>& slot = cache[static_cast<int>(type)];
    if (!slot) slot = ToMesh(Build(type), kNames[static_cast<int>(type)]);
    return slot.get();
}

GameObject* Primitives::CreatePrimitive(PrimitiveType type) {
    GameObject* go = GameObject::Create(kNames[static_cast<int>(type)]);
    go->AddComponent<MeshFilter>()->set_sharedMesh(GetMesh(type));
    static Ref<Material> defaultMaterial;
    if (!defaultMaterial) {
        defaultMaterial = Material::New(Shader::Find("Standard"));
        defaultMaterial->set_name("Default-Material");
    }
    go->AddComponent<MeshRenderer>()->set_sharedMaterial(defaultMaterial.get());
    return go;
}

}  // namespace engine
