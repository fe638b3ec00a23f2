/*
 * Forwards a more-games request to the services facade; when SDKManager::Instance() gives null,
 * the request is dropped without a message.
 */
#include "game/promotion/MoreGameButton.h"

#include "game/economy/SDKManager.h"

namespace game {

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                                   const std::string& keyWrod) {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

}  // namespace game
