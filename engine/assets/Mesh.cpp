/*
 * Keeps a mesh's lists consistent with one another while they are edited, loaded and saved.
 * Setters check per-vertex lists and triangle indices against the current vertices, so vertices
 * have to be set first; refused input is logged and the old list stays. Accepted edits end in
 * Changed(), which lets users of the mesh notice them by its version. ReadJson gathers a file into
 * local lists and fills the members once the whole file has passed, and WriteJson produces the
 * same format.
 */
#include "engine/assets/Mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// The engine owns the mesh and the caller gets a plain pointer. A new mesh has no sub-mesh yet, so
// SetTriangles(t, 0) is refused until set_subMeshCount, set_triangles or Clear has made one.
Mesh* Mesh::Create(std::string name) {
    auto m = std::make_unique<Mesh>();
    m->SetName(std::move(name));
    return Engine::Get().Adopt(std::move(m));
}

// Compares with the vertex list as it is now. When that list changes length later, set_vertices
// resizes the others to keep the rule.
template <class V>
bool Mesh::CheckLength(const std::vector<V>& v, const char* what) const {
    if (v.empty() || v.size() == vertices_.size()) return true;
    Debug::LogError("Mesh." + std::string(what) + ": " + std::to_string(v.size()) + " values for " +
                        std::to_string(vertices_.size()) + " vertices",
                    this);
    return false;
}

void Mesh::set_vertices(std::vector<Vector3> v) {
    // Fewer vertices than before would leave triangles pointing past the end.
    if (v.size() < vertices_.size()) {
        for (const auto& sm : subMeshes_)
            for (int i : sm)
                if (i >= static_cast<int>(v.size())) {
                    Debug::LogError(
                        "Mesh.vertices is too small: the triangles refer to vertices "
                        "past its end",
                        this);
                    // Nothing has been assigned yet, so the mesh is unchanged. To shrink it,
                    // replace the triangles first: going from 4 vertices to 3 is refused while
                    // some triangle uses index 3.
                    return;
                }
    }
    vertices_ = std::move(v);
    // An empty list stays empty, meaning the mesh lacks that data. Others are cut or padded with
    // default-built values, so after growing, the added normals are placeholders until they are
    // set or recalculated.
    auto fit = [&](auto& list) {
        if (!list.empty() && list.size() != vertices_.size()) list.resize(vertices_.size());
    };
    fit(normals_), fit(tangents_), fit(uv_), fit(colors_);
    RecalculateBounds();
    // RecalculateBounds has already raised the version, so one call can raise it twice. Compare
    // versions for being different, not for a step of one.
    Changed();
}

void Mesh::set_normals(std::vector<Vector3> v) {
    if (!CheckLength(v, "normals")) return;
    normals_ = std::move(v);
    Changed();
}
void Mesh::set_tangents(std::vector<Vector4> v) {
    if (!CheckLength(v, "tangents")) return;
    tangents_ = std::move(v);
    Changed();
}
void Mesh::set_uv(std::vector<Vector2> v) {
    if (!CheckLength(v, "uv")) return;
    uv_ = std::move(v);
    Changed();
}
void Mesh::set_colors(std::vector<Color> v) {
    if (!CheckLength(v, "colors")) return;
    colors_ = std::move(v);
    Changed();
}

// Returns a flattened copy in which the sub-mesh borders are lost: {0,1,2} and {2,1,3} give
// 0,1,2,2,1,3. Passing it to set_triangles merges the sub-meshes into one.
std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& sm : subMeshes_)
        out.insert(out.end(), sm.begin(), sm.end());
    return out;
}

void Mesh::set_triangles(std::vector<int> t) {
    // Sub-mesh 0 has to exist before SetTriangles will accept it.
    set_subMeshCount(1);
    SetTriangles(std::move(t), 0);
}

