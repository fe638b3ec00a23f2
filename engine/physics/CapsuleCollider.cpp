#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Radius and length of the straight part for a scale, along the capsule's own axis.
void Dimensions(const Vector3& scale, float radius, float height, int axis, float& r,
                float& straight) {
    Vector3 s = AbsScale(scale);
    float along = axis == 0 ? s.x : axis == 2 ? s.z : s.y;
    float across = axis == 0   ? std::max(s.y, s.z)
                   : axis == 2 ? std::max(s.x, s.y)
                               : std::max(s.x, s.z);
    r = std::max(0.001f, std::abs(radius) * across);
    straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
}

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
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<BuiltShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r, straight;
    Dimensions(scale, radius_, height_, direction_, r, straight);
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
    Dimensions(scale, radius_, height_, direction_, r, straight);
    const Vector3 axis = q * AxisVector(direction_);
    const float along =
        std::clamp(Vector3::Dot(position - c, axis), -straight * 0.5f, straight * 0.5f);
    const Vector3 core = c + axis * along;
    const Vector3 d = position - core;
    const float len = d.magnitude();
    if (len <= r) return position;
    return core + d * (r / len);
}

}  // namespace engine
