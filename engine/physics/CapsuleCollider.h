#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_OBJECT(CapsuleCollider, Collider)
  public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    // End to end, caps included; a height below twice the radius gives a sphere.
    float height() const { return height_; }
    void set_height(float h);
    // The axis of the height: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void set_direction(int axis);

    Vector3 ClosestPoint(const Vector3& position) const override;

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

  protected:
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