void Mesh::set_subMeshCount(int n) {
    // Clamped before the cast, because a negative int would turn into a huge size_t.
    subMeshes_.resize(static_cast<size_t>(std::max(0, n)));
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A bad index still needs something to refer to, so this shared empty list outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.GetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range",
                        this);
        return none;
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> t, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range",
                        this);
        return;
    }
    if (t.size() % 3 != 0) {
        Debug::LogError("Mesh.SetTriangles: the index count " + std::to_string(t.size()) +
                            " is not a multiple of 3",
                        this);
        return;
    }
    // Checked in full before the assignment, so one bad index leaves the old triangles in place.
    // RecalculateNormals relies on this, as it indexes the vertices without a check.
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh.SetTriangles: index " + std::to_string(i) +
                                " is out of bounds for " + std::to_string(vertexCount()) +
                                " vertices",
                            this);
            return;
        }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(t);
    // Bounds come from the whole vertex list, not from the triangles. Pass false to keep bounds
    // given through set_bounds.
    if (calculateBounds) RecalculateBounds();
    Changed();
}

void Mesh::set_bounds(const Bounds& b) {
    bounds_ = b;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        // Starts from a real vertex; starting from zero would stretch the box of a distant mesh
        // back to the origin.
        Vector3 lo = vertices_[0], hi = vertices_[0];
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        // Bounds takes the centre and the full size: corners (0,0,0) and (2,4,0) give centre
        // (1,2,0) and size (2,4,0).
        bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
    }
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero());
    for (const auto& sm : subMeshes_)
        for (size_t i = 0; i + 2 < sm.size(); i += 3) {
            const Vector3& a = vertices_[sm[i]];
            const Vector3& b = vertices_[sm[i + 1]];
            const Vector3& c = vertices_[sm[i + 2]];
            // Clockwise triangles face the viewer in a left-handed world.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // The cross product is twice as long as the triangle's area, and adding it
            // unnormalised gives the weighting: a right triangle with legs of 2 adds length 4, one
            // with legs of 1 adds length 1.
            n[sm[i]] += face;
            n[sm[i + 1]] += face;
            n[sm[i + 2]] += face;
        }
    for (Vector3& v : n)
        v = v.normalized();
    normals_ = std::move(n);
    Changed();
}

void Mesh::Clear(bool keepVertexLayout) {
    (void)keepVertexLayout;
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    colors_.clear();
    for (auto& sm : subMeshes_)
        sm.clear();
    // The sub-mesh count is kept, but at least one must exist so that SetTriangles(t, 0) works
    // right after a Clear.
    if (subMeshes_.empty()) subMeshes_.resize(1);
    bounds_ = Bounds();
    Changed();
}

namespace {

// A missing key succeeds and leaves `out` empty; ReadJson treats that as the mesh not having this
// data.
template <int N>
bool ReadFloats(const nlohmann::json& j, const char* key, std::vector<std::array<float, N>>& out,
                std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() % N != 0) {
        error = std::string("'") + key + "' must be a list of numbers in groups of " +
                std::to_string(N);
        return false;
    }
    out.resize(it->size() / N);
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& v = (*it)[i];
        // The type is tested first because get<double>() throws on a string or a list.
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            error = std::string("'") + key + "' holds a value that is not a number";
            return false;
        }
        // Spreads the flat list over groups: with N = 3, item 7 goes to out[2][1], the y of the
        // third vertex.
        out[i / N][i % N] = v.get<float>();
    }
    return true;
}

bool ReadIndices(const nlohmann::json& list, size_t vertexCount, std::vector<int>& out,
                 std::string& error) {
    if (!list.is_array() || list.size() % 3 != 0) {
        error = "triangles must be a list of indices in threes";
        return false;
    }
    for (const auto& v : list) {
        // Compared as long long before narrowing to int, so 4294967296 is refused instead of
        // wrapping to 0. With 3 vertices, 0 to 2 pass; a fraction such as 1.0 does not, as JSON
        // stores it as a float.
        if (!v.is_number_integer() || v.get<long long>() < 0 ||
            v.get<long long>() >= static_cast<long long>(vertexCount)) {
            error = "a triangle index is not a vertex";
            return false;
        }
        out.push_back(v.get<int>());
    }
    return true;
}

}  // namespace

