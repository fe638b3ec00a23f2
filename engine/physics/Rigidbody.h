#pragma once
// A body moved by the physics world. Its colliders are those on its object and on the objects
// below it that have no body of their own; adding or removing a body at run time moves them
// into or out of it.
//
// Drag is applied the original engine's way, v <- v * max(0, 1 - drag * dt) before each step,
// so designers' values mean what they meant there. Writing the object's transform teleports the
// body (velocities kept); a body put to sleep stays asleep through such writes until the next
// step, so a script may move a sleeping body by its transform every frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
struct BodySlot;
}  // namespace engine

class btRigidBody;

namespace engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2 };

// Bit flags; positions are frozen along world axes, rotations about world axes.
enum RigidbodyConstraints : int {
    RigidbodyConstraints_None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

class Rigidbody : public Component {
    ENGINE_OBJECT(Rigidbody, Component)
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // At least 1e-7, as the original engine keeps it.
    void set_mass(float m);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d);
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool g);
    // Kept as data: the fixed step is drawn as it is.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void set_interpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
    void set_collisionDetectionMode(CollisionDetectionMode m);
    int constraints() const { return constraints_; }
    void set_constraints(int flags);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void set_maxAngularVelocity(float radiansPerSecond);

    // World space, units per second and radians per second.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);

    // In the object's local space. Until set, it follows the colliders (their volume centre).
    Vector3 centerOfMass() const;
    void set_centerOfMass(const Vector3& localPoint);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The body's pose as the physics world holds it.
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // Velocity of the body at a point in world space.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    static void Reflect(TypeBuilder<Rigidbody>& t);

    // The physics world's record of the body while it takes part (engine use).
    BodySlot* slot() const { return slot_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void CloneFrom(const Component& original, CloneContext& ctx) override;

  private:
    friend class PhysicsWorld;
    friend struct BodySlot;
    void Changed(bool massOrShape);
    // The body as the world holds it, brought up to date first (null while it takes no part).
    btRigidBody* Ready() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
    int constraints_ = 0;
    float maxAngularVelocity_ = 7.0f;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;

    // Until the world holds the body: what scripts set before it did.
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;

    PhysicsWorld* world_ = nullptr;
    BodySlot* slot_ = nullptr;
};

}  // namespace engine
