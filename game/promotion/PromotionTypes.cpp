/*
 * Registers the dialog-type enum and then the three promotion components with the type registry.
 */
#include "game/promotion/PromotionTypes.h"

#include "engine/core/Reflect.h"
#include "game/promotion/MoreGameButton.h"
#include "game/promotion/MoreGameDialogType.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "game/promotion/ZelvarSystemManagers.h"

namespace game {

void RegisterPromotionTypes() {
    // The names and numbers repeat MoreGameDialogType by hand, so a change to the enum must be
    // made here too.
    engine::RegisterEnum<MoreGameDialogType>(
        "MoreGameDialogType", {{"TapSperatorMoreGame", 0}, {"SplashMoreGameList", 1}});
    engine::Register<ZelvarSystemManagers>();
    engine::Register<ZelvarMoreGamesList>();
    engine::Register<MoreGameButton>();
}

}  // namespace game
