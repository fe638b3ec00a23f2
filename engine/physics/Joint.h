#pragma once
// Base of the joints between this object's body and another body (or the world when no body
// is connected). The connected body may be set and cleared at any time; the joint takes hold
// again at the next step with the bodies where they stand then.
//
// A joint whose constraint needs more than breakForce to hold breaks: its object hears
// "OnJointBreak" with the break force and the joint is destroyed.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class btTypedConstraint;

namespace engine {

class PhysicsWorld;

class Joint : public Component {
    ENGINE_OBJECT(Joint, Component)
  public:
    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void set_connectedBody(Rigidbody* body);
    // In the local space of this object.
    Vector3 anchor() const { return anchor_; }
    void set_anchor(const Vector3& a);
    Vector3 axis() const { return axis_; }
    void set_axis(const Vector3& a);
    // In the connected body's local space; worked out from the anchor while autoConfigure is on.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void set_connectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void set_autoConfigureConnectedAnchor(bool on);
    float breakForce() const { return breakForce_; }
    void set_breakForce(float f);
    // Kept as data: Bullet breaks a constraint on one threshold, the break force.
    float breakTorque() const { return breakTorque_; }
    void set_breakTorque(float t) { breakTorque_ = t; }
    bool enableCollision() const { return enableCollision_; }
    void set_enableCollision(bool on);

    static void Reflect(TypeBuilder<Joint>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

    struct Frames;
    // The constraint between the two bodies (b may be Bullet's fixed world body).
    virtual std::unique_ptr<btTypedConstraint> BuildConstraint(const Frames& frames) const = 0;
    void Rebuild();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;

  private:
    friend class PhysicsWorld;
    friend struct JointSlot;
    PhysicsWorld* world_ = nullptr;
    struct JointSlot* slot_ = nullptr;
};

}  // namespace engine
