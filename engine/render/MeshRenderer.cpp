/*
 * Passes the sibling MeshFilter's mesh on for culling and drawing. LocalBounds and BuildDraw both
 * go through MeshOf, so a missing filter, a missing mesh or one without vertices makes both return
 * false with `out` untouched.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
Mesh* MeshOf(const Component& c) {
    auto* f = c.GetComponent<MeshFilter>();
    // Reads sharedMesh, since mesh() would make a private copy for the filter.
    Mesh* m = f ? f->sharedMesh() : nullptr;
    return m && m->vertexCount() > 0 ? m : nullptr;
}
}  // namespace

bool MeshRenderer::LocalBounds(Bounds& out) const {
    Mesh* m = MeshOf(*this);
    if (!m) return false;
    out = m->bounds();
    return true;
}

bool MeshRenderer::BuildDraw(RenderDraw& out, const Camera& camera) {
    (void)camera;
    Mesh* m = MeshOf(*this);
    if (!m) return false;
    out.id = m->GetInstanceID();
    out.version = m->version();
    out.mesh = m;
    out.model = transform()->localToWorldMatrix();
    return true;
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    (void)t;
}

}  // namespace engine
