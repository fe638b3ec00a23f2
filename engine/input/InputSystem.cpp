/*
 * Each poll steps the script, then injects a tilt, and ends with Input::BeginFrame, so whatever
 * the first two inject is already in place when the frame's state is computed. Input is static
 * state, reset at both ends of the system's life.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem() {
    Input::Reset();
}
InputSystem::~InputSystem() {
    Input::Reset();
}

InputSystem* InputSystem::Get() {
    return Engine::Get().GetOrAddSystem<InputSystem>(kOrderInput);
}

void InputSystem::PlayScript(InputScript script) {
    player_.Start(std::move(script), Time::unscaledTimeAsDouble(), Time::frameCount());
}

void InputSystem::PollInput() {
    player_.Step(Time::unscaledTimeAsDouble(), Time::frameCount());
    if (simulateTilt) {
        // Last frame's raw axes: keys and sticks only count once BeginFrame has read them.
        const float x = Input::GetAxisRaw("Horizontal") * 0.5f;
        const float y = Input::GetAxisRaw("Vertical") * 0.5f;
        // z completes a vector of length 1 pointing down: full steering on one axis gives (0.5, 0,
        // -0.866).
        const Vector3 sim(x, y, -std::sqrt(std::max(0.0f, 1.0f - x * x - y * y)));
        if (sim != lastSimulated_) {
            Input::InjectAcceleration(sim);
            lastSimulated_ = sim;
        }
    }
    Input::BeginFrame(Time::unscaledDeltaTime());
}

}  // namespace engine
