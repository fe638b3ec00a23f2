#pragma once
// The exit dialog: quit, close, or go to the more-games page; each press is counted.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

class ExitGame : public engine::MonoBehaviour {
    ENGINE_OBJECT(ExitGame, engine::MonoBehaviour)
  public:
    std::string menuAnalyticsName = "exit page";
    bool moreGamesPublisherPageFlag = false;
    // The more-games dialog to open: 1 is the more-games page.
    int dialogType = 1;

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
