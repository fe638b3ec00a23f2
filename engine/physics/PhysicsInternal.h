#pragma once
// What the physics world keeps per collider, body and joint, and the conversions to Bullet.
// Only the sources of engine/physics include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace engine {

class Rigidbody;
class Transform;

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline Vector3 AbsScale(const Vector3& s) {
    return Vector3(s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y, s.z < 0 ? -s.z : s.z);
}

struct BodySlot;
struct ColliderSlot;

// What a Bullet collision object stands for (its user pointer).
struct ObjectRecord {
    enum class Kind {
        Static,     // a collider without a body, alone
        Body,       // a body with its solid colliders
        Attached,   // a collider carried by a body but kept apart: triggers, concave meshes
        Character,  // a character controller's capsule
    };
    Kind kind = Kind::Static;
    ColliderSlot* collider = nullptr;  // every kind but Body
    BodySlot* body = nullptr;          // Body: itself; Attached: the carrier
};

struct ColliderSlot {
    Collider* collider = nullptr;
    int64_t id = 0;
    uint64_t order = 0;  // registration order, for stable results
    size_t index = 0;    // place in the world's list
    std::unique_ptr<BuiltShape> built;
    Vector3 builtScale;
    bool shapeDirty = true;
    BodySlot* owner = nullptr;  // the body it belongs to, for the pair rules and for queries
    int childIndex = -1;        // place among the owner's solid parts, or -1
    std::unique_ptr<btCollisionObject> object;  // when it stands alone
    bool objectInWorld = false;
    ObjectRecord record;
    // Pose of the shape relative to the owner's transform (position in world units).
    btTransform relative = btTransform::getIdentity();
    uint32_t seenChange = 0;
    bool seen = false;
    bool ignored = false;  // a concave mesh on a moving body: it collides with nothing

    btCollisionShape* shape() const { return built ? built->shape.get() : nullptr; }
    bool isTrigger() const { return collider->isTrigger(); }
    // The shape's pose in the world, from the collider's transform.
    btTransform WorldPose() const;
};

struct BodySlot {
    Rigidbody* rb = nullptr;
    int64_t id = 0;
    uint64_t order = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    ObjectRecord record;
    std::vector<ColliderSlot*> parts;    // solid colliders, in compound child order
    std::vector<ColliderSlot*> carried;  // attached colliders that follow it
    // The centre of mass from the transform's origin, in the body's own axes and world units:
    // Bullet keeps a body's frame at its centre of mass.
    btVector3 comOffset = btVector3(0, 0, 0);
    Vector3 comLocal;  // the same in the object's local space (scale included)
    bool inWorld = false;
    bool shapeDirty = true;
    bool massDirty = true;
    bool sleepHold = false;  // asleep on request until the next step
    uint32_t seenChange = 0;
    uint32_t frameVersion = 0;  // bumps when the Bullet frame moves against the transform
    btVector3 preStepVelocity = btVector3(0, 0, 0);
    btVector3 localInertia = btVector3(1, 1, 1);

    bool kinematic() const;
    // Bullet pose <-> transform pose.
    btTransform TransformPose() const;  // from the Bullet body
    btTransform BodyPoseFrom(const Vector3& position, const Quaternion& rotation) const {
        btTransform t = ToBt(position, rotation);
        return btTransform(t.getRotation(), t * comOffset);
    }
};

// Where a joint takes hold, in the world, with the bodies it joins.
struct Joint::Frames {
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;   // Bullet's fixed body for "the world"
    btVector3 anchor;           // on a
    btVector3 connectedAnchor;  // on b
    btVector3 axis;
    btVector3 swingAxis;
    // The frames for a basis whose columns are given in world axes.
    void Make(const btMatrix3x3& basis, btTransform& inA, btTransform& inB) const {
        inA = a->getWorldTransform().inverse() * btTransform(basis, anchor);
        inB = b->getWorldTransform().inverse() * btTransform(basis, connectedAnchor);
    }
};

struct JointSlot {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
    uint32_t versionA = 0;
    uint32_t versionB = 0;
    bool dirty = true;
    bool inWorld = false;
    bool broken = false;  // waits for its destruction at the end of the frame
};

}  // namespace engine
