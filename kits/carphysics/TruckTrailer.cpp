/*
 * Sets the brake torque of a trailer's wheels on each physics step, from the towing car's brake
 * inputs while coupled and from a fixed parking torque otherwise. Start settles the wheel list
 * that FixedUpdate walks, and attached() is asked anew each step, so coupling needs no event.
 */
#include "kits/carphysics/TruckTrailer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Joint.h"

namespace kits::carphysics {

void TruckTrailer::Reflect(engine::TypeBuilder<TruckTrailer>& t) {
    t.Field("carController", &TruckTrailer::carController)
        .Field("wheels", &TruckTrailer::wheels)
        .Field("brakeTorque", &TruckTrailer::brakeTorque)
        .Field("parkingBrakeTorque", &TruckTrailer::parkingBrakeTorque);
}

bool TruckTrailer::attached() const {
    // A car without a body must fail here, or a joint whose connectedBody() is null would compare
    // equal to it.
    CarController* car = carController.get();
    if (!car || !car->rigid()) return false;
    for (engine::Joint* j : GetComponents<engine::Joint>())
        if (j->connectedBody() == car->rigid()) return true;
    return false;
}

void TruckTrailer::Start() {
    if (!wheels.empty()) return;
    for (engine::WheelCollider* w : GetComponentsInChildren<engine::WheelCollider>(true))
        wheels.emplace_back(w);
}

void TruckTrailer::FixedUpdate() {
    float brake = parkingBrakeTorque;
    if (attached()) {
        CarController& car = *carController;
        // The stronger input wins and they do not add up: brake 0.5 and hand brake 0.2 at 1400
        // give 700.
        brake = brakeTorque * std::max(car.brakeInput, car.handbrakeInput);
    }
    for (auto& r : wheels)
        if (engine::WheelCollider* w = r.get()) {
            w->set_motorTorque(0.0f);
            w->set_steerAngle(0.0f);
            w->set_brakeTorque(brake);
        }
}

}  // namespace kits::carphysics
