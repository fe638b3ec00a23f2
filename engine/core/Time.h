#pragma once
// Game time. One clock drives all of it: in a window the wall clock, headless a fixed frame
// time (1/60 s unless told otherwise) so that every run is repeatable.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame; fixedDeltaTime inside FixedUpdate; 0 at scale 0.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    // Longest frame step that counts (longer frames are cut to it).
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float seconds);
    // Scaled seconds since start; inside FixedUpdate the time of the step.
    static float time();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeScale();
    // The game's time owner is the only caller (TimeManager); negative values are refused.
    static void set_timeScale(float scale);
    static bool inFixedTimeStep();
    static float smoothDeltaTime();
};

// A point in calendar time, for daily rewards and file names.
struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfYear = 1;  // 1..366
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
    int64_t unixMillis = 0;

    static DateTime UtcNow();
    // Local calendar of the machine's time zone.
    static DateTime Now();
    static DateTime FromUnixMillis(int64_t ms, bool local);
    // Seconds since midnight.
    double TimeOfDaySeconds() const { return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0; }
};

}  // namespace engine
