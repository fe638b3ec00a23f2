/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into calls on Input and
 * ScreenDriver. Open does the setup in the order SDL needs and gives back a window only when both
 * the window and its context exist. After that, PumpEvents is to be called each frame: it empties
 * the event queue, converts positions to drawable pixels and notes a close request. Size changes
 * from events and from the full-screen switch both go through UpdateSize, which refreshes the
 * cached size that the position conversions rely on.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/SdlGamepad.h"
#include "engine/platform/ScreenDriver.h"

namespace engine {

namespace {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run, which
// relies on KeyCode listing them in the same unbroken order: SDLK_c is 2 past SDLK_a, so it gives
// KeyCode::A + 2.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // The back key of a phone or remote acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        // None marks a key the game does not know; PumpEvents drops it.
        default:
            return KeyCode::None;
    }
}

}  // namespace

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     std::string* error) {
    // Reads SDL_GetError at once, so it must be called right after the SDL call that failed,
    // before another one can change the message.
    auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (!DisplayAvailable()) {
        if (error) *error = "no display";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
    // The result is not checked: without controller support the window still opens and only
    // gamepad events are lacking.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // These attributes apply to windows and contexts created later, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail("SDL window");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        return fail("OpenGL 3.3 context");
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval belongs to the current context, so this comes after SDL_GL_MakeCurrent.
    w->SetVSync(true);
    // Reports the first size, so the screen matches the window before any event arrives.
    w->UpdateSize();
    return w;
}

// The context goes before the window it was made for. Null checks are needed because Open may drop
// a half-built object.
Window::~Window() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up for the rest of the process: shutting it down unloads the display
    // libraries, and a window opened later starts it again anyway.
}

void Window::MakeCurrent() {
    // Asks first, so that a call with the context already current does not switch again.
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::SetVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    // The flag follows only a switch that SDL accepted. It is set before UpdateSize, which passes
    // it on to ScreenDriver.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = on;
    UpdateSize();
}

// On high-density displays the drawable has more pixels than the window has points, so the two
// sizes are read separately. The drawable size is what the rest of the engine sees.
void Window::UpdateSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    float ddpi = 96.0f;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0) SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr);
    // Scales the density by the same ratio as the pixels: a window 1280 points wide with a 2560
    // pixel drawable turns 96 into 192.
    if (ww > 0 && width_ > ww) ddpi *= static_cast<float>(width_) / ww;
    ScreenDriver::SetFromWindow(width_, height_, ddpi, fullScreen_);
}

bool Window::PumpEvents() {
    SDL_Event e;
    // Mouse positions arrive in window points; the game counts drawable pixels from the
    // bottom left.
    auto toScreen = [&](int x, int y) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // With a drawable of 1280x720 and a window of 640x360 points, both factors are 2, and the
        // point (100, 60) becomes (200, 720 - 120) = (200, 600). The checks for 0 avoid a division
        // by zero.
        float sx = static_cast<float>(width_) / (ww > 0 ? ww : 1),
              sy = static_cast<float>(height_) / (wh > 0 ? wh : 1);
        return Vector2(x * sx, height_ - y * sy);
    };
    // Runs until the queue is empty, also after a close event, so the remaining events still reach
    // Input.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // F11 is handled here and its press is not passed to the game. The repeat check
                // keeps a held key from flipping the mode over and over.
                if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
                    SetFullScreen(!fullScreen_);
                    break;
                }
                KeyCode k = MapKey(e.key.keysym.sym);
                // Auto-repeats are dropped, so a held key counts as one press.
                if (k != KeyCode::None && !e.key.repeat) Input::InjectKey(k, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are skipped because the finger
                // events below already report them.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::InjectMousePosition(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The game's numbers are 0 for left, 1 for right and 2 for the middle and other
                // buttons; SDL counts them differently.
                int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                        : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                              : 2;
                // The position goes first, so the click lands where the pointer is now and not
                // where the last motion left it.
                Input::InjectMousePosition(toScreen(e.button.x, e.button.y));
                Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::InjectScroll(
                    Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids from SDL are large; the game sees small ones from 1.
                int id = 1 + static_cast<int>(e.tfinger.fingerId % 9);
                // Finger positions are fractions of the window from the top left, so they are
                // scaled straight to drawable pixels without toScreen. On a height of 720, y =
                // 0.25 gives 0.75 * 720 = 540.
                Vector2 p(e.tfinger.x * width_, (1.0f - e.tfinger.y) * height_);
                Input::InjectTouch(id, p, e.type != SDL_FINGERUP);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // Only one controller is open at a time; others plugged in meanwhile are passed
                // over. Here which is a device index, while in the removal event it is an instance
                // id, hence the lookup there.
                if (!controller_) controller_ = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Unplugging some other controller must not close the one in use.
                if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(
                                       controller_)) == e.cdevice.which) {
                    SDL_GameControllerClose(controller_);
                    controller_ = nullptr;
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Input::InjectGamepadButton(GamepadButtonFromSdl(e.cbutton.button),
                                           e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // The axis is passed along with the raw value, so the conversion can depend on
                // which axis it is.
                Input::InjectGamepadAxis(GamepadAxisFromSdl(e.caxis.axis),
                                         GamepadAxisValueFromSdl(e.caxis.axis, e.caxis.value));
                break;
            default:
                break;
        }
    }
    // closed_ is not set back, so once the window was closed each later call returns false too.
    return !closed_;
}

}  // namespace engine
