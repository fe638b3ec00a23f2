#pragma once
// Inside the tween kit: the state a tween handle points at. A tween is a function of its
// elapsed time: Goto(t) puts the target where time t says and raises the callbacks that t
// has passed, so top-level tweens and the children of sequences run the same way.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenId.h"

namespace kits::tween {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace detail {

struct Core {
    virtual ~Core() = default;

    // Options.
    float duration = 0;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = NAN;
    float period = 0;
    std::optional<engine::AnimationCurve> curve;
    bool unscaled = false;
    bool relative = false;
    TweenId id;
    engine::Ref<engine::Object> target;
    bool hasTarget = false;
    int64_t targetInstance = 0;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    uint64_t order = 0;
    double elapsed = 0;
    int lastLoop = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // a child of a sequence, run by it
    bool busy = false;    // inside Goto

    void SetTarget(engine::Object* o);
    bool TargetDead() const { return hasTarget && !target; }
    // Delay plus every loop; endless tweens count one loop.
    double FullDuration() const;
    float Eased(float p) const;
    // Eased progress of loop `loop` at raw progress p; odd Yoyo loops run backwards.
    float EasedAt(int loop, float p) const;
    // Runs the tween to `t` seconds after its creation (its delay included).
    void Goto(double t);
    // Completes at once (not endless tweens), then kills.
    void CompleteNow();
    void Kill();
    void Call(const std::function<void()>& f);

    // Reads the start value once the delay is over; false when the target is gone.
    virtual bool Startup() { return true; }
    // Shows loop `loop` at raw progress p (0..1).
    virtual void Apply(int loop, float p) {
        (void)loop;
        (void)p;
    }
    // Back to the start value, for a sequence that starts a loop again.
    virtual void Rewind() {}
    virtual double LoopDuration() const { return duration; }
};

// Values with + - and scaling: float, vectors, colours.
template <class T>
struct ValueCore : Core {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};
    T start{};
    T change{};
    bool snapping = false;
    std::function<T(const T&)> snap;

    bool Startup() override {
        if (TargetDead()) return false;
        start = getter();
        change = relative ? endValue : endValue - start;
        return true;
    }
    void Apply(int loop, float p) override {
        if (TargetDead()) return;
        const float e = EasedAt(loop, p);
        T base = start;
        if (loopType == LoopType::Incremental) base = start + change * static_cast<float>(loop);
        T v = base + change * e;
        if (snapping && snap) v = snap(v);
        setter(v);
    }
    void Rewind() override {
        if (started && !TargetDead()) setter(start);
    }
};

struct SequenceCore : Core {
    struct Item {
        std::shared_ptr<Core> tween;
        std::function<void()> callback;
        double at = 0;
    };
    std::vector<Item> items;
    double length = 0;
    double lastPlaced = 0;
    double prevLocal = -1;
    int prevLoop = 0;

    double LoopDuration() const override { return length; }
    void Apply(int loop, float p) override;
    void Rewind() override;
};

// Sets up a new tween with the kit (start order, lazy system).
void Register(const std::shared_ptr<Core>& core);

}  // namespace detail
}  // namespace kits::tween
