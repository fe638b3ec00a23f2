/*
 * Stores the window's last report and passes its size and density on to Screen; full-screen
 * requests go the other way, through the handler.
 */
#include "engine/platform/ScreenDriver.h"

#include "engine/platform/Screen.h"

namespace engine {

namespace {
struct State {
    int width = 0, height = 0;
    float dpi = 96.0f;
    bool fullScreen = false;
    std::function<void(bool)> handler;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// The values are kept here as given, while Screen raises sizes below 1. The full-screen state is
// not pushed, since Screen reads it back from here.
void ScreenDriver::SetFromWindow(int width, int height, float dpi, bool fullScreen) {
    S().width = width;
    S().height = height;
    S().dpi = dpi;
    S().fullScreen = fullScreen;
    Screen::SetSize(width, height);
    Screen::set_dpi(dpi);
}

int ScreenDriver::width() {
    return S().width;
}
int ScreenDriver::height() {
    return S().height;
}
float ScreenDriver::dpi() {
    return S().dpi;
}
bool ScreenDriver::fullScreen() {
    return S().fullScreen;
}
void ScreenDriver::SetFullScreenHandler(std::function<void(bool)> handler) {
    S().handler = std::move(handler);
}

// A window counts as present while a handler is set; a size report alone does not make one.
bool ScreenDriver::hasWindow() {
    return static_cast<bool>(S().handler);
}

void ScreenDriver::RequestFullScreen(bool on) {
    if (S().handler) S().handler(on);
}

}  // namespace engine
