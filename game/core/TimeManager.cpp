/*
 * Separates the time scale the game asks for from the one the engine runs at. set_scale stores the
 * request in preTimeScale, FreezeTime and UnFreezeTime edit only the lock list, and Update brings
 * the engine into line. scale() works from the request and the locks, so it reports a freeze at
 * once, before the engine's own scale has changed.
 */
#include "game/core/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"

namespace game {

engine::Ref<TimeManager> TimeManager::instance;
bool TimeManager::dontDestroyOnLoad = true;
std::recursive_mutex TimeManager::instanceLock;

void TimeManager::Reflect(engine::TypeBuilder<TimeManager>& t) {
    t.Field("preTimeScale", &TimeManager::preTimeScale);
}

// Looks for a usable instance in the scene before making one. The first found wins and the objects
// of the rest are destroyed; those already due for destruction are passed over, as they would soon
// leave the Ref empty.
TimeManager* TimeManager::GetInstance() {
    if (instance) return instance.get();
    std::lock_guard<std::recursive_mutex> guard(instanceLock);
    std::vector<TimeManager*> found;
    for (TimeManager* t : engine::FindObjectsOfType<TimeManager>())
        if (!t->willDestroy && !t->IsDestroyQueued() && !t->gameObject()->IsDestroyQueued())
            found.push_back(t);
    if (!found.empty()) {
        instance = found.front();
        for (size_t i = 1; i < found.size(); ++i)
            engine::Object::Destroy(found[i]->gameObject());
    }
    if (!instance) {
        auto* go = engine::GameObject::Create("TimeManager");
        TimeManager* t = go->AddComponent<TimeManager>();
        instance = t;
        t->Init();
    }
    return instance.get();
}

TimeManager* TimeManager::UnSafeInstance() {
    return instance.get();
}

void TimeManager::Awake() {
    if (instance && instance.get() != this) {
        // Marks itself before its destruction is carried out, so GetInstance and Update ignore it
        // in the meantime.
        willDestroy = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    if (!instance) {
        instance = this;
        Init();
    }
    if (dontDestroyOnLoad) engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

// May be reached from both Awake and GetInstance; the guard keeps a second call from taking the
// engine's scale over a request already stored.
void TimeManager::Init() {
    if (initialised) return;
    initialised = true;
    preTimeScale = engine::Time::timeScale();
    gameObject()->set_name("TimeManager");
}

float TimeManager::scale() {
    TimeManager* t = GetInstance();
    return t->lockTimeFreezeItemsCount() > 0 ? 0.0f : t->preTimeScale;
}

void TimeManager::set_scale(float value) {
    // Written as a negated comparison because NaN fails every ordering test: value < 0 would let
    // it through.
    if (!(value >= 0.0f)) {
        engine::Debug::LogError("TimeManager: refused the time scale " + engine::ToString(value));
        return;
    }
    TimeManager* t = GetInstance();
    t->preTimeScale = value;
    if (t->lockTimeFreezeItemsCount() == 0 && engine::Time::timeScale() != value)
        engine::Time::set_timeScale(value);
}

// The small margin makes a requested scale of 0.0005 count as frozen even with no lock.
bool TimeManager::IsTimeFreeze() {
    return scale() <= 0.001f;
}

void TimeManager::FreezeTime(engine::GameObject* item) {
    GetInstance()->AddLockTimeFreezeItem(item);
}

void TimeManager::UnFreezeTime(engine::GameObject* item) {
    if (TimeManager* t = UnSafeInstance()) t->RemoveLockTimeFreezeItem(item);
}

// An object holds at most one lock: frozen twice, it is released by one UnFreezeTime.
void TimeManager::AddLockTimeFreezeItem(engine::GameObject* item) {
    if (!item) return;
    auto& locks = lockTimeFreezeItems;
    if (std::find(locks.begin(), locks.end(), item) == locks.end()) locks.emplace_back(item);
}

void TimeManager::RemoveLockTimeFreezeItem(engine::GameObject* item) {
    if (!item) return;
    auto& locks = lockTimeFreezeItems;
    locks.erase(std::remove(locks.begin(), locks.end(), item), locks.end());
}

int TimeManager::lockTimeFreezeItemsCount() const {
    return static_cast<int>(std::count_if(lockTimeFreezeItems.begin(), lockTimeFreezeItems.end(),
                                          [](const auto& r) { return static_cast<bool>(r); }));
}

void TimeManager::Update() {
    if (willDestroy || instance.get() != this) return;
    // Locks of destroyed objects end here, so the frame after the last one goes the
    // requested scale is back.
    auto& locks = lockTimeFreezeItems;
    locks.erase(std::remove_if(locks.begin(), locks.end(), [](const auto& r) { return !r; }),
                locks.end());
    if (locks.empty()) {
        const float s = preTimeScale;
        // Comparing first keeps the log to real changes, such as the end of a freeze.
        if (engine::Time::timeScale() != s) {
            engine::Time::set_timeScale(s);
            engine::Debug::Log("Fix TimeSale :" + engine::ToString(s));
        }
    } else {
        engine::Time::set_timeScale(0.0f);
    }
}

}  // namespace game
