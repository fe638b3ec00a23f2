/*
 * Translates SDL controller axis and button numbers into the engine's enums and scales raw axis
 * readings to floats. The functions keep no state, so an event's axis number goes separately to
 * the enum lookup and to the scaling, which needs it to decide on the sign.
 */
#include "engine/input/SdlGamepad.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

GamepadAxis GamepadAxisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::TriggerRight;
        default:
            // SDL's invalid axis, -1, ends up here too.
            return GamepadAxis::Count;
    }
}

GamepadButton GamepadButtonFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        default:
            // Buttons without a case, such as the guide button, come out as Count, so a caller
            // must not use the result as an array index unchecked.
            return GamepadButton::Count;
    }
}

float GamepadAxisValueFromSdl(int a, int16_t raw) {
    // The raw range is lopsided: 32767 gives exactly 1, but -32768 would give about -1.00003, so
    // the low end is cut to -1.
    float v = std::max(-1.0f, raw / 32767.0f);
    // Flipping after the cut keeps the range: a stick pushed fully up reads -32768, becomes -1 and
    // then 1.
    if (a == SDL_CONTROLLER_AXIS_LEFTY || a == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    return v;
}

}  // namespace engine
