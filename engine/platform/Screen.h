#pragma once
// The screen the game draws on, in pixels. Headless runs keep a fixed 1280x720 unless a test
// sets another size; a window drives it from its drawable size.
namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
  public:
    static int width();
    static int height();
    // Pixels per inch; 0 when the platform does not know.
    static float dpi();

    // Set by the window (or a test); sizes below 1 pixel are taken as 1.
    static void SetSize(int width, int height);
    static void set_dpi(float dpi);
    // Counts every change of size, so that layouts know when to refresh.
    static int version();
    // The window's side (ScreenWindow.cpp). On the desktop the orientation follows the
    // aspect: landscape when at least as wide as high.
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    // Asks the window to go full screen or back; headless runs only remember it.
    static bool fullScreen();
    static void set_fullScreen(bool on);
    // The phone's screen-sleep setting; nothing sleeps on the desktop, so it is only kept.
    static int sleepTimeout();
    static void set_sleepTimeout(int value);

    // Back to the headless defaults (a new engine, a new test).
    static void Reset();
};

}  // namespace engine
