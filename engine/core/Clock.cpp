#include "engine/core/Clock.h"

namespace engine {

namespace {
int64_t SystemWallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

FixedStepClock::FixedStepClock(double frameSeconds, int64_t startWallMillis)
    : frameSeconds_(frameSeconds), startWall_(startWallMillis >= 0 ? startWallMillis : SystemWallMillis()) {}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

// The time of the current frame, as the fixed-step clock gives it: the frame loop measures a
// frame as NextFrame() minus the Now() before it.
double SystemClock::Now() const { return last_; }

double SystemClock::NextFrame() {
    return last_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::WallMillis() const { return SystemWallMillis(); }

}  // namespace engine
