/*
 * Gathers the Register calls for seven classes in one function, so a caller needs a single call; a
 * class added to this folder needs its own include and its own line here to be registered.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/core/Reflect.h"
#include "game/economy/AchievementManager.h"
#include "game/economy/AnalyticsEvent.h"
#include "game/economy/FirebaseSington.h"
#include "game/economy/IronSourceAdsManagers.h"
#include "game/economy/PublisherInfos.h"
#include "game/economy/SDKComponent.h"
#include "game/economy/SDKManager.h"

namespace game {

void RegisterEconomyTypes() {
    engine::Register<AchievementManager>();
    engine::Register<SDKComponent>();
    engine::Register<PublisherInfos>();
    engine::Register<AnalyticsEvent>();
    engine::Register<FirebaseSington>();
    engine::Register<IronSourceAdsManagers>();
    engine::Register<SDKManager>();
}

}  // namespace game
