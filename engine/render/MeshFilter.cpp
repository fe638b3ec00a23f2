/*
 * Gives a filter its own copy of the shared mesh on demand and exposes the mesh to reflection.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/Mesh.h"
#include "engine/core/Reflect.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    // The copy is reused only while it is still the current mesh. After set_sharedMesh puts in
    // another, the next call copies that one; with no mesh at all it makes an empty one.
    if (instance_ && instance_.get() == mesh_.get()) return instance_.get();
    Mesh* copy = Mesh::Create(mesh_ ? mesh_->name() + " Instance" : std::string("Mesh"));
    if (Mesh* src = mesh_.get()) {
        copy->set_vertices(src->vertices());
        copy->set_normals(src->normals());
        copy->set_tangents(src->tangents());
        copy->set_uv(src->uv());
        copy->set_colors(src->colors());
        copy->set_subMeshCount(src->subMeshCount());
        for (int i = 0; i < src->subMeshCount(); ++i)
            copy->SetTriangles(src->GetTriangles(i), i, false);
        copy->set_bounds(src->bounds());
    }
    instance_ = copy;
    mesh_ = copy;
    return copy;
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Field("mesh", &MeshFilter::mesh_);
}

}  // namespace engine
