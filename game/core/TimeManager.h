#pragma once
// Owner of the engine's time scale: the only writer of engine::Time::set_timeScale. It keeps
// the requested scale and forces 0 while any freeze lock is held. A lock is a scene object;
// it ends when released or when its object is destroyed. One instance at a time, kept across
// scene changes; a second one destroys its own object when created.
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TimeManager : public engine::MonoBehaviour {
    ENGINE_OBJECT(TimeManager, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<TimeManager>& t);

    // The requested time scale; takes the engine's scale when initialised.
    float preTimeScale = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;

    static bool dontDestroyOnLoad;

    // 0 while a lock is held, else the requested scale. Reading it makes the singleton.
    static float scale();
    // Stores the request; applies it at once when no lock is held. A negative or NaN scale
    // is refused with a logged error.
    static void set_scale(float value);
    static bool IsTimeFreeze();
    static void FreezeTime(engine::GameObject* item);
    // Never makes the singleton.
    static void UnFreezeTime(engine::GameObject* item);

    static TimeManager* GetInstance();
    static TimeManager* Instance() { return GetInstance(); }
    static TimeManager* UnSafeInstance();

    void AddLockTimeFreezeItem(engine::GameObject* item);
    void RemoveLockTimeFreezeItem(engine::GameObject* item);
    // Locks whose objects still live.
    int lockTimeFreezeItemsCount() const;
    bool WillBeDestroyed() const { return willDestroy; }

    virtual void Init();

  protected:
    void Awake() override;
    void Update() override;

  private:
    static engine::Ref<TimeManager> instance;
    // Taken while the singleton is looked up or made (all callers are on the main thread).
    static std::recursive_mutex instanceLock;
};

}  // namespace game
