#pragma once
// A wheel of a body: a ray cast down the body's up axis from the wheel's centre finds the
// ground, a spring and damper carry the load, and friction curves turn the wheel's slip on the
// ground into forces. This is a suspension of our own rather than Bullet's raycast vehicle,
// whose forward impulse goes wrong now and then when the side impulse comes out as -0.
//
// A disabled wheel applies no force and forgets its spin and contact, so a wheel switched off
// for a moment after a teleport starts again clean.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// For a wheel, targetPosition is the spring's resting point along the travel: 0 fully out,
// 1 fully in.
struct JointSpring {
    ENGINE_RECORD(JointSpring)
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
    static void Reflect(TypeBuilder<JointSpring>& t);
};

// Friction coefficient against slip: rises to the extremum, falls to the asymptote, and stays
// there; the result is scaled by the stiffness.
struct WheelFrictionCurve {
    ENGINE_RECORD(WheelFrictionCurve)
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    float Evaluate(float slip) const;
    static void Reflect(TypeBuilder<WheelFrictionCurve>& t);
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // The suspension's load, newtons.
    float force = 0.0f;
    // Along the rolling direction: negative while the wheel spins faster than the ground goes
    // (driving), positive while it turns slower (braking).
    float forwardSlip = 0.0f;
    // Across it, the slip angle's tangent, signed along sidewaysDir.
    float sidewaysSlip = 0.0f;
    Ref<Collider> colliderRef;
    Collider* collider() const { return colliderRef.get(); }
};

class WheelCollider : public Collider {
    ENGINE_OBJECT(WheelCollider, Collider)
  public:
    WheelCollider();

    // Designer values (the original engine's defaults). Lengths in local units of the wheel's
    // object, torques in newton metres, the steer angle in degrees about the body's up axis.
    const Vector3& center() const { return center_; }
    void set_center(const Vector3& v) { center_ = v; }
    float radius() const { return radius_; }
    void set_radius(float v);
    float suspensionDistance() const { return suspensionDistance_; }
    void set_suspensionDistance(float v);
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void set_suspensionSpring(const JointSpring& v) { suspensionSpring_ = v; }
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void set_forceAppPointDistance(float v);
    float mass() const { return mass_; }
    void set_mass(float v);
    float wheelDampingRate() const { return wheelDampingRate_; }
    void set_wheelDampingRate(float v);
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void set_forwardFriction(const WheelFrictionCurve& v) { forwardFriction_ = v; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void set_sidewaysFriction(const WheelFrictionCurve& v) { sidewaysFriction_ = v; }
    float motorTorque() const { return motorTorque_; }
    void set_motorTorque(float v);
    float brakeTorque() const { return brakeTorque_; }
    void set_brakeTorque(float v);
    float steerAngle() const { return steerAngle_; }
    void set_steerAngle(float v);

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre where the suspension holds it and its turn (steer and spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // The share of the body's mass this wheel carries.
    float sprungMass() const;

    static void Reflect(TypeBuilder<WheelCollider>& t);

  protected:
    void OnDisable() override;
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    bool HasShape() const override { return false; }

  private:
    friend class PhysicsWorld;
    // One physics step: finds the ground and pushes the body.
    void Simulate(float dt, int groundedWheelsOfBody, int wheelsOfBody);
    // Pushes the body (and the ground's body) with what Simulate worked out.
    void ApplyPending();
    // Casts for the ground; true with the hit when it touches.
    bool FindGround(Vector3& origin, Vector3& down, float& length, struct RaycastHit& hit) const;
    void ResetState();
    // Takes the wheel's new spin (clamped) and turns it on by one step.
    void Spin(float angularVelocity, float dt);

    Vector3 center_;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_;
    float forceAppPointDistance_ = 0.0f;
    float mass_ = 20.0f;
    float wheelDampingRate_ = 0.25f;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    float angularVelocity_ = 0.0f;  // radians per second about the axle
    float spinAngle_ = 0.0f;        // degrees
    float rpm_ = 0.0f;
    float travel_ = 0.0f;  // from the top of the suspension down to the wheel centre
    bool grounded_ = false;
    WheelHit hit_;
    int wheelsOfBody_ = 1;
    Vector3 pendingImpulse_;
    Vector3 pendingPoint_;
    Ref<Rigidbody> pendingGround_;
    bool hasPending_ = false;
};

}  // namespace engine
