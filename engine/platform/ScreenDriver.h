#pragma once
// The window's side of the screen: the window reports its drawable size, density and
// full-screen state here, and a full-screen request from the game goes back to the window.
#include <functional>

namespace engine {

class ScreenDriver {
  public:
    static void SetFromWindow(int width, int height, float dpi, bool fullScreen);
    // What the window said last (0 before any window).
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    // The window that answers full-screen requests; empty when there is none (headless).
    static void SetFullScreenHandler(std::function<void(bool)> handler);
    static void RequestFullScreen(bool on);
    static bool hasWindow();
};

}  // namespace engine
