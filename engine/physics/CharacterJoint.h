#pragma once
#include "engine/physics/Joint.h"

namespace engine {

struct SoftJointLimit {
    ENGINE_RECORD(SoftJointLimit)
    float limit = 0.0f;  // degrees
    float bounciness = 0.0f;
    static void Reflect(TypeBuilder<SoftJointLimit>& t);
};

// A ball joint with limits: the bodies twist about `axis` and swing about `swingAxis` and the
// axis square to both, each within its limit (a truck's trailer hitch, a ragdoll's limbs).
class CharacterJoint : public Joint {
    ENGINE_OBJECT(CharacterJoint, Joint)
  public:
    CharacterJoint();

    Vector3 swingAxis() const { return swingAxis_; }
    void set_swingAxis(const Vector3& a);
    SoftJointLimit lowTwistLimit() const { return lowTwistLimit_; }
    void set_lowTwistLimit(const SoftJointLimit& l);
    SoftJointLimit highTwistLimit() const { return highTwistLimit_; }
    void set_highTwistLimit(const SoftJointLimit& l);
    SoftJointLimit swing1Limit() const { return swing1Limit_; }
    void set_swing1Limit(const SoftJointLimit& l);
    SoftJointLimit swing2Limit() const { return swing2Limit_; }
    void set_swing2Limit(const SoftJointLimit& l);

    static void Reflect(TypeBuilder<CharacterJoint>& t);

  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(const Frames& frames) const override;

  private:
    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwistLimit_;
    SoftJointLimit highTwistLimit_;
    SoftJointLimit swing1Limit_;
    SoftJointLimit swing2Limit_;
};

}  // namespace engine
