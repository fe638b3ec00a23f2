#pragma once
// Keys, mouse, touches and tilt, read the way the original engine offers them. The frame loop
// updates the state once a frame (before Update); headless runs and tests feed it through the
// Inject* calls, a window through its event source. The mouse counts as one touch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    Minus,
    Equals,
    Comma,
    Period,
    Mouse0,
    Mouse1,
    Mouse2,
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    Count
};

// A game controller's sticks and triggers (-1..1; y is +1 up, triggers 0..1) and buttons,
// named by their place on the pad.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStick,
    RightStick,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
  public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom left.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool on);

    // Device tilt in g (x right, y up, z out of the screen); simulated on the desktop.
    static Vector3 acceleration();

    // Axes by name, -1..1; an unknown axis reads 0. Keys and the gamepad drive the axes of
    // InputAxes.h ("Horizontal", "Vertical", "Jump", "Fire1", "Mouse X", the machine axes);
    // GetAxis eases key presses in and out, GetAxisRaw does not. A value set with InjectAxis
    // (scripts, tests) counts too: the one farther from 0 wins.
    static float GetAxis(std::string_view name);
    // The project's input axes (assets/ProjectSettings.json, "axes"), in file order. The key
    // table of InputAxes.h binds keys to them by name, and to the input kit's machine axes.
    static const std::vector<std::string>& axisNames();
    static bool IsAxisDefined(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Buttons by name: the bound keys and pad buttons, or a value set with InjectButton.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // ---- feeding the state (window event source, scripted input, tests) ----
    // Held state set now; the "down"/"up" edges show in the next frame's BeginFrame.
    static void InjectKey(KeyCode k, bool held);
    static void InjectMouseButton(int button, bool held);
    static void InjectMousePosition(Vector2 screen);
    static void InjectScroll(Vector2 delta);
    static void InjectAcceleration(Vector3 g);
    static void InjectAxis(std::string_view name, float value);
    static void InjectButton(std::string_view name, bool held);
    static void InjectGamepadAxis(GamepadAxis axis, float value);
    static void InjectGamepadButton(GamepadButton button, bool held);
    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);
    // Touches other than the mouse's (finger ids from 1).
    static void InjectTouch(int fingerId, Vector2 screen, bool down);
    // Called by the frame loop before Update: computes edges, touch phases and deltas.
    static void BeginFrame(float deltaTime);
    // Forgets everything (a new engine, a new test).
    static void Reset();

    // Key names as scripts write them ("Space", "A", "UpArrow", "Alpha1", "Escape").
    static KeyCode KeyFromName(std::string_view name);  // None when unknown
    static const char* KeyName(KeyCode k);
};

}  // namespace engine
