// The back key and the exit dialog: when it opens, when it does not, and what its buttons do
// and count.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CheckExitGame.h"
#include "game/core/ExitGame.h"
#include "tests/game/core/SceneFlowFixture.h"
#include "tests/support/UiDriver.h"

namespace {

class ExitDialog : public sceneflowtest::SceneFlowTest {
  protected:
    // Holds the key down for one frame and released for another. Pressed and released within a
    // single frame, it could pass unseen; the second frame makes the next call a new press and not
    // a continued one.
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        env.Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        env.Frames(1);
    }
    // The {0} in these keys is part of the stored name and is not filled in, so a key has to be
    // passed exactly as written.
    int Count(const char* key) { return engine::PlayerPrefs::GetInt(key); }
    testsupport::UiDriver ui{env};
};

TEST_F(ExitDialog, BackKeyOpensOneDialogAndNoCloses) {
    Open("Cover");
    PressBack();
    ASSERT_EQ(CountNamed("ExitGame"), 1);
    PressBack();
    EXPECT_EQ(CountNamed("ExitGame"), 1) << "not while one is open";
    EXPECT_EQ(Count("exit page display times {0}"), 1);

    ASSERT_TRUE(ui.Tap("ExitGame/Panel/No"));
    // Gives the closed dialog a frame to disappear before it is counted.
    env.Frames(1);
    EXPECT_EQ(CountNamed("ExitGame"), 0);
    EXPECT_EQ(Count("exit page close tap times {0}"), 1);
    EXPECT_FALSE(env.engine().quitRequested());

    PressBack();
    EXPECT_EQ(CountNamed("ExitGame"), 1) << "opens again once closed";
    EXPECT_EQ(Count("exit page display times {0}"), 2);
}

TEST_F(ExitDialog, YesQuitsAndMoreGamesClosesTheDialog) {
    Open("ModeSelect");
    PressBack();
    ASSERT_TRUE(ui.Tap("ExitGame/Panel/MoreGames"));
    env.Frames(1);
    EXPECT_EQ(CountNamed("ExitGame"), 0);
    EXPECT_EQ(Count("exit page moregames tap times {0}"), 1);

    PressBack();
    ASSERT_TRUE(ui.Tap("ExitGame/Panel/Yes"));
    // The quit is only a request on the engine, so the test keeps running and can still read the
    // counter and the log.
    EXPECT_TRUE(env.engine().quitRequested());
    EXPECT_EQ(Count("exit page exit tap times {0}"), 1);
    EXPECT_TRUE(env.log().Contains("Application.Quit"));
}

TEST_F(ExitDialog, BackKeyDoesNothingOnTheLoadingScene) {
    game::Loading::loadName = "ModeSelect";
    Open("Loading");
    auto* check = engine::GameObject::Create("Exit")->AddComponent<game::CheckExitGame>();
    // The check gets a real template, so a missing one cannot be the reason that nothing opens.
    check->exitGamePrefab = engine::Resources::Load<engine::GameObject>("ExitGame");
    PressBack();
    EXPECT_EQ(CountNamed("ExitGame"), 0);
}

TEST_F(ExitDialog, MissingTemplateIsReportedEachFrameAndOpensNothing) {
    Open("Cover");
    // This check is left without a template. Its report names the object it sits on, which is how
    // the count below is tied to it.
    engine::GameObject::Create("Guard")->AddComponent<game::CheckExitGame>();
    env.Frames(3);
    EXPECT_GE(env.log().Count("Guard --> Null ExitGame Prefab"), 3);
    PressBack();
    EXPECT_EQ(CountNamed("ExitGame"), 1) << "only the title screen's own check opened one";
}

}  // namespace
