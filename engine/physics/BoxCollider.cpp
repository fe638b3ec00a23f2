/*
 * Turns a centre and full edge lengths into a Bullet box, and answers nearest-point queries from
 * the same two fields. The setters end in ShapeChanged, which reaches the world only while the
 * collider is registered.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
}

void BoxCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::set_size(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<BuiltShape> BoxCollider::BuildShape(const Vector3& scale) const {
    auto built = std::make_unique<BuiltShape>();
    // Bullet boxes take half extents: size 2 at scale 3 gives 3 on that axis.
    Vector3 half = AbsScale(Vector3::Scale(size_, scale)) * 0.5f;
    // Bullet needs some thickness; a flat box stays a thin slab.
    const float thin = 0.005f;
    half = Vector3(std::max(half.x, thin), std::max(half.y, thin), std::max(half.z, thin));
    built->shape = std::make_unique<btBoxShape>(ToBt(half));
    return built;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    const Quaternion r = t->rotation();
    const Vector3 scale = t->lossyScale();
    const Vector3 c = t->position() + r * Vector3::Scale(scale, center_);
    const Vector3 half = AbsScale(Vector3::Scale(size_, scale)) * 0.5f;
    // Clamping to the extents works only along the box's own axes, so the offset is unrotated
    // first and turned back on return. A point inside passes the clamp unaltered.
    Vector3 local = Quaternion::Inverse(r) * (position - c);
    local = Vector3(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z));
    return c + r * local;
}

}  // namespace engine
