#pragma once
// A trailer or swap body towed by a car through a joint on its own object. While coupled its
// wheels brake with the car; uncoupled they hold it where it was left.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "kits/carphysics/CarController.h"

namespace kits::carphysics {

class TruckTrailer : public engine::MonoBehaviour {
    ENGINE_OBJECT(TruckTrailer, engine::MonoBehaviour)
  public:
    // The towing car; the game re-binds it when the body is coupled.
    engine::Ref<CarController> carController;
    // The trailer's wheels; those among its children when left empty.
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    float brakeTorque = 1400.0f;
    float parkingBrakeTorque = 2500.0f;

    // Coupled: the car is set and the trailer's joint holds the car's body.
    bool attached() const;

    static void Reflect(engine::TypeBuilder<TruckTrailer>& t);

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace kits::carphysics
