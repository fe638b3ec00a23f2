/*
 * Builds a Bullet capsule along one of three local axes and finds the point of it nearest to a
 * position. Both paths take their sizes from CapsuleDimensions, so the collision shape and
 * ClosestPoint agree under a non-uniform scale. The setters finish with ShapeChanged, so a
 * registered collider's world hears of the new dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleGeometry.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

Vector3 AxisVector(int axis) {
    return axis == 0 ? Vector3::right() : axis == 2 ? Vector3::forward() : Vector3::up();
}

}  // namespace

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("center", &CapsuleCollider::center_)
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CapsuleCollider::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CapsuleCollider::set_height(float h) {
    height_ = h;
    ShapeChanged();
}
void CapsuleCollider::set_direction(int axis) {
    // Keeps the value to the three axes the code knows: 5 becomes 2, which is z.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<BuiltShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r, straight;
    // Bullet's capsules take the length between the cap centres, not the full height: radius 0.5
    // and height 2 at scale 1 give r 0.5 and straight 1.
    CapsuleDimensions(scale, radius_, height_, direction_, r, straight);
    auto built = std::make_unique<BuiltShape>();
    if (direction_ == 0)
        built->shape = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (direction_ == 2)
        built->shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    else
        built->shape = std::make_unique<btCapsuleShape>(r, straight);
    return built;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion q = t->rotation();
    const Vector3 c = t->position() + q * Vector3::Scale(scale, center_);
    float r, straight;
    CapsuleDimensions(scale, radius_, height_, direction_, r, straight);
    // Rotation keeps the axis at unit length, which ClosestPointOnCapsule needs for its dot
    // product.
    return ClosestPointOnCapsule(c, q * AxisVector(direction_), r, straight, position);
}

}  // namespace engine
