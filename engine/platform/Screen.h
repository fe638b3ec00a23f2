#pragma once
// The screen the game draws on, in pixels. Headless runs keep a fixed 1280x720 unless a test
// sets another size; a window drives it from its drawable size.
namespace engine {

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
    // Back to the headless defaults (a new engine, a new test).
    static void Reset();
};

}  // namespace engine
