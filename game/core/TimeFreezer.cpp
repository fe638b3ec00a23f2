#include "game/core/TimeFreezer.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/TimeManager.h"

namespace game {

namespace {
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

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

bool TimeFreezer::CheckSceneKeywords() const {
    engine::Engine* e = engine::Engine::Current();
    const engine::Scene* scene = e ? e->activeScene() : nullptr;
    if (!scene) return false;
    const std::string name = Upper(scene->name());
    for (const std::string& k : freezeTimeSceneKeywords)
        if (!k.empty() && name.find(Upper(k)) != std::string::npos) return true;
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
