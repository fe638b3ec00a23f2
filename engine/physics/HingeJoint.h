#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Degrees about the joint's axis, from the pose it took hold in.
struct JointLimits {
    ENGINE_RECORD(JointLimits)
    float min = 0.0f;
    float max = 0.0f;
    static void Reflect(TypeBuilder<JointLimits>& t);
};

// Lets the bodies turn about one axis through the anchor.
class HingeJoint : public Joint {
    ENGINE_OBJECT(HingeJoint, Joint)
  public:
    bool useLimits() const { return useLimits_; }
    void set_useLimits(bool on);
    JointLimits limits() const { return limits_; }
    void set_limits(const JointLimits& l);
    // The present angle in degrees (0 before the joint has taken hold).
    float angle() const;

    static void Reflect(TypeBuilder<HingeJoint>& t);

  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(const Frames& frames) const override;

  private:
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace engine
