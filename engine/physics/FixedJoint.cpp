/*
 * Welds two bodies with a Bullet fixed constraint; an identity basis serves because no axis is
 * left free to turn about.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void FixedJoint::Reflect(TypeBuilder<FixedJoint>&) {}

std::unique_ptr<btTypedConstraint> FixedJoint::BuildConstraint(const Frames& frames) const {
    btTransform inA, inB;
    frames.Make(btMatrix3x3::getIdentity(), inA, inB);
    return std::make_unique<btFixedConstraint>(*frames.a, *frames.b, inA, inB);
}

}  // namespace engine
