#pragma once
// SDL's game controller events in our terms, for the window's event loop:
//
//   case SDL_CONTROLLERAXISMOTION:
//       Input::InjectGamepadAxis(GamepadAxisFromSdl(e.caxis.axis),
//                                GamepadAxisValueFromSdl(e.caxis.axis, e.caxis.value));
//   case SDL_CONTROLLERBUTTONDOWN / UP:
//       Input::InjectGamepadButton(GamepadButtonFromSdl(e.cbutton.button), down);
#include <cstdint>

#include "engine/input/Input.h"

namespace engine {

// Count for axes and buttons we do not use.
GamepadAxis GamepadAxisFromSdl(int sdlAxis);
GamepadButton GamepadButtonFromSdl(int sdlButton);
// -1..1 with +y up (SDL's sticks count y downward); triggers 0..1.
float GamepadAxisValueFromSdl(int sdlAxis, int16_t raw);

}  // namespace engine
