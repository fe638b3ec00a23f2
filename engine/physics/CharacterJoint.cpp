/*
 * Sets up a Bullet cone-twist constraint from a twist axis, a swing axis and four limits in
 * degrees. The setters store a value and call Rebuild, since the limits reach Bullet only through
 * BuildConstraint. There the two axes become an orthonormal basis, frames.Make turns it into one
 * frame per body, and the limits are set in radians.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void SoftJointLimit::Reflect(TypeBuilder<SoftJointLimit>& t) {
    t.Field("limit", &SoftJointLimit::limit).Field("bounciness", &SoftJointLimit::bounciness);
}

CharacterJoint::CharacterJoint() {
    lowTwistLimit_.limit = -20.0f;
    highTwistLimit_.limit = 70.0f;
    swing1Limit_.limit = 40.0f;
    swing2Limit_.limit = 40.0f;
}

void CharacterJoint::Reflect(TypeBuilder<CharacterJoint>& t) {
    t.Field("swingAxis", &CharacterJoint::swingAxis_)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit_)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit_)
        .Field("swing1Limit", &CharacterJoint::swing1Limit_)
        .Field("swing2Limit", &CharacterJoint::swing2Limit_);
}

void CharacterJoint::set_swingAxis(const Vector3& a) {
    swingAxis_ = a;
    Rebuild();
}
void CharacterJoint::set_lowTwistLimit(const SoftJointLimit& l) {
    lowTwistLimit_ = l;
    Rebuild();
}
void CharacterJoint::set_highTwistLimit(const SoftJointLimit& l) {
    highTwistLimit_ = l;
    Rebuild();
}
void CharacterJoint::set_swing1Limit(const SoftJointLimit& l) {
    swing1Limit_ = l;
    Rebuild();
}
void CharacterJoint::set_swing2Limit(const SoftJointLimit& l) {
    swing2Limit_ = l;
    Rebuild();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::BuildConstraint(const Frames& frames) const {
    // Bullet's cone twists about the frames' x axis and swings about y and z; its twist limit
    // is symmetric, so the wider of the two twist limits holds.
    btVector3 twist = frames.axis;
    btVector3 swing = frames.swingAxis - twist * twist.dot(frames.swingAxis);
    // A swing axis that is zero or parallel to the twist axis leaves nothing to normalise after
    // the projection, so a perpendicular is chosen instead.
    if (swing.fuzzyZero()) {
        btVector3 q;
        btPlaneSpace1(twist, swing, q);
    }
    swing.normalize();
    btVector3 third = twist.cross(swing);
    // The constructor takes its values row by row, so twist, swing and third become the x, y and z
    // columns.
    btMatrix3x3 basis(twist.x(), swing.x(), third.x(), twist.y(), swing.y(), third.y(), twist.z(),
                      swing.z(), third.z());
    btTransform inA, inB;
    frames.Make(basis, inA, inB);
    auto joint = std::make_unique<btConeTwistConstraint>(*frames.a, *frames.b, inA, inB);
    // The default limits of -20 and 70 give 70 degrees either way, about 1.22 radians.
    const float twistSpan =
        std::max(std::abs(lowTwistLimit_.limit), std::abs(highTwistLimit_.limit)) * Mathf::Deg2Rad;
    // Bullet expects the span about z before the one about y, hence swing2 first; swing1 limits
    // the turn about the swing axis.
    joint->setLimit(std::abs(swing2Limit_.limit) * Mathf::Deg2Rad,
                    std::abs(swing1Limit_.limit) * Mathf::Deg2Rad, twistSpan);
    return joint;
}

}  // namespace engine
