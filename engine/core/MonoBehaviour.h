#pragma once
// Base of the game's behaviours.
//
// Lifecycle contract (see FrameLoop.h for the frame order):
//  - Awake: once, when the component is added to (or loaded with) an object that is active in
//    the hierarchy, else at the object's first activation. Runs before Instantiate, AddComponent
//    or a scene load returns. Other components of the same file may not have awoken yet, but all
//    of them exist and hold their designer fields.
//  - OnEnable: after Awake, and each time the component becomes enabled while active.
//  - Start: once, before the component's first FixedUpdate or Update, at the next start pass;
//    all siblings exist and have awoken. A disabled component does not start until enabled.
//  - FixedUpdate, Update, LateUpdate: each physics step / frame while enabled and active, in the
//    order the components were created.
//  - OnDisable, then OnDestroy (only for components that have awoken) when destroyed.
//  - Invoke and InvokeRepeating run in scaled time, go on while the component is disabled or its
//    object inactive, and die with the component.
//  - Routines (Routine.h) stop when the object is deactivated or destroyed.
//  - No exception leaves a callback: the engine catches and logs it.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;

class MonoBehaviour : public Behaviour {
    ENGINE_OBJECT(MonoBehaviour, Behaviour)
public:
    MonoBehaviour() = default;

    // Delayed calls by method name (the method must be in the class's method table).
    void Invoke(std::string_view methodName, float delaySeconds);
    void InvokeRepeating(std::string_view methodName, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Routines. Starting one on an inactive object logs an error and gives an empty handle.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string_view methodName);
    template <class V>
    Coroutine StartCoroutine(std::string_view methodName, V&& value) {
        return StartCoroutineByName(methodName, MakeArg(std::forward<V>(value)));
    }
    void StopCoroutine(Coroutine routine);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    // Engine-side bookkeeping: which per-frame hooks the class turned out not to override.
    enum : unsigned { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4 };
    unsigned unusedCallbacks() const { return unused_; }

protected:
    virtual void Start() {}
    virtual void Update() { unused_ |= kNoUpdate; }
    virtual void LateUpdate() { unused_ |= kNoLateUpdate; }
    virtual void FixedUpdate() { unused_ |= kNoFixedUpdate; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Physics callbacks, delivered after each physics step.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(Collision& collision) { (void)collision; }

    // Rendering callbacks.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // The animator's inverse-kinematics pass, per layer.
    virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }

private:
    friend class Engine;
    friend class EngineCallbacks;
    Coroutine StartCoroutineByName(std::string_view methodName, const std::any& arg);
    bool started_ = false;
    unsigned unused_ = 0;
    size_t behaviourIndex_ = static_cast<size_t>(-1);
};

// Lets the engine's own systems (physics, rendering, animation) call the protected hooks.
class EngineCallbacks {
public:
    static void TriggerEnter(MonoBehaviour& b, Collider& c) { b.OnTriggerEnter(c); }
    static void TriggerStay(MonoBehaviour& b, Collider& c) { b.OnTriggerStay(c); }
    static void TriggerExit(MonoBehaviour& b, Collider& c) { b.OnTriggerExit(c); }
    static void CollisionEnter(MonoBehaviour& b, Collision& c) { b.OnCollisionEnter(c); }
    static void CollisionStay(MonoBehaviour& b, Collision& c) { b.OnCollisionStay(c); }
    static void CollisionExit(MonoBehaviour& b, Collision& c) { b.OnCollisionExit(c); }
    static void BecameVisible(MonoBehaviour& b) { b.OnBecameVisible(); }
    static void BecameInvisible(MonoBehaviour& b) { b.OnBecameInvisible(); }
    static void AnimatorIK(MonoBehaviour& b, int layer) { b.OnAnimatorIK(layer); }
    static void ApplicationPause(MonoBehaviour& b, bool p) { b.OnApplicationPause(p); }
    static void ApplicationFocus(MonoBehaviour& b, bool f) { b.OnApplicationFocus(f); }
    static void ApplicationQuit(MonoBehaviour& b) { b.OnApplicationQuit(); }
};

}  // namespace engine
