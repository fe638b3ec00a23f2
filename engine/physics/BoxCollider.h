/*
 * Describes a box by its centre and full edge lengths, and supplies the overrides through which
 * Collider gets its shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_OBJECT(BoxCollider, Collider)
  public:
    // Local units, scaled by the transform.
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    Vector3 size() const { return size_; }
    void set_size(const Vector3& s);

    Vector3 ClosestPoint(const Vector3& position) const override;

    static void Reflect(TypeBuilder<BoxCollider>& t);

  protected:
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    // BuildShape leaves the centre out, so this offset is what places the box.
    Vector3 ShapeCenter() const override { return center_; }

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
