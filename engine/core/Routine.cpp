/*
 * Turns what a routine awaits into a wait record in its promise, which the scheduler checks until
 * the routine is due. The overloads set the kind through Wait, then add a time, condition or id.
 * An awaiter marked ready lets the routine run on without suspending. A child routine goes to the
 * scheduler instead, which writes the parent's record.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

using P = Routine::promise_type;

namespace {
// Clears the whole record first, so no condition from an earlier wait survives. Callers must
// therefore fill in their own fields after this call.
P::Awaiter Wait(P* p, detail::WaitKind kind) {
    p->wait = {};
    p->wait.kind = kind;
    p->wait.frame = Engine::Get().timeState().frameCount;
    return {p, false};
}
}  // namespace

void P::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string("routine: ") + e.what());
    } catch (...) {
        Debug::LogException("routine: unknown exception");
    }
}

P::Awaiter P::await_transform(std::nullptr_t) { return Wait(this, detail::WaitKind::NextFrame); }
P::Awaiter P::await_transform(NextFrame) { return Wait(this, detail::WaitKind::NextFrame); }
P::Awaiter P::await_transform(WaitForEndOfFrame) { return Wait(this, detail::WaitKind::EndOfFrame); }
P::Awaiter P::await_transform(WaitForFixedUpdate) { return Wait(this, detail::WaitKind::FixedUpdate); }

P::Awaiter P::await_transform(WaitForSeconds w) {
    auto a = Wait(this, detail::WaitKind::ScaledTime);
    wait.until = Engine::Get().timeState().time + w.seconds;
    return a;
}

P::Awaiter P::await_transform(WaitForSecondsRealtime w) {
    auto a = Wait(this, detail::WaitKind::RealTime);
    wait.until = Engine::Get().timeState().realtime + w.seconds;
    return a;
}

P::Awaiter P::await_transform(WaitUntil w) {
    auto a = Wait(this, detail::WaitKind::Until);
    wait.predicate = std::move(w.predicate);
    return a;
}

P::Awaiter P::await_transform(WaitWhile w) {
    auto a = Wait(this, detail::WaitKind::Until);
    wait.predicate = std::move(w.predicate);
    wait.whileMode = true;
    return a;
}

// Started in frame 100, the wait is recorded as frame 99, so the scheduler's test frameCount >
// frame already holds in frame 100.
P::Awaiter P::await_transform(std::shared_ptr<YieldInstruction> op) {
    if (!op || !op->keepWaiting()) return {this, true};
    auto a = Wait(this, detail::WaitKind::Until);
    wait.instruction = std::move(op);
    // An operation that is already under way may finish within this frame.
    wait.frame -= 1;
    return a;
}

P::Awaiter P::await_transform(Coroutine c) {
    if (!c.IsRunning()) return {this, true};
    auto a = Wait(this, detail::WaitKind::Routine);
    wait.routine = c.id();
    return a;
}

P::ChildAwaiter P::await_transform(Routine&& child) { return {this, child.Release()}; }

// Returning false resumes the caller at once, as for an empty Routine or a child that ended before
// its first wait.
bool P::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (!child) return false;
    return Engine::Get().routines().StartChild(promise->entry, child);
}

}  // namespace engine
