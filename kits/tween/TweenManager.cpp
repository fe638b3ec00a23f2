/*
 * Keeps the list of running tweens, advances it once per frame and answers searches by id or
 * target. Register adds a tween to the list, Update moves its clock and calls Goto, and dead
 * entries are swept out after the pass. Tweens placed in a sequence leave the list, since the
 * sequence runs them.
 */
#include "kits/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace kits::tween {

TweenManager* TweenManager::Get() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->GetOrAddSystem<TweenManager>(engine::kOrderTweens) : nullptr;
}

namespace detail {
void Register(const std::shared_ptr<Core>& core) {
    if (TweenManager* m = TweenManager::Get())
        m->Add(core);
    else
        core->killed = true;  // no engine: nothing would ever run it
}
}  // namespace detail

void TweenManager::Add(std::shared_ptr<detail::Core> core) {
    core->order = nextOrder_++;
    tweens_.push_back(std::move(core));
}

void TweenManager::AfterLateUpdate() {
    Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void TweenManager::Update(float dt, float udt) {
    // The count is taken first, so tweens appended by callbacks are not run in this pass.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // A copy, not a reference: a callback that makes a tween can grow the vector and move its
        // elements, while the copy keeps this one alive.
        std::shared_ptr<detail::Core> c = tweens_[i];
        if (c->killed || c->nested) continue;
        if (c->TargetDead()) {
            c->killed = true;
            continue;
        }
        if (c->paused) continue;
        c->elapsed += c->unscaled ? udt : dt;
        c->Goto(c->elapsed);
        // Killing after completion raises onKill after onComplete and marks the tween for the
        // sweep.
        if (c->completed && !c->killed) c->Kill();
    }
    // Sweeping waits until the loop is over so that indexes stay valid; remove_if keeps the order
    // of the rest.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<detail::Core>& c) {
                                     return c->killed || c->nested;
                                 }),
                  tweens_.end());
}

bool TweenManager::Matches(const detail::Core& c, const TweenId& key) {
    // Without this test an empty key would equal the empty id of every tween that was given none.
    if (key.empty()) return false;
    if (c.id == key) return true;
    // A target matches by the instance id it had, also once it is gone.
    return key.kind() == TweenId::Kind::Object && c.hasTarget && c.targetInstance == key.number();
}

namespace {
// Kills the top-level tweens that `pick` chooses. Runs over a copy: the callbacks may make or
// kill tweens.
template <class Pick>
int KillWhere(std::vector<std::shared_ptr<detail::Core>> list, bool complete, Pick pick) {
    int count = 0;
    for (auto& c : list) {
        // Tested at each step, because the callbacks of an earlier tween may have killed this one.
        if (c->killed || c->nested || !pick(*c)) continue;
        if (complete) c->CompleteNow();
        // Needed even after CompleteNow, which leaves endless and busy tweens running; for one it
        // has already killed, this does nothing more.
        c->Kill();
        ++count;
    }
    return count;
}
}  // namespace

int TweenManager::Kill(const TweenId& key, bool complete) {
    return KillWhere(tweens_, complete, [&](const detail::Core& c) { return Matches(c, key); });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(tweens_, complete, [](const detail::Core&) { return true; });
}

int TweenManager::Complete(const TweenId& key) {
    int count = 0;
    auto list = tweens_;
    for (auto& c : list) {
        // Endless tweens have no end to go to, so they are neither changed nor counted.
        if (c->killed || c->nested || !Matches(*c, key) || c->loops < 0) continue;
        c->CompleteNow();
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const TweenId& key) const {
    // Paused tweens do not count here, though ActiveCount includes them; one still waiting out its
    // delay counts in both.
    for (auto& c : tweens_)
        if (!c->killed && !c->nested && !c->completed && !c->paused && Matches(*c, key))
            return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& c : tweens_)
        if (!c->killed && !c->nested) ++n;
    return n;
}

}  // namespace kits::tween
