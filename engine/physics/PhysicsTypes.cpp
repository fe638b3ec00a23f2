/*
 * Hands the physics types to the reflection registry through a single function, made of one
 * Register call per type and holding no state of its own.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// A new physics type needs its header above and its own Register line here. Collider and Joint
// come before the more specific collider and joint types; keep to that order when adding one.
void RegisterPhysicsTypes() {
    Register<PhysicMaterial>();
    Register<Rigidbody>();
    Register<Collider>();
    Register<BoxCollider>();
    Register<SphereCollider>();
    Register<CapsuleCollider>();
    Register<MeshCollider>();
    Register<WheelCollider>();
    Register<CharacterController>();
    Register<Joint>();
    Register<FixedJoint>();
    Register<HingeJoint>();
    Register<CharacterJoint>();
}

}  // namespace engine
