/*
 * Answers the static Time queries from the TimeState of the current Engine and turns millisecond
 * timestamps into calendar fields. Time getters look the engine up on each call and return a fixed
 * fallback when there is none; setters then change nothing. While a fixed step runs, deltaTime,
 * time and timeAsDouble switch to the fixed-step values, so the same game code works in both kinds
 * of update.
 */
#include "engine/core/Time.h"

#include <ctime>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Null while no engine is current, so callers test the result before using it.
Engine::TimeState* T() {
    Engine* e = Engine::Current();
    return e ? &e->timeState() : nullptr;
}
}  // namespace

float Time::deltaTime() {
    auto* t = T();
    if (!t) return 0;
    if (t->inFixedStep) return t->timeScale > 0 ? t->fixedDeltaTime : 0.0f;
    return t->deltaTime;
}
float Time::unscaledDeltaTime() { auto* t = T(); return t ? t->unscaledDeltaTime : 0; }
float Time::fixedDeltaTime() { auto* t = T(); return t ? t->fixedDeltaTime : 0.02f; }
void Time::set_fixedDeltaTime(float s) {
    if (s <= 0) {
        Debug::LogError("Time.fixedDeltaTime must be above 0");
        return;
    }
    if (auto* t = T()) t->fixedDeltaTime = s;
}
float Time::fixedUnscaledDeltaTime() {
    auto* t = T();
    // Real seconds covered by one step: a step of 0.02 at scale 0.5 gives 0.04. At scale 0 the
    // plain step is returned, which avoids a division by zero.
    return t ? (t->timeScale > 0 ? t->fixedDeltaTime / t->timeScale : t->fixedDeltaTime) : 0.02f;
}
float Time::maximumDeltaTime() { auto* t = T(); return t ? t->maximumDeltaTime : 1.0f / 3.0f; }
// Zero, negative and NaN values are ignored without a log.
void Time::set_maximumDeltaTime(float s) { if (auto* t = T(); t && s > 0) t->maximumDeltaTime = s; }
float Time::time() {
    auto* t = T();
    if (!t) return 0;
    return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}
double Time::timeAsDouble() { auto* t = T(); return t ? (t->inFixedStep ? t->fixedTime : t->time) : 0; }
float Time::fixedTime() { auto* t = T(); return t ? static_cast<float>(t->fixedTime) : 0; }
float Time::unscaledTime() { auto* t = T(); return t ? static_cast<float>(t->unscaledTime) : 0; }
double Time::unscaledTimeAsDouble() { auto* t = T(); return t ? t->unscaledTime : 0; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    Engine* e = Engine::Current();
    return e ? e->clock().Now() : 0;
}
int Time::frameCount() { auto* t = T(); return t ? t->frameCount : 0; }
float Time::timeScale() { auto* t = T(); return t ? t->timeScale : 1.0f; }
void Time::set_timeScale(float scale) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative values.
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time.timeScale is out of range. It needs to be 0 or more");
        return;
    }
    if (auto* t = T()) t->timeScale = scale;
}
bool Time::inFixedTimeStep() { auto* t = T(); return t && t->inFixedStep; }
float Time::smoothDeltaTime() { auto* t = T(); return t ? t->smoothDeltaTime : 0; }

DateTime DateTime::FromUnixMillis(int64_t ms, bool local) {
    DateTime d;
    d.unixMillis = ms;
    // Integer division truncates towards zero, so times before 1970 are shifted to round down: -1
    // ms becomes second -1, not 0.
    std::time_t secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm tm{};
    if (local)
        localtime_r(&secs, &tm);
    else
        gmtime_r(&secs, &tm);
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    // Matches the rounding above and stays within 0..999: for -1 ms the remainder -1 becomes 999.
    d.millisecond = static_cast<int>(((ms % 1000) + 1000) % 1000);
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    return d;
}

namespace {
// Prefers the engine's clock, so dates follow the same source as game time; the system clock
// serves only when no engine is current.
int64_t WallNow() {
    Engine* e = Engine::Current();
    if (e) return e->clock().WallMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

DateTime DateTime::UtcNow() { return FromUnixMillis(WallNow(), false); }
DateTime DateTime::Now() { return FromUnixMillis(WallNow(), true); }

}  // namespace engine
