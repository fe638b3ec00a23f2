#pragma once
// Draws the mesh of the object's MeshFilter with one material per sub-mesh (the last material
// serves the sub-meshes beyond the list).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
    ENGINE_OBJECT(MeshRenderer, Renderer)
  public:
    bool LocalBounds(Bounds& out) const override;
    bool BuildDraw(RenderDraw& out, const Camera& camera) override;

    static void Reflect(TypeBuilder<MeshRenderer>& t);
};

}  // namespace engine
