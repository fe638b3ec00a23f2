/*
 * Runs an exit menu whose button handlers are registered by name in Reflect. Yes, No and
 * ShowMoreGame each go through LogButtonClickEvent before acting, so a press is counted before the
 * dialog or the application goes away. Start counts the display itself.
 */
#include "game/core/ExitGame.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/economy/AnalyticsEvent.h"
#include "game/promotion/MoreGameButton.h"

namespace game {

void ExitGame::Reflect(engine::TypeBuilder<ExitGame>& t) {
    t.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType)
        .Method("LogButtonClickEvent", &ExitGame::LogButtonClickEvent)
        .Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame);
}

void ExitGame::Start() {
    // With the default name this gives "exit page display times {0}"; the {0} is left unfilled
    // here.
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

// Calling this directly quits without counting a press; the count is made in Yes.
void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Debug::Log("ExitGame.QuitGame -> Application.Quit()");
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Object::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    engine::Object::Destroy(gameObject());
}

}  // namespace game
