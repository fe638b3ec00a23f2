#include "engine/input/Input.h"

#include <array>
#include <map>

namespace engine {

namespace {

struct State {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, prev{}, heldNow{};
    std::array<bool, 3> mouseHeld{}, mousePrev{}, mouseNow{};
    Vector2 mouse, mouseLast, scroll, scrollNow;
    Vector3 accel{0, 0, -1};
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, bool, std::less<>> buttons, buttonsPrev, buttonsNow;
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

size_t K(KeyCode k) { return static_cast<size_t>(k); }

}  // namespace

bool Input::GetKey(KeyCode k) { return S().held[K(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().held[K(k)] && !S().prev[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return !S().held[K(k)] && S().prev[K(k)]; }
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

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseHeld[b] && !S().mousePrev[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && !S().mouseHeld[b] && S().mousePrev[b]; }
Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0); }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::set_multiTouchEnabled(bool on) { S().multiTouch = on; }
Vector3 Input::acceleration() { return S().accel; }

float Input::GetAxis(std::string_view name) {
    auto& a = S().axes;
    auto it = a.find(name);
    return it == a.end() ? 0.0f : it->second;
}
float Input::GetAxisRaw(std::string_view name) { return GetAxis(name); }
bool Input::GetButton(std::string_view name) {
    auto it = S().buttons.find(name);
    return it != S().buttons.end() && it->second;
}
bool Input::GetButtonDown(std::string_view name) {
    auto& s = S();
    auto it = s.buttons.find(name);
    auto p = s.buttonsPrev.find(name);
    return it != s.buttons.end() && it->second && (p == s.buttonsPrev.end() || !p->second);
}
bool Input::GetButtonUp(std::string_view name) {
    auto& s = S();
    auto it = s.buttons.find(name);
    auto p = s.buttonsPrev.find(name);
    return (it == s.buttons.end() || !it->second) && p != s.buttonsPrev.end() && p->second;
}

void Input::InjectKey(KeyCode k, bool held) { S().heldNow[K(k)] = held; }
void Input::InjectMouseButton(int b, bool held) {
    if (b >= 0 && b < 3) S().mouseNow[b] = held;
}
void Input::InjectMousePosition(Vector2 p) { S().mouse = p; }
void Input::InjectScroll(Vector2 d) { S().scrollNow = S().scrollNow + d; }
void Input::InjectAcceleration(Vector3 g) { S().accel = g; }
void Input::InjectAxis(std::string_view name, float v) { S().axes[std::string(name)] = v; }
void Input::InjectButton(std::string_view name, bool held) { S().buttonsNow[std::string(name)] = held; }
void Input::InjectTouch(int id, Vector2 p, bool down) {
    auto& f = S().fingers[id];
    f.pos = p;
    f.down = down;
}

void Input::BeginFrame(float dt) {
    auto& s = S();
    s.prev = s.held;
    s.held = s.heldNow;
    s.mousePrev = s.mouseHeld;
    s.mouseHeld = s.mouseNow;
    s.buttonsPrev = s.buttons;
    for (auto& [k, v] : s.buttonsNow) s.buttons[k] = v;
    s.scroll = s.scrollNow;
    s.scrollNow = {};
    s.touches.clear();
    // The mouse's left button is finger 0.
    auto addTouch = [&](int id, Vector2 pos, Vector2 last, bool down, bool wasDown) {
        if (!down && !wasDown) return;
        Touch t;
        t.fingerId = id;
        t.position = pos;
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
    s.mouseLast = s.mouse;
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        auto& f = it->second;
        addTouch(it->first, f.pos, f.last, f.down, f.wasDown);
        f.wasDown = f.down;
        f.last = f.pos;
        if (!f.down)
            it = s.fingers.erase(it);
        else
            ++it;
    }
}

void Input::Reset() { S() = State(); }

}  // namespace engine
