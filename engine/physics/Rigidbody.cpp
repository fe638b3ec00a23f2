/*
 * Keeps a body's settings and passes velocities and pushes on to its Bullet body. Enabling
 * registers the component with PhysicsWorld, which as a friend sets world_ and slot_; nothing here
 * assigns them. Setters store their value and several report it through Changed, while velocities
 * and pushes go straight to slot_->body. Without a slot, velocities wait in the pending fields and
 * pushes are dropped. Pushes and centre of mass reads may sync the world first, and that can
 * change slot_.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

// Covers a body destroyed while still registered; a null world_ means there is nothing to leave.
Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(this);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    RegisterEnum<RigidbodyInterpolation>("RigidbodyInterpolation",
                                         {{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}});
    RegisterEnum<CollisionDetectionMode>(
        "CollisionDetectionMode", {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}});
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("interpolation", &Rigidbody::interpolation_)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetection_)
        .Field("constraints", &Rigidbody::constraints_);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(this);
}

void Rigidbody::CloneFrom(const Component& original, CloneContext&) {
    // These three are not among the reflected fields, so they are copied here. world_ and slot_
    // stay out: sharing them would leave two components driving one Bullet body.
    auto& o = static_cast<const Rigidbody&>(original);
    customCenterOfMass_ = o.customCenterOfMass_;
    centerOfMass_ = o.centerOfMass_;
    maxAngularVelocity_ = o.maxAngularVelocity_;
}

void Rigidbody::Changed(bool massOrShape) {
    if (world_) world_->BodyChanged(this, massOrShape);
}

void Rigidbody::set_mass(float m) {
    // Clamped before the comparison, so setting 0 twice stores 1e-7 once and the second call
    // changes nothing.
    m = std::max(m, 1e-7f);
    if (m == mass_) return;
    mass_ = m;
    Changed(true);
}

void Rigidbody::set_drag(float d) {
    // A negative drag would make the step's factor exceed 1 and speed the body up: drag -0.5 at dt
    // 0.02 gives 1.01.
    drag_ = std::max(0.0f, d);
}
void Rigidbody::set_angularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
}

void Rigidbody::set_isKinematic(bool k) {
    if (k == isKinematic_) return;
    isKinematic_ = k;
    if (!slot_) return;
    // Cleared only on becoming kinematic, since the velocity setters ignore a kinematic body and
    // could not remove leftover motion afterwards.
    if (k) {
        slot_->body->setLinearVelocity(btVector3(0, 0, 0));
        slot_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    world_->StructureChanged();
    Changed(true);
}

void Rigidbody::set_useGravity(bool g) {
    if (g == useGravity_) return;
    useGravity_ = g;
    Changed(false);
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode m) {
    if (m == collisionDetection_) return;
    collisionDetection_ = m;
    Changed(false);
}

void Rigidbody::set_constraints(int flags) {
    // Bits outside the six freeze flags are dropped: 17 becomes 16, FreezeRotationX alone.
    constraints_ = flags & FreezeAll;
    Changed(false);
}

void Rigidbody::set_maxAngularVelocity(float w) {
    maxAngularVelocity_ = std::max(0.0f, w);
}

Vector3 Rigidbody::velocity() const {
    return slot_ ? FromBt(slot_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
    if (!slot_) {
        pendingVelocity_ = v;
        return;
    }
    if (isKinematic_) return;
    slot_->body->setLinearVelocity(ToBt(v));
    // Ends the hold that Sleep() set. Bullet does not wake a sleeping body when its velocity is
    // written, so the activate call is needed too.
    slot_->sleepHold = false;
    slot_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return slot_ ? FromBt(slot_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
    if (!slot_) {
        pendingAngularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    slot_->body->setAngularVelocity(ToBt(w));
    slot_->sleepHold = false;
    slot_->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    // Until a custom centre is set it follows the colliders, so pending collider changes must
    // reach the body before comLocal is read.
    if (world_) world_->Sync();
    if (slot_) return slot_->comLocal;
    return customCenterOfMass_ ? centerOfMass_ : Vector3::zero();
}

void Rigidbody::set_centerOfMass(const Vector3& localPoint) {
    customCenterOfMass_ = true;
    centerOfMass_ = localPoint;
    if (slot_) {
        // Marks the shape for rebuilding, because Bullet places a body's origin at its centre of
        // mass. The mark also makes Ready() sync before the next push, which then acts about the
        // new centre.
        slot_->shapeDirty = true;
        Changed(false);
    }
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    if (slot_) {
        slot_->shapeDirty = true;
        Changed(false);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (world_) world_->Sync();
    if (slot_) return FromBt(slot_->body->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::position() const {
    if (!slot_ || !slot_->inWorld) return transform()->position();
    // Bullet's own origin is the centre of mass, so the object's pose comes from TransformPose
    // instead.
    return FromBt(slot_->TransformPose().getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!slot_ || !slot_->inWorld) return transform()->rotation();
    return FromBt(slot_->TransformPose().getRotation());
}

btRigidBody* Rigidbody::Ready() const {
    if (!slot_) return nullptr;
    // A body added or changed this frame gets its mass and shape before it is pushed.
    if (!slot_->inWorld || slot_->shapeDirty) world_->Sync();
    // Read again because Sync may have changed slot_. Callers may use slot_->body only after a
    // non-null result.
    return slot_ ? slot_->body.get() : nullptr;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_ || !Ready()) return;
    btRigidBody& b = *slot_->body;
    const btVector3 f = ToBt(force);
    // Forces add up until the step; impulses and velocity changes alter the velocity at once.
    // Acceleration multiplies by mass to cancel Bullet's division: mass 2 and acceleration 3 give
    // force 6, and 6 / 2 = 3.
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            b.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Bullet applies the linear factor itself for forces and impulses, but not for a
            // velocity written directly. Without it, an axis with factor 0 would start to move.
            b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_ || !Ready()) return;
    btRigidBody& b = *slot_->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // The rotational counterpart of multiplying by mass: the world inertia tensor cancels
            // the inverse inertia that Bullet applies to torques.
            btMatrix3x3 inertia = b.getInvInertiaTensorWorld().inverse();
            b.applyTorque(inertia * t);
            break;
        }
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    if (isKinematic_ || !Ready()) return;
    btRigidBody& b = *slot_->body;
    // The arm runs from the centre of mass in world axes, and is taken after Ready() because a
    // sync may move that centre. With arm (0, 2, 0), force (5, 0, 0) also gives torque (0, 0,
    // -10).
    const btVector3 rel = ToBt(worldPoint) - b.getCenterOfMassPosition();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b.applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // An impulse of f * mass changes the centre's velocity by f; the spin it adds still
            // depends on the inertia.
            b.applyImpulse(f * mass_, rel);
            break;
    }
    b.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!Ready()) return pendingVelocity_;
    const btRigidBody& b = *slot_->body;
    // Linear velocity plus spin cross arm: spin (0, 0, 2) at arm (1, 0, 0) adds (0, 2, 0).
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

void Rigidbody::Sleep() {
    if (!slot_ || isKinematic_) return;
    btRigidBody& b = *slot_->body;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    // Forces gathered since the last step would otherwise remain and act once the body wakes.
    b.clearForces();
    b.setActivationState(ISLAND_SLEEPING);
    // Keeps the body asleep while scripts write its transform before the next step; WakeUp and the
    // velocity setters clear it.
    slot_->sleepHold = true;
}

void Rigidbody::WakeUp() {
    if (!slot_) return;
    slot_->sleepHold = false;
    slot_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // False for a kinematic body or one without a slot, whatever Bullet's activation state.
    return slot_ && !isKinematic_ && !slot_->body->isActive();
}

}  // namespace engine
