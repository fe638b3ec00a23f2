// The title screen: what it sets up before its first frame, and the settings button and the
// panel's close button.
#include <gtest/gtest.h>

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
    game::ModeScelectSceneNowPanel::GetSington()->nowPanel =
        game::ModeScelectSceneNowPanel::TruckMode;
    Open("Cover");
    EXPECT_EQ(game::ModeScelectSceneNowPanel::GetSington()->nowPanel,
              game::ModeScelectSceneNowPanel::ModeScelect);
}

TEST_F(CoverScreen, SettingsButtonTogglesThePanelAndCloseThenSettingsOpensItAgain) {
    Open("Cover");
    auto* cover = engine::FindObjectOfType<game::Cover>();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_TRUE(cover->isSettingOpen);
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_FALSE(cover->isSettingOpen);

    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    cover->OnCloseSetting();
    EXPECT_FALSE(cover->isSettingOpen);
    ASSERT_TRUE(ui.Tap("Canvas/CoverPanel/Settings"));
    EXPECT_TRUE(cover->isSettingOpen) << "one press shows it again";
}

}  // namespace
