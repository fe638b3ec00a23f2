#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, with a full-screen
// toggle. It is the render backend of a windowed run and the source of input events: keys,
// mouse (which also acts as the first touch), touches and game controllers go to
// engine::Input, size changes to the screen, and closing the window asks the program to quit.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Window final : public RenderBackend {
  public:
    // Null with `error` set when there is no display or no GL 3.3 context.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        std::string* error);
    // True when a display is named in the environment (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayAvailable();
    ~Window() override;

    RenderBackendKind kind() const override { return RenderBackendKind::Window; }
    void MakeCurrent() override;
    void Present() override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    // Feeds the frame's events to Input and the screen. False once the window was closed.
    bool PumpEvents();
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    // Swap interval: 1 waits for the display, 0 does not.
    void SetVSync(bool on);

  private:
    Window() = default;
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_GameController* controller_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fullScreen_ = false;
    bool closed_ = false;
};

}  // namespace engine
