// The game's start and its first screens on the real assets, driven like a player: splash,
// title, play through loading to mode select, back, the exit dialog, and later starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ChangeScene.h"
#include "game/core/FadeEffect.h"
#include "game/core/Loading.h"
#include "game/core/TimeManager.h"
#include "kits/audiokit/AudioManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

std::string Active() {
    return engine::SceneManager::GetActiveScene()->name();
}

class StartUpFlow : public ::testing::Test {
  protected:
    StartUpFlow() { Reset(); }
    ~StartUpFlow() override { Reset(); }
    static void Reset() {
        game::ChangeScene::lastSceneName.clear();
        game::FadeEffect::LastSceneName.clear();
        game::Loading::loadName.clear();
    }
    // Starts the program's first scene, build index 0.
    void Boot() { engine::SceneManager::LoadScene(0); }
    bool WaitFor(const std::string& scene, double realSeconds) {
        const double end = env.clock().Now() + realSeconds;
        return env.RunUntil([&] { return Active() == scene || env.clock().Now() > end; }, 100000) &&
               Active() == scene;
    }
    bool Changer() { return engine::GameObject::Find("changer") != nullptr; }
    // The title's buttons pop in before a player can press them.
    void WaitForIntro() { env.RunRealSeconds(1.0); }
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        env.Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        env.Frames(1);
    }

    testsupport::TestEngine env;
    testsupport::UiDriver ui{env};
};

TEST_F(StartUpFlow, FirstStartGoesFromSplashToTitleToModeSelectAndBack) {
    Boot();
    env.Frames(1);
    EXPECT_EQ(Active(), "Spalsh_TVG");
    ASSERT_TRUE(WaitFor("Cover", 6.0));
    // The two logos take 3.8 s; no more-games page on a first start.
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble(), 3.8, 0.2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hasStartUpBefore"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("splashscreen display times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("splashscreen house-ad page popup times {0}"), 0);
    WaitForIntro();

    // Play twice quickly: one move.
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Play"));
    EXPECT_TRUE(kits::audiokit::AudioManager::IsSoundPlaying("Menu_Click01"));
    game::Loading::LoadScene("ModeSelect", "Loading");
    env.Frames(1);
    int changers = 0;
    for (auto* go : env.engine().keptScene()->roots())
        if (go->name() == "changer") ++changers;
    EXPECT_EQ(changers, 1);
    ASSERT_TRUE(WaitFor("Loading", 1.0));
    EXPECT_EQ(game::ChangeScene::lastSceneName, "Cover");
    ASSERT_TRUE(WaitFor("ModeSelect", 3.0));
    EXPECT_TRUE(env.RunUntil([&] { return !Changer(); }, 120));

    ASSERT_TRUE(ui.Tap("Canvas/Back"));
    ASSERT_TRUE(WaitFor("Cover", 1.0));
    EXPECT_TRUE(env.RunUntil([&] { return !Changer(); }, 60));
    // The only error is the analytics notice that the splash's early counter waits.
    EXPECT_EQ(env.log().Errors(), 1) << env.log().Dump();
    EXPECT_EQ(env.log().Count("action bacause too early", engine::LogType::Error), 1);
}

TEST_F(StartUpFlow, LaterStartHoldsTheTitleForTheMoreGamesPageUntilItsTimeOut) {
    engine::PlayerPrefs::SetInt("hasStartUpBefore", 1);
    Boot();
    // Logos end at 3.8 s; the page had 10 s from the start to become ready and never did.
    EXPECT_FALSE(WaitFor("Cover", 9.5));
    EXPECT_EQ(Active(), "Spalsh_TVG");
    ASSERT_TRUE(WaitFor("Cover", 1.0));
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble(), 10.0, 0.2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("splashscreen display times {0}"), 1);
}

TEST_F(StartUpFlow, BackKeyOnTheTitleOpensTheExitDialogAndNoReturnsToThePlay) {
    Boot();
    ASSERT_TRUE(WaitFor("Cover", 6.0));
    WaitForIntro();
    PressBack();
    ASSERT_NE(engine::GameObject::Find("ExitGame"), nullptr);
    EXPECT_EQ(ui.TextOf("ExitGame/Panel/Header/Label"), "QUIT GAME?");
    // The dialog covers the title: a tap on play reaches the dialog, not the play button.
    ui.TapAt(ui.CenterOf("Canvas/CoverPanel/Play"));
    env.Frames(2);
    EXPECT_FALSE(Changer());
    ASSERT_TRUE(ui.Tap("ExitGame/Panel/No"));
    env.Frames(1);
    EXPECT_EQ(engine::GameObject::Find("ExitGame"), nullptr);
    EXPECT_FALSE(env.engine().quitRequested());
}

TEST_F(StartUpFlow, MovesRunOnRealTimeWhenTheGameIsStopped) {
    engine::SceneManager::LoadScene("Cover");
    env.Frames(1);
    game::TimeManager::set_scale(0.0f);
    WaitForIntro();
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Play"));
    ASSERT_TRUE(WaitFor("ModeSelect", 4.0)) << "the loading scene sets the time scale to 1";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    game::TimeManager::set_scale(0.0f);
    ASSERT_TRUE(ui.Tap("Canvas/Back"));
    ASSERT_TRUE(WaitFor("Cover", 0.6));
    EXPECT_TRUE(env.RunUntil([&] { return !Changer(); }, 40));
}

TEST_F(StartUpFlow, HelpIsNotInTheBuildSoTheTitleStays) {
    engine::SceneManager::LoadScene("Cover");
    env.Frames(1);
    WaitForIntro();
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Help"));
    env.RunRealSeconds(1.2);
    EXPECT_EQ(Active(), "Cover");
    EXPECT_FALSE(Changer());
    EXPECT_TRUE(env.log().Contains("Help"));
    // The buttons are where their slide-in put them.
    struct Place {
        const char* button;
        engine::Vector2 at;
    };
    for (const Place& p :
         {Place{"Play", {0, -40}}, Place{"Settings", {-84, -84}}, Place{"Help", {-84, -212}}}) {
        auto* r = dynamic_cast<engine::RectTransform*>(
            engine::GameObject::Find(std::string("Canvas/CoverPanel/") + p.button)->transform());
        EXPECT_EQ(r->anchoredPosition(), p.at) << p.button;
    }
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Play")) << "the title still answers";
    ASSERT_TRUE(WaitFor("Loading", 1.0));
}

}  // namespace
