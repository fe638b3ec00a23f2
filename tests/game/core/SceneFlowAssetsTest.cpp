// The menu scenes and overlay templates load cleanly and are wired to their components.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/ChangeScene.h"
#include "game/core/ChangeText.h"
#include "game/core/ChangeTips.h"
#include "game/core/CheckExitGame.h"
#include "game/core/ExitGame.h"
#include "game/core/FadeEffect.h"
#include "game/core/Loading.h"
#include "game/core/LoadingCircle.h"
#include "game/core/SplashScreen.h"
#include "tests/game/core/SceneFlowFixture.h"

namespace {

using sceneflowtest::ActiveScene;

class SceneFlowAssets : public sceneflowtest::SceneFlowTest {};

TEST_F(SceneFlowAssets, EveryMenuSceneLoadsWithoutAnError) {
    // The log is not cleared between the scenes, so an error in one of them also fails the checks
    // of those after it; the first trace that fails names the scene to look at.
    for (const char* scene : {"Spalsh_TVG", "Cover", "ModeSelect", "Loading"}) {
        SCOPED_TRACE(scene);
        // The fixture empties loadName. The Loading scene needs a real target, so one is set
        // before any scene runs.
        game::Loading::loadName = "Cover";
        engine::SceneManager::LoadScene(scene);
        env.Frames(1);
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
    }
}

TEST_F(SceneFlowAssets, TemplatesCarryTheirComponentsAndArt) {
    // Loads the template by its component type without creating an instance. Null means that the
    // asset is missing or that it does not carry the component. The assertion then stops the test
    // before the pointer is used.
    auto* changer = engine::Resources::Load<game::ChangeScene>("changer");
    ASSERT_NE(changer, nullptr);
    EXPECT_NE(changer->image.get(), nullptr);
    EXPECT_NE(changer->screen.get(), nullptr);
    auto* fade = engine::Resources::Load<game::FadeEffect>("FadeCanvas");
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(fade->fader.get(), nullptr);
    auto* exit = engine::Resources::Load<game::ExitGame>("ExitGame");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->menuAnalyticsName, "exit page");
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(SceneFlowAssets, SceneWidgetsHaveWhatTheyShow) {
    Open("Spalsh_TVG");
    auto* splash = engine::FindObjectOfType<game::SplashScreen>();
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash->splashImage.get(), nullptr);
    // The size is asserted before the loop because a loop over an empty list would pass without
    // checking a single logo.
    ASSERT_EQ(splash->splashAnims.size(), 2u);
    for (const auto& logo : splash->splashAnims)
        EXPECT_NE(logo.splashSprite.get(), nullptr);

    // Must be set before the scene is opened, since Open runs two frames and the scene's
    // components start in them.
    game::Loading::loadName = "Cover";
    Open("Loading");
    auto* loading = engine::FindObjectOfType<game::Loading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->LoadingText.get(), nullptr);
    EXPECT_NE(loading->LoadingImage.get(), nullptr);
    auto* circle = engine::FindObjectOfType<game::LoadingCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->circleblocks.size(), 8u);
    auto* tips = engine::FindObjectOfType<game::ChangeTips>();
    ASSERT_NE(tips, nullptr);
    // The count guards the loop below in the same way: with no sprites there would be nothing to
    // fail.
    EXPECT_EQ(tips->tipsSprite.size(), 4u);
    for (const auto& s : tips->tipsSprite)
        EXPECT_NE(s.get(), nullptr);
    EXPECT_GE(engine::FindObjectOfType<game::ChangeText>()->strs.size(), 5u);

    for (const char* scene : {"Cover", "ModeSelect"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        auto* check = engine::FindObjectOfType<game::CheckExitGame>();
        ASSERT_NE(check, nullptr);
        EXPECT_NE(check->exitGamePrefab.get(), nullptr);
        // A button without a persistent listener would show but do nothing when pressed. The
        // object's name is added to the message because the loop covers all buttons found in the
        // scene.
        for (auto* b : engine::FindObjectsOfType<engine::Button>())
            EXPECT_GE(b->onClick.GetPersistentEventCount(), 1) << b->gameObject()->name();
    }
    // The log is not cleared in this test, so this one check covers the four scenes opened above.
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

}  // namespace
