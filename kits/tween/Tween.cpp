/*
 * Implements the handle through which callers configure and control a tween, and the sequence that
 * places tweens and callbacks on a timeline. State lives in the shared core, and setters return
 * the handle for chaining; on an empty handle they do nothing. A sequence can be added to only
 * until it starts, and it tracks its length and the start of the last tween placed.
 */
#include "kits/tween/Tween.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace kits::tween {

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has started; negative delays become 0.
    if (core_ && !core_->started) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    // Zero becomes one pass, and anything below -1 becomes -1.
    core_->loops = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // Drops a curve set earlier, so it doesn't linger beside the newly named ease.
        core_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
        SetEase(ease);
        core_->overshoot = overshootOrAmplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
    if (core_) core_->curve = curve;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Fixed at the start because cores may use the flag just once: RotateCore reads it in Startup
    // to work out its change.
    if (core_ && !core_->started) core_->relative = relative;
    return *this;
}

Tween& Tween::SetId(const TweenId& id) {
    if (core_) core_->id = id;
    return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (core_) core_->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (core_) core_->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (core_) core_->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (core_) core_->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (core_) core_->onKill = std::move(f);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->killed) return;
    // Completion has to come before the kill; a tween already killed returns above and is not
    // completed.
    if (complete) core_->CompleteNow();
    core_->Kill();
}

void Tween::Complete() {
    if (core_) core_->CompleteNow();
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}
void Tween::Play() {
    if (core_) core_->paused = false;
}

bool Tween::IsActive() const {
    // A paused tween still counts as active, though not as playing.
    return core_ && !core_->killed && !core_->completed;
}
bool Tween::IsPlaying() const {
    return IsActive() && !core_->paused;
}
bool Tween::IsComplete() const {
    return core_ && core_->completed;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->LoopDuration());
}

float Tween::Elapsed() const {
    return core_ ? static_cast<float>(core_->elapsed) : 0.0f;
}
int Tween::CompletedLoops() const {
    if (!core_) return 0;
    // A loop count of -1 would make no sense as a result, so a completed tween reports at least 1.
    return core_->completed ? std::max(1, core_->loops) : core_->lastLoop;
}

// ---------------------------------------------------------------- sequences

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore* Sequence::seq() const {
    // The cast is unchecked and relies on the constructor taking a SequenceCore. It gives null for
    // an empty handle, so callers test core_ first.
    return static_cast<detail::SequenceCore*>(core_.get());
}

// Gatekeeper for Insert, and through it for Append and Join. Empty or killed tweens and the
// sequence itself are refused silently; a late addition or a tween already running or nested also
// logs a warning.
bool Sequence::Accept(const Tween& t) const {
    if (!core_ || core_->started) {
        if (core_)
            engine::Debug::LogWarning("Tween sequence: nothing can be added once it has started");
        return false;
    }
    detail::Core* c = t.core();
    if (!c || c->killed || c == core_.get()) return false;
    if (c->nested || c->started) {
        engine::Debug::LogWarning(
            "Tween sequence: a tween that runs already or sits in a sequence can't be added");
        return false;
    }
    return true;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    if (!Accept(t)) return *this;
    auto c = t.shared();
    // Marks the tween as taken, so Accept refuses it from now on.
    c->nested = true;
    at = std::max(0.0f, at);
    seq()->items.push_back({c, nullptr, at});
    // The duration is read at this moment, so set t's loops before adding it. Inserting 1 second
    // at 1.5 into a length of 2 gives 2.5.
    seq()->length = std::max(seq()->length, at + c->FullDuration());
    seq()->lastPlaced = at;
    return *this;
}

Sequence& Sequence::Append(const Tween& t) {
    // Needed although Insert checks too, because seq()->length is read first.
    if (!core_) return *this;
    return Insert(static_cast<float>(seq()->length), t);
}

// Starts t together with the last placed tween: after appending 1 and 2 seconds, a joined tween
// starts at 1.
Sequence& Sequence::Join(const Tween& t) {
    if (!core_) return *this;
    return Insert(static_cast<float>(seq()->lastPlaced), t);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves only the end, so a Join after an interval still lines up with the last tween, not with
    // the gap.
    if (core_ && !core_->started) seq()->length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (!core_) return *this;
    return InsertCallback(static_cast<float>(seq()->length), std::move(f));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
    if (!core_ || core_->started) return *this;
    at = std::max(0.0f, at);
    // A callback item carries no core. It leaves lastPlaced alone, and the length grows if needed
    // to reach it.
    seq()->items.push_back({nullptr, std::move(f), at});
    seq()->length = std::max(seq()->length, static_cast<double>(at));
    return *this;
}

}  // namespace kits::tween
