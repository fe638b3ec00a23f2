/*
 * Turns elapsed time into values and callbacks for single tweens and for sequences. Goto takes the
 * time since creation, drops the delay, splits the rest into a loop and a progress, then hands
 * both to the virtual Apply. A sequence's Apply calls Goto on its children, so one path serves
 * both levels. Callbacks may kill the tween they belong to, so the killed flag is read again after
 * each one.
 */
#include "kits/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"

namespace kits::tween {

TweenId::TweenId(const engine::Object* o) {
    if (!o) return;
    kind_ = Kind::Object;
    number_ = o->GetInstanceID();
}

namespace detail {

void Core::SetTarget(engine::Object* o) {
    target = o;
    hasTarget = o != nullptr;
    targetInstance = o ? o->GetInstanceID() : 0;
}

double Core::FullDuration() const {
    // Delay 0.5 with three loops of 2 seconds gives 6.5; an endless tween with the same times
    // gives 2.5.
    const int n = loops < 0 ? 1 : loops;
    return delay + LoopDuration() * n;
}

float Core::Eased(float p) const {
    if (curve) {
        // A curve without keys eases linearly.
        if (curve->length() == 0) return p;
        return curve->Evaluate(p);
    }
    return Evaluate(ease, p, overshoot, period);
}

float Core::EasedAt(int loop, float p) const {
    // Loop 1 at p 0.25 is eased at 0.75, so the way back retraces the same curve.
    const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
    return Eased(back ? 1 - p : p);
}

void Core::Call(const std::function<void()>& f) {
    if (f) engine::SafeCall(target.get(), "tween callback", f);
}

void Core::Goto(double t) {
    // The busy flag stops a callback from running its own tween again from inside Goto.
    if (killed || busy) return;
    if (TargetDead()) {
        killed = true;  // the target went: dropped without a word
        return;
    }
    if (t < delay) return;
    busy = true;
    // Clears busy on every way out, including the early returns after a kill.
    struct Unbusy {
        bool& b;
        ~Unbusy() { b = false; }
    } unbusy{busy};
    if (!started) {
        if (!Startup()) {
            killed = true;
            return;
        }
        started = true;
        Call(onStart);
        if (killed) return;
    }
    const double d = LoopDuration();
    const double local = t - delay;
    int loop;
    double p;
    bool done = false;
    // A loop without length has no progress to divide by, so it shows its end at once; an endless
    // one does so on each call and is never done.
    if (d <= 0) {
        loop = loops < 0 ? 0 : std::max(0, loops - 1);
        p = 1;
        done = loops >= 0;
    } else {
        // With d 2 and three loops, local 5 gives loop 2 at p 0.5, and local 6 gives n 3, which is
        // held at loop 2, p 1, done.
        const double n = std::floor(local / d);
        if (loops >= 0 && n >= loops) {
            loop = std::max(0, loops - 1);
            p = 1;
            done = true;
        } else {
            loop = static_cast<int>(std::min(n, 1e9));
            p = (local - n * d) / d;
        }
    }
    // Time can run backwards inside a Yoyo sequence; the count then follows without raising
    // callbacks.
    if (loop < lastLoop) lastLoop = loop;
    // A long frame over many short loops reports the last few only.
    if (loop - lastLoop > 64) lastLoop = loop - 64;
    // Reports loops that ended before the current one. The last loop is reported below on
    // completion: three loops give two calls here and one there.
    while (lastLoop < loop) {
        ++lastLoop;
        Call(onStepComplete);
        if (killed) return;
    }
    Apply(loop, static_cast<float>(p));
    if (killed) return;
    Call(onUpdate);
    if (killed) return;
    // A sequence keeps calling Goto after a child's end, so the flag holds completion to one
    // report until time moves back inside.
    if (done && !completed) {
        completed = true;
        Call(onStepComplete);
        if (killed) return;
        Call(onComplete);
    } else if (!done) {
        completed = false;
    }
}

void Core::CompleteNow() {
    if (killed || busy || loops < 0) return;
    elapsed = FullDuration();
    Goto(elapsed);
    Kill();
}

void Core::Kill() {
    if (killed && !onKill) return;
    killed = true;
    // Moved out before the call, so a callback that kills the tween again does not raise it twice.
    auto f = std::move(onKill);
    onKill = nullptr;
    Call(f);
}

void SequenceCore::Rewind() {
    // Backwards, so when several children drive the same value, the start of the earliest is
    // written last and stays.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto& tw = it->tween) {
            tw->Rewind();
            tw->completed = false;
            tw->lastLoop = 0;
        }
    // Below zero, so that callbacks placed at 0 count as not yet passed in the new loop.
    prevLocal = -1;
}

void SequenceCore::Apply(int loop, float p) {
    const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
    // Length 4, Yoyo loop 1 at p 0.25 gives local 3.
    const double local = (back ? 1 - p : p) * length;
    if (loop != prevLoop && loopType != LoopType::Yoyo) Rewind();
    prevLoop = loop;
    const bool forward = local >= prevLocal;
    auto step = [&](Item& item) {
        if (killed) return;
        if (item.tween) {
            const double ct = local - item.at;
            // A child not yet reached is left alone, so its start value is not read early; one
            // already started is run at 0 when time moves back before it.
            if (ct < 0 && !item.tween->started) return;
            item.tween->Goto(std::max(ct, 0.0));
        } else if (item.callback && forward && item.at > prevLocal && item.at <= local) {
            // The range excludes prevLocal and includes local: a callback at 1.0 runs on the step
            // from 0.9 to 1.1 and not on the next one.
            Call(item.callback);
        }
    };
    if (forward)
        for (auto& item : items)
            step(item);
    else
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            step(*it);
    prevLocal = local;
}

}  // namespace detail
}  // namespace kits::tween
