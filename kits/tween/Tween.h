#pragma once
// Handles of the tween kit. A tween moves a value from where it is (when its delay ends) to an
// end value over a duration, eased; it runs from the frame it is made, in the order tweens
// were made, after LateUpdate, and is dropped when done. A handle stays safe to use after its
// tween has ended or its target is gone: it then does nothing.
//
//     kits::tween::MoveLocal(panel, {0, 100, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack)
//         .OnComplete([] { ... });
#include <functional>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenCore.h"
#include "kits/tween/TweenId.h"

namespace engine {
class Object;
}

namespace kits::tween {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Core> core) : core_(std::move(core)) {}

    Tween& SetDelay(float seconds);
    // Loops: how many times it plays (1 once, -1 endless; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // Eases by a curve over 0..1 (a curve without keys is linear).
    Tween& SetEase(const engine::AnimationCurve& curve);
    // True: runs on unscaled time, also at time scale 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(const TweenId& id);
    // A tween whose target is destroyed is dropped silently.
    Tween& SetTarget(engine::Object* target);
    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // Stops it; with `complete`, first puts it at its end and raises its completion.
    void Kill(bool complete = false);
    // To the end at once, with the completion; endless tweens ignore it.
    void Complete();
    void Pause();
    void Play();

    bool valid() const { return core_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // Not killed and not yet done.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or all with their delay; endless tweens count one loop.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;

    detail::Core* core() const { return core_.get(); }
    const std::shared_ptr<detail::Core>& shared() const { return core_; }

  protected:
    std::shared_ptr<detail::Core> core_;
};

// Tweens and callbacks placed on one timeline. A sequence owns what it holds: those no longer
// run alone. An empty sequence completes on its first update.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the end of what is there.
    Sequence& Append(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    // At a time from the start.
    Sequence& Insert(float atSeconds, const Tween& t);
    Sequence& InsertCallback(float atSeconds, std::function<void()> f);
    // At the same time as the last tween appended or inserted.
    Sequence& Join(const Tween& t);

  private:
    detail::SequenceCore* seq() const;
    bool Accept(const Tween& t) const;
};

}  // namespace kits::tween
