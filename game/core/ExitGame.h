#pragma once
// The exit dialog: quit, close, or go to the more-games page; each press is counted.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/promotion/MoreGameDialogType.h"

namespace game {

class ExitGame : public engine::MonoBehaviour {
    ENGINE_OBJECT(ExitGame, engine::MonoBehaviour)
  public:
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void LogButtonClickEvent(const std::string& buttonType);
    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();

    static void Reflect(engine::TypeBuilder<ExitGame>& t);

  protected:
    void Start() override;
};

}  // namespace game
