#pragma once
// Reads the frame's input: plays the scripted input that is running, simulates device tilt
// from the steering keys or the left stick on the desktop, then lets engine::Input compute the
// frame's state (edges, touches, axes). Input is global: a new input system starts clean.
#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputSystem final : public EngineSystem {
  public:
    InputSystem();
    ~InputSystem() override;

    // The running engine's input system, added when missing.
    static InputSystem* Get();

    void PollInput() override;

    void PlayScript(InputScript script);
    bool scriptRunning() const { return player_.running(); }
    void StopScript() { player_.Stop(); }

    // Tilt follows "Horizontal" (and "Vertical") of the keys and sticks: half a g at full
    // steering. A tilt set from outside (InjectAcceleration, a script) holds until the
    // simulated one changes.
    bool simulateTilt = true;

  private:
    InputScriptPlayer player_;
    Vector3 lastSimulated_{0, 0, -1};
};

}  // namespace engine
