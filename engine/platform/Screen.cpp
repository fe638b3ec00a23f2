/*
 * Keeps the size and density in one shared record and raises version when the size really changes,
 * so a layout can compare numbers to see whether it is stale.
 */
#include "engine/platform/Screen.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    int version = 0;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}

// Clamping comes before the comparison, so 0x0 on a 1x1 screen is no change.
void Screen::SetSize(int width, int height) {
    auto& s = S();
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}

void Screen::set_dpi(float dpi) {
    S().dpi = dpi < 0 ? 0 : dpi;
}
int Screen::version() {
    return S().version;
}

void Screen::Reset() {
    // The count goes on instead of restarting, so a version remembered just before the reset no
    // longer matches.
    int v = S().version;
    S() = ScreenState();
    S().version = v + 1;
}

}  // namespace engine
