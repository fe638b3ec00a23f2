/*
 * Forwards a behaviour's delayed calls and routines to the engine, which holds the pending calls
 * and the scheduler; nothing is stored in the behaviour here. Each request passes the behaviour
 * itself as owner, so cancelling and stopping by name or wholesale touch only its own entries.
 * Routines can start from a Routine value or from a method name, and both ways demand an object
 * that is active in the hierarchy.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void MonoBehaviour::Invoke(std::string_view methodName, float delaySeconds) {
    // The negative period marks a single call; InvokeRepeating passes on only periods that got
    // past its check for zero and below.
    Engine::Get().AddInvoke(this, std::string(methodName), delaySeconds, -1.0);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float firstDelay, float period) {
    // A period of 0 with a first delay of 2 logs an error and still makes one call after 2
    // seconds.
    if (period <= 0.0f) {
        Debug::LogError("InvokeRepeating " + std::string(methodName) +
                            ": the repeat rate must be above 0; called once",
                        this);
        Invoke(methodName, firstDelay);
        return;
    }
    Engine::Get().AddInvoke(this, std::string(methodName), firstDelay, period);
}

void MonoBehaviour::CancelInvoke() { Engine::Get().CancelInvokes(this, {}, true); }
void MonoBehaviour::CancelInvoke(std::string_view m) { Engine::Get().CancelInvokes(this, m, false); }
bool MonoBehaviour::IsInvoking() const { return Engine::Get().HasInvoke(this, {}, true); }
bool MonoBehaviour::IsInvoking(std::string_view m) const { return Engine::Get().HasInvoke(this, m, false); }

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    // An invalid routine gives an empty handle without logging, unlike an inactive object.
    if (!routine.valid()) return {};
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + GetName() +
                            "' is inactive!",
                        this);
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine), {});
}

Coroutine MonoBehaviour::StartCoroutine(std::string_view methodName) {
    return StartCoroutineByName(methodName, {});
}

Coroutine MonoBehaviour::StartCoroutineByName(std::string_view methodName, const std::any& arg) {
    // GetType is virtual, so the search starts from the object's actual class, not from
    // MonoBehaviour.
    const MethodInfo* m = GetType().FindMethod(methodName);
    if (!m || !m->isRoutine) {
        Debug::LogError("Coroutine '" + std::string(methodName) + "' couldn't be started: " +
                            GetType().name() + " has no such routine",
                        this);
        return {};
    }
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + GetName() +
                            "' is inactive!",
                        this);
        return {};
    }
    // The routine is created only after the checks have passed. The name goes along so that
    // StopCoroutine can find it by name later.
    return Engine::Get().routines().Start(this, m->makeRoutine(this, arg), std::string(methodName));
}

void MonoBehaviour::StopCoroutine(Coroutine routine) {
    if (routine) Engine::Get().routines().Stop(routine.id());
}

void MonoBehaviour::StopCoroutine(std::string_view methodName) {
    Engine::Get().routines().StopByName(this, methodName);
}

void MonoBehaviour::StopAllCoroutines() { Engine::Get().routines().StopAll(this); }

bool Coroutine::IsRunning() const {
    // Uses Current and tests it, so a handle that outlives the engine reports false.
    Engine* e = Engine::Current();
    return e && id_ != 0 && e->routines().IsRunning(id_);
}

}  // namespace engine
