/*
 * Owns the started coroutines and resumes them when their waits are over. Start and StartChild add
 * an entry and run it at once to its first wait; after that, Resume asks Due about the entries in
 * each pass and runs those that are ready. Ended routines leave byId_ immediately, but their
 * entries stay in entries_ until Compact, so pointers held during a pass remain valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SafeCall.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (!e->finished && e->handle) e->handle.destroy();
}

// Entries are allocated one by one, so the returned reference stays good when entries_ grows while
// the routine runs.
RoutineScheduler::Entry& RoutineScheduler::Add(MonoBehaviour* owner, Handle h, std::string name, uint64_t parent) {
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->id = nextId_++;
    e->owner = owner;
    e->handle = h;
    e->name = std::move(name);
    e->parent = parent;
    h.promise().entry = e->id;
    entries_.push_back(std::move(entry));
    byId_[e->id] = e;
    return *e;
}

Coroutine RoutineScheduler::Start(MonoBehaviour* owner, Routine routine, std::string name, uint64_t parent) {
    Handle h = routine.Release();
    if (!h) return {};
    Entry& e = Add(owner, h, std::move(name), parent);
    Coroutine c(e.id);
    Run(e);
    return c;
}

bool RoutineScheduler::StartChild(uint64_t parent, Handle child) {
    // The entry, not an iterator: adding the child to the map may rehash it.
    auto it = byId_.find(parent);
    Entry* waiting = it != byId_.end() ? it->second : nullptr;
    MonoBehaviour* owner = waiting ? waiting->owner.get() : nullptr;
    Entry& e = Add(owner, child, {}, parent);
    uint64_t id = e.id;
    // With no live owner the child is dropped without running, and false lets the caller continue.
    if (!owner) {
        Finish(e);
        return false;
    }
    Run(e);
    if (!IsRunning(id)) return false;
    // The parent is still inside its co_await here. A stop requested meanwhile is only noted by
    // Finish, so its handle and promise are still there to write to.
    if (waiting) {
        auto& w = waiting->handle.promise().wait;
        w = {};
        w.kind = detail::WaitKind::Routine;
        w.routine = id;
    }
    return true;
}

void RoutineScheduler::Run(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopRequested || e.handle.promise().failed) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.finished) return;
    // A coroutine cannot be destroyed while it is executing, for example when it stops itself. The
    // request is noted, and Run finishes the entry once resume returns.
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    e.finished = true;
    byId_.erase(e.id);
    if (e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
    // Routines this one was waiting on go with it.
    std::vector<uint64_t> children;
    for (auto& [id, other] : byId_)
        if (other->parent == e.id) children.push_back(id);
    // Ids are collected first because Stop erases from byId_, which would upset the loop above.
    for (uint64_t id : children) Stop(id);
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    Finish(*it->second);
}

void RoutineScheduler::StopAll(const MonoBehaviour* owner) { StopWhere(owner, nullptr); }

void RoutineScheduler::StopByName(const MonoBehaviour* owner, std::string_view name) {
    StopWhere(owner, &name);
}

void RoutineScheduler::StopWhere(const MonoBehaviour* owner, const std::string_view* name) {
    std::vector<uint64_t> ids;
    for (auto& e : entries_)
        if (!e->finished && e->owner.get() == owner && (!name || e->name == *name)) ids.push_back(e->id);
    for (uint64_t id : ids) Stop(id);
}

// A frame wait is never due in the frame it began. WaitForSeconds(0.5f) begun in frame 10 at time
// 2.0 is due from frame 11 on, once time reaches 2.5.
bool RoutineScheduler::Due(Entry& e, Pass pass) {
    auto& w = e.handle.promise().wait;
    const auto& t = Engine::Get().timeState();
    using K = detail::WaitKind;
    switch (pass) {
        case Pass::EndOfFrame: return w.kind == K::EndOfFrame;
        case Pass::FixedUpdate: return w.kind == K::FixedUpdate;
        case Pass::Frame: break;
    }
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return t.frameCount > w.frame;
        case K::ScaledTime: return t.frameCount > w.frame && t.time >= w.until;
        case K::RealTime: return t.frameCount > w.frame && t.realtime >= w.until;
        case K::Until: {
            if (t.frameCount <= w.frame) return false;
            bool result = false;
            bool ok = SafeCall(e.owner.get(), "routine wait condition", [&] {
                if (w.instruction)
                    result = !w.instruction->keepWaiting();
                else
                    result = w.predicate ? (w.whileMode ? !w.predicate() : w.predicate()) : true;
            });
            // A condition that could not be evaluated ends the routine, as it would otherwise be
            // tried again every frame.
            if (!ok) {
                Finish(e);
                return false;
            }
            return result;
        }
        case K::Routine: return !IsRunning(w.routine);
        case K::EndOfFrame:
        case K::FixedUpdate: return false;
    }
    return false;
}

void RoutineScheduler::Resume(Pass pass) {
    ++passDepth_;
    // The count is fixed up front, so routines started during this pass are not visited until the
    // next. Indexing is used because entries_ may reallocate meanwhile.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (e->finished || e->running) continue;
        if (!e->owner) {
            Finish(*e);
            continue;
        }
        // Due can itself end the routine, so finished is checked again before running it.
        if (Due(*e, pass) && !e->finished) Run(*e);
    }
    --passDepth_;
    // Removal waits for the outermost pass, since erasing inside a nested one would shift the
    // indexes of the loops around it.
    if (passDepth_ == 0 && pass == Pass::Frame) Compact();
}

void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->finished; }),
                   entries_.end());
}

}  // namespace engine
