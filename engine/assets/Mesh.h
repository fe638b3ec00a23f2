#pragma once
// Triangle geometry with per-vertex data and sub-meshes (one per material). Every change
// raises `version`, so the renderer and the physics shapes built from a mesh know to rebuild.
// Packaged meshes are ".mesh.json" files under Resources/:
//
//     {"vertices": [x, y, z, ...], "normals": [...], "uv": [u, v, ...],
//      "colors": [r, g, b, a, ...], "tangents": [x, y, z, w, ...],
//      "submeshes": [[0, 1, 2, ...], [...]]}          ("triangles": [...] for a single one)
//
// Missing normals are computed; missing bounds always are.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Mesh : public Object {
    ENGINE_OBJECT(Mesh, Object)
  public:
    Mesh() = default;
    // A new, empty mesh owned by the engine.
    static Mesh* Create(std::string name = {});

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> v);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Per-vertex lists are empty or as long as the vertex list; a list of another length is
    // refused with a logged error.
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> v);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> v);
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> v);
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> v);

    // All sub-meshes' triangles, in sub-mesh order (three indices a triangle).
    std::vector<int> triangles() const;
    // Makes one sub-mesh of these triangles.
    void set_triangles(std::vector<int> t);
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // More sub-meshes are added empty; fewer drop the last ones.
    void set_subMeshCount(int n);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Indices must be below vertexCount and come in threes; otherwise refused, logged.
    void SetTriangles(std::vector<int> t, int subMesh, bool calculateBounds = true);

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b);
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
    // Empties the mesh (keepVertexLayout is accepted for the original signature).
    void Clear(bool keepVertexLayout = true);

    uint64_t version() const { return version_; }

    // Fills the mesh from the file format above; false with a logged error (naming `source`)
    // when the data does not fit, leaving the mesh empty.
    bool ReadJson(const nlohmann::json& j, const std::string& source);
    nlohmann::json WriteJson() const;

  private:
    template <class V>
    bool CheckLength(const std::vector<V>& v, const char* what) const;
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
