/*
 * Declares a sphere collider whose centre and radius are kept in local units; scale is applied
 * when the shape is built or a point is queried.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_OBJECT(SphereCollider, Collider)
  public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    // Scaled by the largest axis of the transform's scale.
    float radius() const { return radius_; }
    void set_radius(float r);

    Vector3 ClosestPoint(const Vector3& position) const override;

    static void Reflect(TypeBuilder<SphereCollider>& t);

  protected:
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    // Unscaled, unlike the centre ClosestPoint works out for itself.
    Vector3 ShapeCenter() const override { return center_; }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
