/*
 * Builds tweens that have no component behind them and forwards searches to the running engine's
 * manager. Each maker fills in a core, registers it and returns a handle sharing it, so options
 * can still be chained before the first update. Without an engine the core is killed at
 * registration and the control functions return 0 or false.
 */
#include "kits/tween/Tweens.h"

#include "kits/tween/TweenManager.h"

namespace kits::tween {

namespace {
// The getter is only stored here; Startup calls it once the delay is over, so the tween starts
// from the value of that moment.
template <class T, class G, class S>
Tween MakeValue(G getter, S setter, T end, float duration) {
    auto c = std::make_shared<detail::ValueCore<T>>();
    c->getter = std::move(getter);
    c->setter = [s = std::move(setter)](const T& v) { s(v); };
    c->endValue = end;
    // A negative duration becomes 0, which puts the value at its end on the first run after the
    // delay.
    c->duration = duration < 0 ? 0 : duration;
    detail::Register(c);
    return Tween(c);
}
}  // namespace

Tween To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValue<float>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<engine::Vector2()> g, std::function<void(engine::Vector2)> s,
         engine::Vector2 end, float duration) {
    return MakeValue<engine::Vector2>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<engine::Vector3()> g, std::function<void(engine::Vector3)> s,
         engine::Vector3 end, float duration) {
    return MakeValue<engine::Vector3>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<engine::Color()> g, std::function<void(engine::Color)> s, engine::Color end,
         float duration) {
    return MakeValue<engine::Color>(std::move(g), std::move(s), end, duration);
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale,
                  engine::Object* owner) {
    // A plain core has duration 0 and shows nothing, so its first run past the delay completes it:
    // with delay 2, the callback comes in the first update where elapsed reaches 2.
    auto c = std::make_shared<detail::Core>();
    c->delay = delay < 0 ? 0 : delay;
    c->unscaled = ignoreTimeScale;
    c->onComplete = std::move(callback);
    // Set only when given, since a core that has a target is dropped once that target dies.
    if (owner) c->SetTarget(owner);
    detail::Register(c);
    return Tween(c);
}

Sequence NewSequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    c->ease = Ease::Linear;
    detail::Register(c);
    return Sequence(c);
}

int Kill(const TweenId& key, bool complete) {
    // Get returns null when no engine is running, and then there is nothing to kill.
    TweenManager* m = TweenManager::Get();
    return m ? m->Kill(key, complete) : 0;
}
int KillAll(bool complete) {
    TweenManager* m = TweenManager::Get();
    return m ? m->KillAll(complete) : 0;
}
int Complete(const TweenId& key) {
    TweenManager* m = TweenManager::Get();
    return m ? m->Complete(key) : 0;
}
bool IsTweening(const TweenId& key) {
    TweenManager* m = TweenManager::Get();
    return m && m->IsTweening(key);
}
int TotalActiveTweens() {
    TweenManager* m = TweenManager::Get();
    return m ? m->ActiveCount() : 0;
}

}  // namespace kits::tween
