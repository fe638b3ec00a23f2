/*
 * Hands out one achievement manager, made on demand, and adds spent cash to the "Achievement11"
 * record that Main holds.
 */
#include "game/economy/AchievementManager.h"

#include "engine/core/GameObject.h"
#include "game/core/GDEAchievementData.h"
#include "game/core/Main.h"

namespace game {

engine::Ref<AchievementManager> AchievementManager::sington;

AchievementManager* AchievementManager::GetSington() {
    // The manager goes away with its scene, so the reference is tested on each call and refilled
    // when empty.
    if (!sington) {
        auto* go = engine::GameObject::Create("AchievementManager");
        sington = go->AddComponent<AchievementManager>();
    }
    return sington.get();
}

void AchievementManager::StoreValue_SpendCashNumber(int addNumber) {
    auto record = Main::Sington()->GetAchievementData("Achievement11");
    record->set_nowValue(record->nowValue() + static_cast<float>(addNumber));
}

}  // namespace game
