#pragma once
// A collider shaped like a mesh: its triangles as they are (for static scenery and kinematic
// bodies), or their convex hull when `convex` is on (what a moving body may carry). A mesh
// changed or replaced at run time is picked up at the next step.
#include <cstdint>

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_OBJECT(MeshCollider, Collider)
  public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void set_sharedMesh(Mesh* m);
    bool convex() const { return convex_; }
    void set_convex(bool c);

    Vector3 ClosestPoint(const Vector3& position) const override;
    void FillMeshHit(RaycastHit& hit, int triangleIndex) const override;

    static void Reflect(TypeBuilder<MeshCollider>& t);

  protected:
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    bool CanMove() const override { return convex_; }
    bool ShapeOutdated() const override;

  private:
    Ref<Mesh> mesh_;
    bool convex_ = false;
    mutable int64_t builtMeshId_ = 0;
    mutable uint64_t builtVersion_ = 0;
};

}  // namespace engine