bool Mesh::ReadJson(const nlohmann::json& j, const std::string& source) {
    Clear();
    std::string error;
    std::vector<std::array<float, 3>> v, n;
    std::vector<std::array<float, 4>> t, c;
    std::vector<std::array<float, 2>> uv;
    std::vector<std::vector<int>> subs;
    bool ok = j.is_object();
    if (!ok) error = "the file is not a JSON object";
    // The chain stops at the first failure, so `error` names that one. Vertices must be read
    // before the length and index checks, which measure against v.size().
    ok = ok && ReadFloats<3>(j, "vertices", v, error) && ReadFloats<3>(j, "normals", n, error) &&
         ReadFloats<4>(j, "tangents", t, error) && ReadFloats<2>(j, "uv", uv, error) &&
         ReadFloats<4>(j, "colors", c, error);
    auto sameLength = [&](size_t size, const char* what) {
        if (size == 0 || size == v.size()) return true;
        error = std::string("'") + what + "' does not have one value per vertex";
        return false;
    };
    ok = ok && sameLength(n.size(), "normals") && sameLength(t.size(), "tangents") &&
         sameLength(uv.size(), "uv") && sameLength(c.size(), "colors");
    if (ok) {
        // When a file has both keys, "submeshes" is used and "triangles" is ignored.
        if (auto s = j.find("submeshes"); s != j.end()) {
            if (!s->is_array()) {
                error = "'submeshes' must be a list of index lists";
                ok = false;
            }
            for (size_t i = 0; ok && i < s->size(); ++i) {
                subs.emplace_back();
                ok = ReadIndices((*s)[i], v.size(), subs.back(), error);
            }
        } else if (auto tr = j.find("triangles"); tr != j.end()) {
            subs.emplace_back();
            ok = ReadIndices(*tr, v.size(), subs.back(), error);
        }
    }
    if (!ok) {
        Debug::LogError("Mesh '" + source + "': " + error, this);
        return false;
    }
    for (auto& a : v)
        vertices_.emplace_back(a[0], a[1], a[2]);
    for (auto& a : n)
        normals_.emplace_back(a[0], a[1], a[2]);
    for (auto& a : t)
        tangents_.emplace_back(a[0], a[1], a[2], a[3]);
    for (auto& a : uv)
        uv_.emplace_back(a[0], a[1]);
    for (auto& a : c)
        colors_.push_back(Color(a[0], a[1], a[2], a[3]));
    subMeshes_ = subs.empty() ? std::vector<std::vector<int>>(1) : std::move(subs);
    // Has to follow the sub-meshes, because the normals are summed from their triangles.
    if (normals_.empty() && !vertices_.empty()) RecalculateNormals();
    // Also raises the version, which the direct writes to the members above do not.
    RecalculateBounds();
    return true;
}

nlohmann::json Mesh::WriteJson() const {
    nlohmann::json j = nlohmann::json::object();
    auto put = [&](const char* key, const auto& list, int n) {
        // Empty lists are left out, so on reading back, missing normals are computed. The name and
        // the bounds are not written.
        if (list.empty()) return;
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : list) {
            // Reads the element as n consecutive floats, so the vector and colour types must hold
            // exactly their float components, in file order and without padding.
            const float* p = reinterpret_cast<const float*>(&e);
            for (int i = 0; i < n; ++i)
                a.push_back(p[i]);
        }
        j[key] = std::move(a);
    };
    put("vertices", vertices_, 3);
    put("normals", normals_, 3);
    put("tangents", tangents_, 4);
    put("uv", uv_, 2);
    put("colors", colors_, 4);
    j["submeshes"] = subMeshes_;
    return j;
}

}  // namespace engine
