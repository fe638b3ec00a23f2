// The title screen: what it sets up before its first frame, and the settings button and the
// panel's close button.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/Cover.h"
#include "game/core/ModeScelectSceneNowPanel.h"
#include "tests/game/core/SceneFlowFixture.h"
#include "tests/support/UiDriver.h"

namespace {

class CoverScreen : public sceneflowtest::SceneFlowTest {
  protected:
    testsupport::UiDriver ui{env};
};

TEST_F(CoverScreen, OpeningResetsTheModeSelectPanelToTheModeList) {
    // A different panel is planted first, so the check after Open passes only if opening the scene
    // writes ModeScelect itself.
    game::ModeScelectSceneNowPanel::GetSington()->nowPanel =
        game::ModeScelectSceneNowPanel::TruckMode;
    Open("Cover");
    EXPECT_EQ(game::ModeScelectSceneNowPanel::GetSington()->nowPanel,
              game::ModeScelectSceneNowPanel::ModeScelect);
}

TEST_F(CoverScreen, SettingsButtonTogglesThePanelAndCloseThenSettingsOpensItAgain) {
    Open("Cover");
    env.RunRealSeconds(1.0);  // the buttons pop in
    auto* cover = engine::FindObjectOfType<game::Cover>();
    ASSERT_NE(cover, nullptr);
    // Finds the panel by path on each call and so reads its position at that moment: y is 0 when
    // shown and -900 when hidden.
    auto panelY = [] {
        return dynamic_cast<engine::RectTransform*>(
                   engine::GameObject::Find("Canvas/SettingPanel")->transform())
            ->anchoredPosition()
            .y;
    };
    EXPECT_EQ(panelY(), -900.0f) << "waits below the screen";

    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_TRUE(cover->isSettingOpen);
    // The flag flips with the tap, but the panel takes time to slide, so its position is read half
    // a second later and within one unit.
    env.RunRealSeconds(0.5);
    EXPECT_NEAR(panelY(), 0.0f, 1.0f);
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_FALSE(cover->isSettingOpen);
    env.RunRealSeconds(0.5);
    EXPECT_NEAR(panelY(), -900.0f, 1.0f);

    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    env.RunRealSeconds(0.5);
    ASSERT_TRUE(ui.Tap("Canvas/SettingPanel/Close"));
    // The panel's own button has to clear isSettingOpen too. If the flag stayed true, the next
    // Settings tap would count as a close and a player would need two presses to see the panel
    // again.
    EXPECT_FALSE(cover->isSettingOpen);
    env.RunRealSeconds(0.5);
    EXPECT_NEAR(panelY(), -900.0f, 1.0f);
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_TRUE(cover->isSettingOpen) << "one press shows it again";
    env.RunRealSeconds(0.5);
    EXPECT_NEAR(panelY(), 0.0f, 1.0f);
}

}  // namespace
