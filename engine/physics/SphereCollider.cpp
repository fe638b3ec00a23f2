/*
 * Gives a sphere collider its Bullet shape and answers closest-point queries, both from the radius
 * times the largest scale axis, since a sphere can't stretch. The setters report through
 * ShapeChanged, because a built shape has the old values baked in.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {
float LargestAxis(const Vector3& s) {
    Vector3 a = AbsScale(s);
    return std::max({a.x, a.y, a.z});
}
}  // namespace

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
}

void SphereCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<BuiltShape> SphereCollider::BuildShape(const Vector3& scale) const {
    auto built = std::make_unique<BuiltShape>();
    // The floor keeps the shape from vanishing at zero radius or scale; radius 0.5 at scale (1, 2,
    // 3) gives 1.5.
    built->shape =
        std::make_unique<btSphereShape>(std::max(0.001f, std::abs(radius_) * LargestAxis(scale)));
    return built;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 c = t->position() + t->rotation() * Vector3::Scale(scale, center_);
    const float r = std::abs(radius_) * LargestAxis(scale);
    const Vector3 d = position - c;
    const float len = d.magnitude();
    // Inside points come back unchanged, so the division below never meets a zero len.
    if (len <= r) return position;
    return c + d * (r / len);
}

}  // namespace engine
