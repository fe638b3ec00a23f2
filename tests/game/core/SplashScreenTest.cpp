// The splash: the logo sequence, the held background load of the title scene and when it is
// let in, first and later starts, the first start-up scene and a preload scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SplashScreen.h"
#include "tests/game/core/SceneFlowFixture.h"

namespace {

using sceneflowtest::ActiveScene;

// PlayerPrefs keys for integers, read through Prefs() exactly as spelled: the "{0}" is part of the
// key and nothing here fills it in. A stored 1 under the first key is what makes a start count as
// a later one.
constexpr const char* kStarted = "hasStartUpBefore";
constexpr const char* kDisplays = "splashscreen display times {0}";
constexpr const char* kPopups = "splashscreen house-ad page popup times {0}";

// Each test builds an inactive splash with Make, changes its fields, and only then calls Run.
// Activation is what starts the splash, so settings that matter at start-up have to be in place
// before Run. The tests then step time through env and watch the active scene, the stored counters
// and the log.
class Splash : public sceneflowtest::SceneFlowTest {
  protected:
    // A splash on a canvas with `logos` logos of 0.2 s in, 0.3 s kept and 0.2 s out.
    game::SplashScreen* Make(int logos) {
        auto* canvas = engine::GameObject::Create("Canvas", engine::RectTransform::StaticType());
        canvas->AddComponent<engine::Canvas>();
        auto* logo = engine::GameObject::Create("Logo", engine::RectTransform::StaticType());
        logo->transform()->SetParent(canvas->transform(), false);
        auto* image = logo->AddComponent<engine::Image>();
        // The logo object is only a template. It stays off, and the splash makes one active copy
        // of it per logo.
        logo->SetActive(false);
        auto* go = engine::GameObject::Create("SplashScreen");
        // Switched off before the component is added, so the component's start-up waits for Run
        // and finds the logos already filled in.
        go->SetActive(false);
        auto* splash = go->AddComponent<game::SplashScreen>();
        splash->splashImage = image;
        for (int i = 0; i < logos; ++i) {
            game::SplashScreen::SplashImage s;
            s.splashSprite = engine::Resources::Load<engine::Sprite>("Splash/StudioLogo");
            s.showDuration = 0.2f;
            s.keepDuration = 0.3f;
            s.hideDuration = 0.2f;
            splash->splashAnims.push_back(s);
        }
        return splash;
    }
    void Run(game::SplashScreen* splash) { splash->gameObject()->SetActive(true); }
    int Prefs(const char* key) { return engine::PlayerPrefs::GetInt(key); }
};

TEST_F(Splash, LogosFadeInOneAfterAnotherAndTheLastStays) {
    auto* splash = Make(2);
    splash->splashAnims[1].useScale = true;
    Run(splash);
    env.Frames(1);
    // By name, this drops the load that is due 0.1 s after the start. Left alone, the title would
    // replace the canvas at about 1.2 s, while the last checks below run at about 1.47 s.
    splash->CancelInvoke("Load_Scene");  // stay on the splash
    auto* canvas = engine::GameObject::Find("Canvas");
    ASSERT_EQ(canvas->transform()->childCount(), 3) << "the template and a copy per logo";
    // Child 0 is the template, so the copies sit at 1 and 2 in the order of splashAnims.
    auto* first = canvas->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
    auto* second = canvas->transform()->GetChild(2)->gameObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->sprite(), splash->splashAnims[0].splashSprite.get());

    env.RunSeconds(0.35);
    EXPECT_FLOAT_EQ(first->color().a, 1.0f) << "shown and kept";
    EXPECT_FLOAT_EQ(second->color().a, 0.0f);
    // Now about 0.87 s in. The first logo is gone after 0.2 + 0.3 + 0.2 = 0.7 s, and the second is
    // still in its fade-in, which lasts until 0.9 s. That is why its alpha is only checked to be
    // above zero.
    env.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(first->color().a, 0.0f) << "faded out";
    EXPECT_GT(second->color().a, 0.0f);
    EXPECT_FALSE(splash->hasFinishLogo);
    env.RunSeconds(0.6);
    EXPECT_TRUE(splash->hasFinishLogo);
    EXPECT_FLOAT_EQ(second->color().a, 1.0f) << "the last logo does not fade out";
    // useScale was set for this logo alone; by the end it has grown to 1.1 times its size.
    EXPECT_NEAR(second->transform()->localScale().x, 1.1f, 1e-3f);
}

