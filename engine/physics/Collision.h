#pragma once
// A contact between two colliders, as one of them sees it: "this" is the receiver's side and
// everything else describes the other side.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward this one.
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisColliderRef;
    Ref<Collider> otherColliderRef;

    Collider* thisCollider() const { return thisColliderRef.get(); }
    Collider* otherCollider() const { return otherColliderRef.get(); }
};

class Collision {
  public:
    // The other collider, its body (or null), and the body's object when it has one, else the
    // collider's, as the original engine gives them.
    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    GameObject* gameObject() const;
    Transform* transform() const;
    // Velocity of the other side relative to this one, as it was before the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // The impulse that resolved the contact (sum over its points).
    Vector3 impulse() const { return impulse_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }

  private:
    friend class CollisionSender;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
