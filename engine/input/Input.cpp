/*
 * Holds one input state for the whole process: the Inject calls write it, the getters read it, and
 * BeginFrame moves it on by a frame. Key, button and scroll changes wait in pending fields until
 * BeginFrame takes them over, so their readings stay the same throughout a frame. Mouse position,
 * tilt, pad axes and injected axes are written straight into the fields that are read. BeginFrame
 * first shifts current values to previous ones, then works out the named axes and buttons, and
 * last rebuilds the touch list; each stage reads what the one before it set.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/input/InputAxes.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

namespace {

// Count is the last enumerator, so it equals the number of real entries: 6 axes and 14 buttons. It
// is therefore no valid index into the arrays below.
constexpr size_t kPadAxes = static_cast<size_t>(GamepadAxis::Count);
constexpr size_t kPadButtons = static_cast<size_t>(GamepadButton::Count);
constexpr float kStickDeadZone = 0.19f;

// Fields ending in Now hold what was injected last, held what this frame reads, and prev what the
// frame before read. Since just the last injected value is taken over, a key pressed and released
// between two BeginFrame calls shows neither a press nor a release.
struct State {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, prev{}, heldNow{};
    std::array<bool, 3> mouseHeld{}, mousePrev{}, mouseNow{};
    Vector2 mouse, mouseLast, mouseDelta, scroll, scrollNow;
    // The value at rest is 1 g into the screen, as for a device lying flat with its face up.
    Vector3 accel{0, 0, -1};
    std::array<float, kPadAxes> padAxes{};
    std::array<bool, kPadButtons> padHeld{}, padNow{};
    // Values set by scripts and tests.
    std::map<std::string, float, std::less<>> injectedAxes;
    std::map<std::string, bool, std::less<>> injectedButtons, injectedButtonsNow;
    // The bound axes of this frame: eased and raw.
    std::map<std::string, float, std::less<>> axes, rawAxes;
    std::map<std::string, bool, std::less<>> buttons, buttonsPrev;
    // pos and down are written by InjectTouch; last and wasDown are their values at the previous
    // BeginFrame, from which the movement and the phase are worked out.
    struct Finger {
        Vector2 pos, last;
        bool down = false, wasDown = false;
    };
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    bool multiTouch = true;
};

State& S() {
    static State s;
    return s;
}

size_t K(KeyCode k) {
    return static_cast<size_t>(k);
}

// Compares sizes but returns the signed value. On a tie the first argument wins, so Farther(1, -1)
// is 1.
float Farther(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

// A missing name reads 0 and is not added, as operator[] would do. The less<> comparator lets a
// string_view be looked up without building a string.
float Find(const std::map<std::string, float, std::less<>>& m, std::string_view name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}

bool FindBool(const std::map<std::string, bool, std::less<>>& m, std::string_view name) {
    auto it = m.find(name);
    return it != m.end() && it->second;
}

// Needs this frame's held, padHeld and mouseDelta, so BeginFrame sets those first. With
// sensitivity and gravity 3 and a dt of 0.1, a held key takes an axis through 0.3, 0.6, 0.9 and 1;
// after release it falls through 0.7, 0.4 and 0.1 to 0.
void UpdateBindings(State& s, float dt) {
    // Must be copied before the loop overwrites buttons, or GetButtonDown and GetButtonUp would
    // find no change.
    s.buttonsPrev = s.buttons;
    for (const AxisBinding& b : DefaultAxisBindings()) {
        // Mouse axes are neither eased nor clamped here, and they set no button. A move of 15
        // pixels at scale 0.1 stores 1.5, which GetAxis then limits to 1.
        if (b.mouseScale != 0.0f) {
            const float d = b.mouseAxis == 0 ? s.mouseDelta.x : s.mouseDelta.y;
            s.rawAxes[b.name] = s.axes[b.name] = d * b.mouseScale;
            continue;
        }
        // Several keys for one direction count as one. With both directions held, 1 - 1 gives 0
        // and the axis eases back as if nothing were pressed.
        float keys = 0.0f;
        for (KeyCode k : b.positive)
            keys = s.held[K(k)] ? 1.0f : keys;
        for (GamepadButton p : b.padPositive)
            keys = s.padHeld[static_cast<size_t>(p)] ? 1.0f : keys;
        float neg = 0.0f;
        for (KeyCode k : b.negative)
            neg = s.held[K(k)] ? 1.0f : neg;
        for (GamepadButton p : b.padNegative)
            neg = s.padHeld[static_cast<size_t>(p)] ? 1.0f : neg;
        keys -= neg;
        float stick = 0.0f;
        if (b.padAxis != GamepadAxis::Count) {
            stick = s.padAxes[static_cast<size_t>(b.padAxis)];
            // The dead zone cuts off without rescaling: 0.18 becomes 0, while 0.2 stays 0.2.
            if (std::fabs(stick) < kStickDeadZone) stick = 0.0f;
        }
        // This refers to the stored entry, so easing goes on from last frame's value. A new name
        // starts at 0.
        float& eased = s.axes[b.name];
        if (keys != 0.0f) {
            // With the axis at 0.6 and a step of 0.3, pressing the other way gives -0.3 at once;
            // without snap it would give 0.3.
            if (b.snap && eased * keys < 0.0f) eased = 0.0f;
            eased = std::clamp(eased + keys * b.sensitivity * dt, -1.0f, 1.0f);
        } else if (eased > 0.0f) {
            // The limit at 0 stops an overshoot: 0.1 less 0.3 ends at 0, not at -0.2.
            eased = std::max(0.0f, eased - b.gravity * dt);
        } else if (eased < 0.0f) {
            eased = std::min(0.0f, eased + b.gravity * dt);
        }
        // The stick's value is stored in the eased axis, so a stick that is let go falls back at
        // the rate of gravity rather than at once. GetAxisRaw drops right away.
        if (std::fabs(stick) > std::fabs(eased)) eased = stick;
        s.rawAxes[b.name] = Farther(keys, stick);
        // Only the positive side makes a button: pushing a stick to -1 or pressing a negative key
        // leaves it up.
        s.buttons[b.name] = keys > 0.0f || stick > 0.5f;
    }
    // Buttons set from outside join in.
    for (auto& [name, held] : s.injectedButtonsNow)
        s.injectedButtons[name] = held;
    const auto& table = DefaultAxisBindings();
    for (auto& [name, held] : s.injectedButtons) {
        // A bound name was worked out afresh in the loop above, so its keys and the injected state
        // can be combined. An unbound name still holds last frame's result; combining with that
        // would keep it down for good after one press, so there the injected state alone counts.
        const bool bound = std::any_of(table.begin(), table.end(),
                                       [&](const AxisBinding& b) { return b.name == name; });
        s.buttons[name] = held || (bound && s.buttons[name]);
    }
}

// Indexed by the value of KeyCode, so the order must follow the enum. The assertion after the
// table compares only the counts and would not notice two swapped names.
const char* const kKeyNames[] = {"None",
                                 "Escape",
                                 "Return",
                                 "Space",
                                 "Backspace",
                                 "Tab",
                                 "LeftShift",
                                 "RightShift",
                                 "LeftControl",
                                 "RightControl",
                                 "LeftAlt",
                                 "RightAlt",
                                 "UpArrow",
                                 "DownArrow",
                                 "LeftArrow",
                                 "RightArrow",
                                 "A",
                                 "B",
                                 "C",
                                 "D",
                                 "E",
                                 "F",
                                 "G",
                                 "H",
                                 "I",
                                 "J",
                                 "K",
                                 "L",
                                 "M",
                                 "N",
                                 "O",
                                 "P",
                                 "Q",
                                 "R",
                                 "S",
                                 "T",
                                 "U",
                                 "V",
                                 "W",
                                 "X",
                                 "Y",
                                 "Z",
                                 "Alpha0",
                                 "Alpha1",
                                 "Alpha2",
                                 "Alpha3",
                                 "Alpha4",
                                 "Alpha5",
                                 "Alpha6",
                                 "Alpha7",
                                 "Alpha8",
                                 "Alpha9",
                                 "F1",
                                 "F2",
                                 "F3",
                                 "F4",
                                 "F5",
                                 "F6",
                                 "F7",
                                 "F8",
                                 "F9",
                                 "F10",
                                 "F11",
                                 "F12",
                                 "PageUp",
                                 "PageDown",
                                 "Home",
                                 "End",
                                 "Insert",
                                 "Delete",
                                 "Minus",
                                 "Equals",
                                 "Comma",
                                 "Period",
                                 "Mouse0",
                                 "Mouse1",
                                 "Mouse2",
                                 "JoystickButton0",
                                 "JoystickButton1",
                                 "JoystickButton2",
                                 "JoystickButton3",
                                 "JoystickButton4",
                                 "JoystickButton5",
                                 "JoystickButton6",
                                 "JoystickButton7"};
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(KeyCode::Count),
              "every key has a name");

}  // namespace

// The index is not checked, so k must be below KeyCode::Count. None is a valid index that stays
// false, because InjectKey ignores it.
bool Input::GetKey(KeyCode k) {
    return S().held[K(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    // True only in the frame in which the key went from up to down; BeginFrame ends it by copying
    // held to prev.
    return S().held[K(k)] && !S().prev[K(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return !S().held[K(k)] && S().prev[K(k)];
}
// The first eight pad buttons count too, as InjectGamepadButton mirrors them as keys. Buttons fed
// through InjectMouseButton do not, since they live in an array of their own.
bool Input::anyKey() {
    for (bool b : S().held)
        if (b) return true;
    return false;
}
bool Input::anyKeyDown() {
    auto& s = S();
    for (size_t i = 0; i < s.held.size(); ++i)
        if (s.held[i] && !s.prev[i]) return true;
    return false;
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().mouseHeld[b] && !S().mousePrev[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && !S().mouseHeld[b] && S().mousePrev[b];
}
Vector3 Input::mousePosition() {
    return Vector3(S().mouse.x, S().mouse.y, 0);
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// The index is a place in this frame's list, not a finger id. Check touchCount first: an index out
// of range gives a default Touch, whose phase reads Began.
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
// The list behind this reference is rebuilt by BeginFrame, so copy what must outlast the frame.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::set_multiTouchEnabled(bool on) {
    S().multiTouch = on;
}
Vector3 Input::acceleration() {
    return S().accel;
}

const std::vector<std::string>& Input::axisNames() {
    return ProjectSettings::Current().axes();
}
// Looks at the project's list, not at the bindings, so GetAxis can give a value for a name that is
// not defined here.
bool Input::IsAxisDefined(std::string_view name) {
    const auto& names = axisNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

float Input::GetAxis(std::string_view name) {
    // Injected axes join in at the time of reading, so they count without waiting for BeginFrame
    // and are not eased.
    return std::clamp(Farther(Find(S().axes, name), Find(S().injectedAxes, name)), -1.0f, 1.0f);
}
float Input::GetAxisRaw(std::string_view name) {
    return std::clamp(Farther(Find(S().rawAxes, name), Find(S().injectedAxes, name)), -1.0f, 1.0f);
}
bool Input::GetButton(std::string_view name) {
    return FindBool(S().buttons, name);
}
bool Input::GetButtonDown(std::string_view name) {
    return FindBool(S().buttons, name) && !FindBool(S().buttonsPrev, name);
}
bool Input::GetButtonUp(std::string_view name) {
    return !FindBool(S().buttons, name) && FindBool(S().buttonsPrev, name);
}

void Input::InjectKey(KeyCode k, bool held) {
    if (k != KeyCode::None && k != KeyCode::Count) S().heldNow[K(k)] = held;
}
void Input::InjectMouseButton(int b, bool held) {
    if (b >= 0 && b < 3) S().mouseNow[b] = held;
}
// mousePosition gives the new point at once; the mouse axes and finger 0 follow at the next
// BeginFrame.
void Input::InjectMousePosition(Vector2 p) {
    S().mouse = p;
}
void Input::InjectScroll(Vector2 d) {
    // Adds up, so several wheel steps between two frames count together; BeginFrame takes the sum
    // and empties it.
    S().scrollNow = S().scrollNow + d;
}
void Input::InjectAcceleration(Vector3 g) {
    S().accel = g;
}
void Input::InjectAxis(std::string_view name, float v) {
    // The value stays until another is injected; inject 0 to let the axis go.
    S().injectedAxes[std::string(name)] = std::clamp(v, -1.0f, 1.0f);
}
void Input::InjectButton(std::string_view name, bool held) {
    S().injectedButtonsNow[std::string(name)] = held;
}
void Input::InjectGamepadAxis(GamepadAxis a, float v) {
    if (a != GamepadAxis::Count) S().padAxes[static_cast<size_t>(a)] = std::clamp(v, -1.0f, 1.0f);
}
// The cast relies on JoystickButton0 to JoystickButton7 being consecutive: Start has the value 5
// and so also sets JoystickButton5.
void Input::InjectGamepadButton(GamepadButton b, bool held) {
    if (b == GamepadButton::Count) return;
    S().padNow[static_cast<size_t>(b)] = held;
    // The first eight pad buttons also read as joystick buttons, as the original numbers them.
    if (static_cast<int>(b) < 8)
        InjectKey(
            static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + static_cast<int>(b)),
            held);
}
float Input::GetGamepadAxis(GamepadAxis a) {
    return a == GamepadAxis::Count ? 0.0f : S().padAxes[static_cast<size_t>(a)];
}
bool Input::GetGamepadButton(GamepadButton b) {
    return b != GamepadButton::Count && S().padHeld[static_cast<size_t>(b)];
}
void Input::InjectTouch(int id, Vector2 p, bool down) {
    // An unknown id gets a new entry. If that finger is already up again by the next BeginFrame,
    // the entry is removed without being reported as a touch.
    auto& f = S().fingers[id];
    f.pos = p;
    f.down = down;
}

void Input::BeginFrame(float dt) {
    auto& s = S();
    // Each old value is saved before the new one replaces it; the other way round both would be
    // equal and no press or release would show.
    s.prev = s.held;
    s.held = s.heldNow;
    s.padHeld = s.padNow;
    s.mousePrev = s.mouseHeld;
    s.mouseHeld = s.mouseNow;
    s.scroll = s.scrollNow;
    s.scrollNow = {};
    s.mouseDelta = s.mouse - s.mouseLast;
    UpdateBindings(s, dt);
    s.touches.clear();
    // The mouse's left button is finger 0.
    auto addTouch = [&](int id, Vector2 pos, Vector2 last, bool down, bool wasDown) {
        // A finger up in both frames is left out. One that has just been lifted is listed once
        // more, as Ended.
        if (!down && !wasDown) return;
        Touch t;
        t.fingerId = id;
        t.position = pos;
        // A finger that has just come down has no earlier touch point, so its movement is 0 rather
        // than a jump from wherever last stood.
        t.deltaPosition = wasDown ? pos - last : Vector2();
        t.deltaTime = dt;
        if (down && !wasDown)
            t.phase = TouchPhase::Began;
        else if (!down)
            t.phase = TouchPhase::Ended;
        else
            t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                         : TouchPhase::Stationary;
        s.touches.push_back(t);
    };
    addTouch(0, s.mouse, s.mouseLast, s.mouseHeld[0], s.mousePrev[0]);
    // This may move on only now, as both mouseDelta and the movement of finger 0 needed the old
    // position.
    s.mouseLast = s.mouse;
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        auto& f = it->second;
        addTouch(it->first, f.pos, f.last, f.down, f.wasDown);
        f.wasDown = f.down;
        f.last = f.pos;
        // A lifted finger has had its Ended entry by now. erase returns the next iterator, as the
        // erased one may not be advanced.
        if (!f.down)
            it = s.fingers.erase(it);
        else
            ++it;
    }
}

void Input::Reset() {
    // prev is cleared along with held, so keys that were down vanish without a GetKeyUp.
    S() = State();
}

KeyCode Input::KeyFromName(std::string_view name) {
    // Starts behind None, which is the result for an unknown name anyway. Upper and lower case
    // must match: "space" is not found.
    for (size_t i = 1; i < static_cast<size_t>(KeyCode::Count); ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* Input::KeyName(KeyCode k) {
    size_t i = static_cast<size_t>(k);
    return i < static_cast<size_t>(KeyCode::Count) ? kKeyNames[i] : "None";
}

}  // namespace engine
