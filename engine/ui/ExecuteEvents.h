#pragma once
// Delivering an event to the handlers of an object, or of the nearest object up the hierarchy
// that has one. Handlers run through SafeCall; one that throws does not stop the others.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"

namespace engine {

class ExecuteEvents {
  public:
    // Calls `fn` on every live handler of type H on the object; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& fn) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && Live(c.get())) handlers.emplace_back(c.get());
        for (auto& r : handlers) {
            Component* c = r.get();
            if (!c || !Live(c)) continue;
            H* h = dynamic_cast<H*>(c);
            SafeCall(c, "pointer event", [&] { fn(*h); });
        }
        return !handlers.empty();
    }

    template <class H>
    static bool CanHandle(GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && Live(c.get())) return true;
        return false;
    }

    // The object itself or the nearest ancestor with a handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Delivers to GetEventHandler<H>(root) and returns that object (null when none).
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, std::forward<F>(fn));
        return handler;
    }

  private:
    static bool Live(Component* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        return b ? b->isActiveAndEnabled() : true;
    }
};

}  // namespace engine
