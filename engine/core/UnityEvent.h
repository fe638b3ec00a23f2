#pragma once
// Events with listeners, as interface controls and designer-wired components use them.
// Listeners come in two kinds: stored ones, set in scene data as (target, method name,
// argument), which reach the target's method table; and ones added in code. Invoke calls the
// stored ones first, then the others, each in the order added; a listener that throws is
// logged and the rest still run.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"

namespace engine {

// How a stored listener gets its argument.
enum class PersistentArgMode { EventDefined, Void, Object, Int, Float, String, Bool };

struct PersistentCall {
    Ref<Object> target;
    std::string method;
    PersistentArgMode mode = PersistentArgMode::EventDefined;
    std::any argument;  // for the fixed-argument modes
};

namespace detail {
void InvokePersistent(const PersistentCall& call, const std::any& eventArg);
}

template <class... Args>
class UnityEvent {
    static_assert(sizeof...(Args) <= 1, "events pass at most one argument");

public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener l) {
        listeners_.push_back({nextId_, std::move(l)});
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        std::any arg;
        if constexpr (sizeof...(Args) == 1) arg = MakeArg(args...);
        auto persistent = persistent_;
        for (const PersistentCall& c : persistent) detail::InvokePersistent(c, arg);
        auto snapshot = listeners_;
        for (auto& l : snapshot) SafeCall(nullptr, "event listener", [&] { l.fn(args...); });
    }

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    std::string GetPersistentMethodName(int i) const {
        return i >= 0 && i < GetPersistentEventCount() ? persistent_[i].method : std::string();
    }
    Object* GetPersistentTarget(int i) const {
        return i >= 0 && i < GetPersistentEventCount() ? persistent_[i].target.get() : nullptr;
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<PersistentCall> persistent_;
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

// A list of handlers of a class-wide event (the level rule's game-start and game-end events,
// which outlive their scene). Invoke walks a copy of the list, so handlers may add or remove
// handlers while it runs; a handler with an owner is dropped once the owner is destroyed.
template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    HandlerId Add(Handler h) { return Add(nullptr, std::move(h)); }
    HandlerId Add(Object* owner, Handler h) {
        handlers_.push_back({nextId_, Ref<Object>(owner), owner != nullptr, std::move(h)});
        return nextId_++;
    }
    void Remove(HandlerId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->id == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    int count() const { return static_cast<int>(handlers_.size()); }
    explicit operator bool() const { return !handlers_.empty(); }

    void Invoke(Args... args) {
        auto snapshot = handlers_;
        for (auto& h : snapshot) {
            if (h.hasOwner && !h.owner) {
                Remove(h.id);
                continue;
            }
            SafeCall(h.owner.get(), "event handler", [&] { h.fn(args...); });
        }
    }

private:
    struct Entry {
        HandlerId id;
        Ref<Object> owner;
        bool hasOwner;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    HandlerId nextId_ = 1;
};

}  // namespace engine
