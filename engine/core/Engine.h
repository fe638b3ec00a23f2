#pragma once
// The running engine: every scene object, the scenes, time, routines, delayed calls and the
// systems that take part in the frame. One Engine exists at a time (Engine::Current()); tests
// make a fresh one per test. FrameLoop.h documents what RunFrame does.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;
class MonoBehaviour;
class Scene;
class Transform;
class RoutineScheduler;

struct EngineOptions {
    // A null clock makes a fixed-step clock of 1/60 s.
    std::unique_ptr<Clock> clock;
    // Name of the first, empty scene.
    std::string firstSceneName = "Main";
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }
    static Engine& Get();

    void RunFrame();
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) RunFrame();
    }

    Clock& clock() { return *clock_; }
    bool headless() const { return headless_; }

    // Application requests.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every behaviour, then the systems. Once.
    void SendApplicationQuit();

    // Systems.
    EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system, int order);
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T* GetOrAddSystem(int order) {
        if (T* s = GetSystem<T>()) return s;
        return static_cast<T*>(AddSystem(std::make_unique<T>(), order));
    }

    // Scenes. The scene manager builds on these.
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene* CreateScene(std::string name, int buildIndex);
    // Destroys the scene's objects at once (OnDisable, OnDestroy) and forgets the scene.
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* keptScene() const { return keptScene_.get(); }
    Scene* templateScene() const { return templateScene_.get(); }
    Scene* FindSceneByHandle(int handle) const;

    // Objects that are neither scene objects nor components (textures, meshes, materials made
    // at run time, loaded resources) are owned here until destroyed.
    Object* AdoptObject(std::unique_ptr<Object> o);
    template <class T>
    T* Adopt(std::unique_ptr<T> o) {
        return static_cast<T*>(AdoptObject(std::unique_ptr<Object>(o.release())));
    }

    // --- used by the object model ---
    struct TimeState {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f, timeScale = 1.0f, smoothDeltaTime = 0;
        int frameCount = 0;
        bool inFixedStep = false;
        double fixedAccumulator = 0;
    };
    TimeState& timeState() { return time_; }

    GameObject* NewGameObject(std::string name, Scene* scene, const TypeInfo* transformType);
    void OnComponentAdded(Component* c);
    void Activate(GameObject* go);    // the object became active in the hierarchy
    void Deactivate(GameObject* go);  // it stopped being so
    void QueueDestroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void QueueStart(MonoBehaviour* b);
    RoutineScheduler& routines() { return *routines_; }

    // Cloning and building trees without callbacks: loaders make objects with
    // NewConstructionObject / CloneTree, fill them, then FinishConstruction runs Awake and
    // OnEnable for what is active.
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const struct Vector3* position, const struct Quaternion* rotation);
    GameObject* NewConstructionObject(const GameObject* like, Scene* scene);
    // For file loaders: a plain object under construction, at the scene's root or under a
    // parent that is itself under construction.
    GameObject* NewConstructionObject(std::string name, const TypeInfo* transformType, Scene* scene,
                                      Transform* parent);
    GameObject* CloneTree(const GameObject* original, Scene* scene, class CloneContext& ctx);
    void FinishConstruction(GameObject* root);

    struct InvokeEntry {
        Ref<MonoBehaviour> target;
        std::string method;
        double due;
        double period;  // < 0 for a single call
        uint64_t order;
    };
    void AddInvoke(MonoBehaviour* b, std::string method, double delay, double period);
    void CancelInvokes(const MonoBehaviour* b, std::string_view method, bool all);
    bool HasInvoke(const MonoBehaviour* b, std::string_view method, bool all) const;

private:
    friend class GameObject;
    friend class Transform;
    void StartPass();
    void FixedSteps();
    void UpdatePass(int which);
    void RunInvokes();
    void RunDestroys();
    void DestroyTree(GameObject* go);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void DeleteGameObject(GameObject* go);
    // Takes a behaviour that is going out of the update list (its slot is compacted later).
    void ForgetBehaviour(Component* c);
    void DestroyComponentNow(Component* c);
    void CompactBehaviours();
    // Awake (once), then OnEnable if the component is enabled, for a component of an object
    // active in the hierarchy; false when a callback took the object out of it.
    bool Wake(Component* c);
    // OnDisable if OnEnable ran; the component's routines stop.
    void Disable(Component* c);
    template <class F>
    void ForEachSystem(F f);

    static Engine* current_;
    std::unique_ptr<Clock> clock_;
    bool headless_;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    TimeState time_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<const Object*, std::unique_ptr<Object>> adopted_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keptScene_;
    std::unique_ptr<Scene> templateScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<MonoBehaviour*> behaviours_;  // creation order; null where one went
    size_t behaviourHoles_ = 0;
    std::vector<Ref<MonoBehaviour>> pendingStart_;

    std::vector<InvokeEntry> invokes_;
    uint64_t invokeOrder_ = 0;

    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;

    std::unique_ptr<RoutineScheduler> routines_;

    struct SystemEntry {
        int order;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<SystemEntry> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
};

}  // namespace engine
