#pragma once
// The source of real time for the frame loop. Tests and headless runs use FixedStepClock.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; advanced by the frame loop through NextFrame.
    virtual double NextFrame() = 0;
    virtual double Now() const = 0;
    // Calendar time (milliseconds since the Unix epoch, UTC).
    virtual int64_t WallMillis() const = 0;
};

// Every frame lasts exactly `frameSeconds`; the calendar starts at a fixed or given moment.
class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double frameSeconds = 1.0 / 60.0, int64_t startWallMillis = -1);
    double NextFrame() override { return now_ += frameSeconds_; }
    double Now() const override { return now_; }
    int64_t WallMillis() const override {
        return startWall_ + static_cast<int64_t>(now_ * 1000.0) + wallOffset_;
    }
    void set_frameSeconds(double s) { frameSeconds_ = s; }
    double frameSeconds() const { return frameSeconds_; }
    // Moves the calendar without touching the frame time (tests of daily rewards).
    void AdvanceWall(int64_t millis) { wallOffset_ += millis; }
    void SetWall(int64_t unixMillis) {
        startWall_ = unixMillis - static_cast<int64_t>(now_ * 1000.0);
        wallOffset_ = 0;
    }

private:
    double frameSeconds_;
    double now_ = 0;
    int64_t startWall_;
    int64_t wallOffset_ = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double NextFrame() override;
    double Now() const override;
    int64_t WallMillis() const override;

private:
    std::chrono::steady_clock::time_point start_;
    double last_ = 0;
};

}  // namespace engine
