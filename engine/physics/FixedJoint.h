#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Holds the two bodies in the pose they had when it took hold.
class FixedJoint : public Joint {
    ENGINE_OBJECT(FixedJoint, Joint)
  public:
    static void Reflect(TypeBuilder<FixedJoint>& t);

  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(const Frames& frames) const override;
};

}  // namespace engine
