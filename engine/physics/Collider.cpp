/*
 * Connects a collider to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and shape changes in between are passed on only while world_ is set. bounds
 * reads the built shape through slot_, and the virtual functions here are defaults for concrete
 * shapes to override.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Defined here because deleting the shape needs the complete btCollisionShape, which the header
// only declares.
BuiltShape::~BuiltShape() = default;

Collider::Collider() = default;

Collider::~Collider() {
    // The derived part is already destroyed at this point, so virtual calls no longer reach its
    // overrides.
    if (world_) world_->Unregister(this);
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger_).Field("sharedMaterial", &Collider::material_);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ShapeChanged(this);
}

void Collider::set_isTrigger(bool t) {
    if (isTrigger_ == t) return;
    isTrigger_ = t;
    if (!world_) return;
    world_->StructureChanged();
    world_->ShapeChanged(this);
}

void Collider::set_sharedMaterial(PhysicMaterial* m) {
    material_ = m;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Vector3 here = transform()->position();
    if (!world_ || !slot_) return Bounds(here, Vector3::zero());
    world_->Sync();
    // Checked again because the first test says nothing about the slot after Sync has run.
    if (!slot_ || !slot_->shape()) return Bounds(here, Vector3::zero());
    btVector3 lo, hi;
    slot_->shape()->getAabb(slot_->WorldPose(), lo, hi);
    return Bounds(FromBt((lo + hi) * 0.5f), FromBt(hi - lo));
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    // With no form known at this level, every position counts as inside.
    return position;
}

void Collider::FillMeshHit(RaycastHit&, int) const {}

}  // namespace engine
