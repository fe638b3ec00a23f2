#pragma once
// The named axes that keys and a gamepad drive, as the original engine's input settings list
// them: keys move the value toward ±1 at `sensitivity` per second and back to 0 at `gravity`;
// a stick gives its own value past a dead zone. The machine axes let the crane and forklift be
// worked from a keyboard.
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct AxisBinding {
    std::string name;
    std::vector<KeyCode> positive, negative;
    GamepadAxis padAxis = GamepadAxis::Count;  // Count: none
    std::vector<GamepadButton> padPositive, padNegative;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;  // pressing the other way jumps to 0 first
    // Mouse X / Mouse Y: the pointer's movement in pixels times this, not keys.
    float mouseScale = 0.0f;
    int mouseAxis = 0;  // 0 x, 1 y
};

// The default table (Horizontal: arrows, A/D, left stick; Vertical: arrows, W/S, left stick;
// Jump: Space, pad A; Fire1: left Ctrl, pad B; Mouse X/Y; crane: J/L and I/K and the right
// stick, U/O and the shoulders, N/M and pad X/Y; forklift: R/F and T/G and the d-pad).
const std::vector<AxisBinding>& DefaultAxisBindings();

}  // namespace engine
