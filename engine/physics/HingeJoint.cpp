/*
 * Builds a Bullet hinge about the joint's axis, with optional limits, and reads its current angle.
 * Angles are in degrees here and in radians in Bullet. Both setters call Rebuild because limits
 * are applied only while a constraint is being built.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A basis whose third column is the axis (Bullet's hinges turn about z).
btMatrix3x3 BasisAlong(const btVector3& axis) {
    btVector3 p, q;
    // Needs a unit axis; p and q then complete it to a right-handed basis.
    btPlaneSpace1(axis, p, q);
    return btMatrix3x3(p.x(), q.x(), axis.x(), p.y(), q.y(), axis.y(), p.z(), q.z(), axis.z());
}
}  // namespace

void JointLimits::Reflect(TypeBuilder<JointLimits>& t) {
    t.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
    t.Field("useLimits", &HingeJoint::useLimits_).Field("limits", &HingeJoint::limits_);
}

void HingeJoint::set_useLimits(bool on) {
    useLimits_ = on;
    Rebuild();
}

void HingeJoint::set_limits(const JointLimits& l) {
    limits_ = l;
    Rebuild();
}

float HingeJoint::angle() const {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Sync();
    auto* hinge = dynamic_cast<btHingeConstraint*>(PhysicsWorld::ConstraintOf(this));
    // When no hinge constraint exists for this joint the cast gives null and the angle reads 0.
    return hinge ? hinge->getHingeAngle() / Mathf::Deg2Rad : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::BuildConstraint(const Frames& frames) const {
    btTransform inA, inB;
    frames.Make(BasisAlong(frames.axis), inA, inB);
    auto hinge = std::make_unique<btHingeConstraint>(*frames.a, *frames.b, inA, inB);
    // Without this call the hinge turns freely; limits of 0 and 90 become 0 and about 1.571.
    if (useLimits_) hinge->setLimit(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
    return hinge;
}

}  // namespace engine
