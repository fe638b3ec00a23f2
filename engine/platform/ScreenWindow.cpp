// The window's side of Screen: orientation from the aspect, the full-screen switch and the
// kept sleep setting.
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenDriver.h"

namespace engine {

namespace {
struct WindowSide {
    bool fullScreen = false;
    int sleepTimeout = -2;  // the original's SystemSetting
};
WindowSide& W() {
    static WindowSide w;
    return w;
}
}  // namespace

ScreenOrientation Screen::orientation() {
    return width() >= height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// The desktop cannot turn; the window's shape decides.
void Screen::set_orientation(ScreenOrientation o) {
    (void)o;
}

bool Screen::fullScreen() {
    return ScreenDriver::hasWindow() ? ScreenDriver::fullScreen() : W().fullScreen;
}

void Screen::set_fullScreen(bool on) {
    W().fullScreen = on;
    ScreenDriver::RequestFullScreen(on);
}

int Screen::sleepTimeout() {
    return W().sleepTimeout;
}
void Screen::set_sleepTimeout(int value) {
    W().sleepTimeout = value;
}

}  // namespace engine
