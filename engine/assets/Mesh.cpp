// Stand-in for the mesh implementation while the assets branch has only its header on main: the
// same declarations, kept small. The assets branch's own Mesh.cpp replaces this file on merge.
#include "engine/assets/Mesh.h"
#include "engine/core/Engine.h"
namespace engine {
Mesh* Mesh::Create(std::string name) {
    auto m = std::make_unique<Mesh>();
    m->set_name(std::move(name));
    return Engine::Get().Adopt(std::move(m));
}
void Mesh::set_vertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}
void Mesh::set_normals(std::vector<Vector3> v) {
    normals_ = std::move(v);
    Changed();
}
void Mesh::set_tangents(std::vector<Vector4> v) {
    tangents_ = std::move(v);
    Changed();
}
void Mesh::set_uv(std::vector<Vector2> v) {
    uv_ = std::move(v);
    Changed();
}
void Mesh::set_colors(std::vector<Color> v) {
    colors_ = std::move(v);
    Changed();
}
void Mesh::set_subMeshCount(int n) {
    subMeshes_.resize(n);
    Changed();
}
static const std::vector<int> kEmpty;
const std::vector<int>& Mesh::GetTriangles(int s) const {
    return s >= 0 && s < (int)subMeshes_.size() ? subMeshes_[s] : kEmpty;
}
void Mesh::SetTriangles(std::vector<int> t, int s, bool) {
    if (s >= (int)subMeshes_.size()) subMeshes_.resize(s + 1);
    subMeshes_[s] = std::move(t);
    Changed();
}
void Mesh::set_triangles(std::vector<int> t) {
    subMeshes_.assign(1, std::move(t));
    Changed();
}
std::vector<int> Mesh::triangles() const {
    std::vector<int> o;
    for (auto& s : subMeshes_)
        o.insert(o.end(), s.begin(), s.end());
    return o;
}
void Mesh::set_bounds(const Bounds& b) {
    bounds_ = b;
}
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    bounds_ = Bounds(vertices_[0], Vector3::zero());
    for (auto& p : vertices_)
        bounds_.Encapsulate(p);
}
void Mesh::RecalculateNormals() {}
void Mesh::Clear(bool) {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    Changed();
}
}  // namespace engine
