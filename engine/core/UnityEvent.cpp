/*
 * Runs one stored listener: the method is looked up by name in the target's type at call time,
 * then called under SafeCall with either the event's value or the stored one.
 */
#include "engine/core/UnityEvent.h"

#include "engine/core/Object.h"

namespace engine {

void detail::InvokePersistent(const PersistentCall& call, const std::any& eventArg) {
    Object* target = call.target.get();
    if (!target || call.method.empty()) return;
    const MethodInfo* m = target->GetType().FindMethod(call.method);
    if (!m) {
        Debug::LogError("Event listener " + target->GetType().name() + "." + call.method +
                            " is not there",
                        target);
        return;
    }
    // Void binds to call.argument here as well, but the lambda below passes an empty any in its
    // place.
    const std::any& arg = call.mode == PersistentArgMode::EventDefined ? eventArg : call.argument;
    SafeCall(target, "event listener", [&] {
        if (!m->call(target, call.mode == PersistentArgMode::Void ? std::any() : arg))
            Debug::LogError("Event listener " + target->GetType().name() + "." + call.method +
                                ": the argument does not fit",
                            target);
    });
}

}  // namespace engine
