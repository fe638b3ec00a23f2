/*
 * Feeds simulated keys, sticks, buttons and tilt into the engine's static input state, steps
 * frames, and reads the values back the way game code would. Apart from the controller translation
 * test, each test first builds a TestEngine. Injected state persists from frame to frame until
 * another injection replaces it, so tests release what they press before checking the next step.
 * The last test calls plain conversion functions and needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlGamepad.h"

#include <SDL.h>
#include "tests/support/TestEngine.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

TEST(InputAxes, KeysEaseTheAxisInAndOutWhileTheRawAxisJumps) {
    testsupport::TestEngine env;
    Input::InjectKey(KeyCode::RightArrow, true);
    env.Frames(10);  // 1/6 s at 3 per second
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // At 1/60 s a frame the axis moves 3/60 = 0.05 per frame. Twenty more frames would carry 0.5
    // to 1.5, so reading exactly 1 shows that the value is capped.
    env.Frames(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Pressing the other way snaps through 0.
    Input::InjectKey(KeyCode::RightArrow, false);
    // Both key changes land before the same frame, so the axis reverses straight from 1. It drops
    // to 0 and then moves one step to -0.05; easing without the snap would still read 0.95.
    Input::InjectKey(KeyCode::A, true);
    env.Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    Input::InjectKey(KeyCode::A, false);
    // Thirty frames are far more than -0.05 needs, so an exact 0 shows that the return stops there
    // instead of swinging past it.
    env.Frames(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(InputAxes, KeyboardAndGamepadReachEveryMappedName) {
    testsupport::TestEngine env;
    struct Case {
        const char* axis;
        KeyCode key;
        float expected;
    };
    for (const Case& c :
         {Case{"Vertical", KeyCode::W, 1}, Case{"Vertical", KeyCode::DownArrow, -1},
          Case{"Jump", KeyCode::Space, 1}, Case{"Fire1", KeyCode::LeftControl, 1},
          Case{"CraneHorizontal", KeyCode::J, -1}, Case{"CraneArmVertical", KeyCode::I, 1},
          Case{"CraneStretchVertical", KeyCode::O, 1}, Case{"CraneCordVertical", KeyCode::N, -1},
          Case{"ForkLiftLiftMoveVertical", KeyCode::R, 1},
          Case{"ForkLiftRootRotationVertical", KeyCode::G, -1}}) {
        SCOPED_TRACE(c.axis);
        Input::InjectKey(c.key, true);
        env.Frames(1);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.expected);
        // Release the key and step a frame before the next case. Vertical appears twice with
        // opposite keys, and a key left down would leak into the second reading.
        Input::InjectKey(c.key, false);
        env.Frames(1);
    }
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.1f);  // inside the dead zone
    env.Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // Past the dead zone the stick value comes through unchanged and without easing: one frame is
    // enough to read -0.6, not a rescaled or partly ramped number.
    Input::InjectGamepadAxis(GamepadAxis::LeftX, -0.6f);
    Input::InjectGamepadAxis(GamepadAxis::RightY, 0.8f);
    Input::InjectGamepadButton(GamepadButton::A, true);
    Input::InjectGamepadButton(GamepadButton::DPadDown, true);
    env.Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("CraneArmVertical"), 0.8f);
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // One gamepad button is visible both through the mapped name Jump and as a joystick key code.
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    EXPECT_EQ(Input::GetAxisRaw("ForkLiftLiftMoveVertical"), -1.0f);
    // The button is still held, but the down edge lasts a single frame, so it is gone after the
    // next step.
    env.Frames(1);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
}

TEST(InputAxes, AnUnknownAxisReadsZeroAndAnInjectedValueCombinesByMagnitude) {
    testsupport::TestEngine env;
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_FALSE(Input::GetButton("NoSuchButton"));
    Input::InjectAxis("Horizontal", -0.3f);
    Input::InjectKey(KeyCode::D, true);
    env.Frames(60);
    // The held key gives 1 and the injected axis -0.3. The larger magnitude wins, so the result is
    // 1 and not the sum 0.7. Once the key has eased back to 0, the injected -0.3 shows again.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::InjectKey(KeyCode::D, false);
    env.Frames(60);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
    Input::InjectButton("Horn", true);
    env.Frames(1);
    EXPECT_TRUE(Input::GetButtonDown("Horn"));
    Input::InjectButton("Horn", false);
    env.Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Horn"));
    EXPECT_FALSE(Input::GetButton("Horn"));
}

TEST(InputTilt, SteeringTiltsTheSimulatedDeviceAndAnInjectedTiltHolds) {
    testsupport::TestEngine env;
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0, 0, -1));
    Input::InjectAcceleration(engine::Vector3(0.4f, 0, -0.9f));
    env.Frames(3);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.4f);
    // Steering replaces the injected tilt rather than adding to it: x becomes -0.5, not 0.4 - 0.5
    // = -0.1. After the release the device returns to its rest value, so the earlier injection is
    // not restored.
    Input::InjectKey(KeyCode::LeftArrow, true);
    env.Frames(2);
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.5f);
    Input::InjectKey(KeyCode::LeftArrow, false);
    env.Frames(2);
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0, 0, -1));
}

TEST(InputKeys, NamesRoundTripAndTheBackKeyIsEscape) {
    testsupport::TestEngine env;
    // Walks each value from 1 up to Count, so a new key needs a name of its own. Two keys sharing
    // a name would fail here, because the lookup can return only one of them.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        auto k = static_cast<KeyCode>(i);
        EXPECT_EQ(Input::KeyFromName(Input::KeyName(k)), k) << Input::KeyName(k);
    }
    EXPECT_EQ(Input::KeyFromName("Spcae"), KeyCode::None);
    Input::InjectKey(KeyCode::Escape, true);
    env.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST(InputGamepad, SdlControllerEventsTranslateWithStickYUp) {
    EXPECT_EQ(engine::GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_RIGHTY), GamepadAxis::RightY);
    // Count doubles as the answer for an SDL axis or button with no engine counterpart, so callers
    // must check for it before using the result as an index.
    EXPECT_EQ(engine::GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_INVALID), GamepadAxis::Count);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
              GamepadButton::DPadLeft);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_GUIDE), GamepadButton::Count);
    // SDL reports a stick pushed up as negative, so Y is negated. The 16-bit range is lopsided,
    // yet both -32768 and 32767 must reach full deflection of 1.
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), 0.0f);
}

}  // namespace
