#pragma once
// The more-games button of the menus. For now it carries the opening that the menus and the
// exit dialog call; its two looks and its own tap come with the promotion widgets.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/promotion/MoreGameDialogType.h"

namespace game {

class MoreGameButton : public engine::MonoBehaviour {
    ENGINE_OBJECT(MoreGameButton, engine::MonoBehaviour)
  public:
    // The publisher page when `publisherPageFlag` is set, else the more-games page of the
    // dialog type, through the services facade; a non-empty keyword counts the tap.
    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                              const std::string& keyWrod);
};

}  // namespace game
