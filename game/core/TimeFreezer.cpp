/*
 * Turns the enabling and disabling of its object into taking and releasing a lock in TimeManager.
 * Each check tests its own flag first, then the keywords against the scene active at that moment;
 * a pass goes on to the static call with this object as the lock.
 */
#include "game/core/TimeFreezer.h"

#include "engine/core/Reflect.h"
#include "engine/math/Utf8.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/TimeManager.h"

namespace game {

// The casts pick the overloads without a parameter; the bare member names would be ambiguous.
void TimeFreezer::Reflect(engine::TypeBuilder<TimeFreezer>& t) {
    t.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
}

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

// One match is enough: the keyword boss matches a scene named BigBoss_2. Without a valid scene
// there is no match.
bool TimeFreezer::CheckSceneKeywords() const {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || !scene->IsValid()) return false;
    const std::string name = engine::ToUpperInvariant(scene->name());
    for (const std::string& k : freezeTimeSceneKeywords)
        if (!k.empty() && name.find(engine::ToUpperInvariant(k)) != std::string::npos) return true;
    return false;
}

void TimeFreezer::FreezeTime() {
    FreezeTime(gameObject());
}
void TimeFreezer::UnFreezeTime() {
    UnFreezeTime(gameObject());
}
void TimeFreezer::FreezeTime(engine::GameObject* item) {
    TimeManager::FreezeTime(item);
}
void TimeFreezer::UnFreezeTime(engine::GameObject* item) {
    TimeManager::UnFreezeTime(item);
}

}  // namespace game
