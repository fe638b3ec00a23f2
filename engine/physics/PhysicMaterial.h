#pragma once
// Surface properties of a collider: how it slides and bounces on another.
#include "engine/core/Object.h"

namespace engine {

// When two surfaces disagree, the mode listed later wins (Maximum over Multiply over Minimum
// over Average), as the original engine decides.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

class PhysicMaterial : public Object {
    ENGINE_OBJECT(PhysicMaterial, Object)
  public:
    PhysicMaterial() { name_ = "New PhysicMaterial"; }
    // A material made at run time, owned by the engine until destroyed.
    static PhysicMaterial* Create(std::string name);

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The combined values for a contact between two surfaces (null is the default surface).
    static float CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b);
    static float CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b);

    static void Reflect(TypeBuilder<PhysicMaterial>& t);
};

}  // namespace engine