TEST_F(Splash, FirstStartLetsTheTitleInWithoutThePageOnceLogosEnd) {
    auto* splash = Make(2);
    Run(splash);
    env.Frames(1);
    EXPECT_FALSE(splash->showZelvarMoreGameList) << "never on the first start";
    // With two logos the load starts after 0.1 s.
    ASSERT_TRUE(env.RunUntil([&] { return Prefs(kDisplays) == 1; }, 60));
    EXPECT_NEAR(engine::Time::timeAsDouble(), 0.1, 0.02);
    // The load is already complete up to the held stage here, so the flag marks the moment the
    // title is let in, not the start of the load.
    ASSERT_TRUE(env.RunUntil([&] { return Prefs(kStarted) == 1; }, 60));
    EXPECT_EQ(ActiveScene(), "Main") << "the flag is stored before the title comes in";
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 200));
    // Two logos of 0.5 s and 0.7 s less the last fade: 1.2 s; the load takes a few frames.
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.2, 0.1);
    EXPECT_EQ(Prefs(kDisplays), 1);
    EXPECT_EQ(Prefs(kPopups), 0);
}

TEST_F(Splash, TitleWaitsForTheLoadWhenTheLogosEndFirst) {
    auto* splash = Make(0);
    Run(splash);
    // Without logos the sequence ends within a few frames, so from here the load alone decides
    // when the title comes in.
    ASSERT_TRUE(env.RunUntil([&] { return splash->hasFinishLogo; }, 5));
    // With fewer than two logos the load starts after 1 s, then takes a few frames to 0.9.
    env.RunSeconds(0.95);
    EXPECT_EQ(Prefs(kDisplays), 0);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 30));
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.05, 0.05);
    EXPECT_EQ(Prefs(kDisplays), 1);
}

TEST_F(Splash, LaterStartWaitsForTheMoreGamesPageOrItsTimeOut) {
    // Marks this as a later start, the case in which the splash also waits for the page.
    engine::PlayerPrefs::SetInt(kStarted, 1);
    auto* splash = Make(2);
    Run(splash);
    env.Frames(1);
    EXPECT_TRUE(splash->showZelvarMoreGameList);
    // Ends 0.2 s before the page's 10 s limit. The logos were over at about 1.2 s, so by now the
    // page is the only thing holding the title.
    env.RunRealSeconds(9.8);
    EXPECT_TRUE(splash->hasFinishLogo);
    EXPECT_EQ(ActiveScene(), "Main") << "held at 0.9 while the page may still show";
    EXPECT_FLOAT_EQ(splash->async->progress(), 0.9f);
    // No page was ready within its 10 s: the title comes in all the same.
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 30));
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble(), 10.0, 0.1);
    EXPECT_EQ(Prefs(kPopups), 0);
}

TEST_F(Splash, FirstStartUpSceneIsEnteredOnlyOnTheFirstStart) {
    auto* splash = Make(1);
    splash->firstStartUpScene = "ModeSelect";
    // Set only so that the splash has something to switch off when it goes straight to the first
    // start-up scene; the log line checked below reports it.
    splash->showSplashLoadingAd = true;
    Run(splash);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "ModeSelect"; }, 300));
    EXPECT_TRUE(env.log().Contains("diable showSplashLoadingAd while directly enter ModeSelect"));

    engine::SceneManager::LoadScene("Main");
    env.Frames(1);
    // The stored start flag has to outlive this reset: the second splash must count as a later
    // start and pass over ModeSelect.
    sceneflowtest::ResetFlowState();
    auto* again = Make(1);
    again->firstStartUpScene = "ModeSelect";
    // Otherwise the splash could wait up to 10 s for the page, longer than the 300 frames (about 5
    // s) allowed below.
    again->showZelvarMoreGameList = false;
    Run(again);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 300));
}

TEST_F(Splash, ScenesThatCannotBeLoadedDoNotHoldTheSplash) {
    auto* splash = Make(1);
    // Two names fail at different stages: this one when it is preloaded, "Tutorial" when the
    // splash chooses where to go. Each must be logged, and the title must still come in.
    splash->preloadScene = "Nowhere";
    splash->additionPreloadSceneDelay = 0.5f;
    splash->firstStartUpScene = "Tutorial";
    Run(splash);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 600));
    EXPECT_TRUE(env.log().Contains("'Nowhere' could not be loaded"));
    EXPECT_TRUE(env.log().Contains("'Tutorial' is not in the build"));
}

TEST_F(Splash, PackagedSplashSceneEndsOnTheTitleScreen) {
    // Runs the splash as stored in its scene rather than one built by Make, so the scene's own
    // fields and references are tested as well.
    engine::SceneManager::LoadScene("Spalsh_TVG");
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 600));
    EXPECT_TRUE(env.log().Contains("SetScreen"));
    EXPECT_EQ(sceneflowtest::FlowErrors(env.log()), 0) << env.log().Dump();
}

}  // namespace
