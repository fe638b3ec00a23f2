// The achievement manager as far as spending cash uses it: one per scene, and the spent-cash
// counter written at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/core/GDEAchievementData.h"
#include "game/core/Main.h"
#include "game/economy/AchievementManager.h"
#include "tests/support/TestEngine.h"

namespace {

using game::AchievementManager;

TEST(AchievementManagerTest, OneManagerPerSceneMadeOnFirstUse) {
    testsupport::TestEngine env;
    AchievementManager* m = AchievementManager::GetSington();
    EXPECT_EQ(AchievementManager::GetSington(), m);
    EXPECT_EQ(m->gameObject()->name(), "AchievementManager");
    EXPECT_FALSE(m->gameObject()->scene()->isKeptScene());
    // The frame run after Destroy lets the removal finish before the manager is asked for again.
    // The count of one at the end shows that the replacement stands alone.
    engine::Object::Destroy(m->gameObject());
    env.Frames(1);
    AchievementManager* next = AchievementManager::GetSington();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<AchievementManager>().size(), 1u);
}

TEST(AchievementManagerTest, SpentCashAddsToAchievement11AndIsSavedAtOnce) {
    testsupport::TestEngine env;
    game::Main* main = game::Main::Sington();
    AchievementManager::GetSington()->StoreValue_SpendCashNumber(250);
    // The second amount adds to the first: 250 + 100 = 350. No frame runs between the calls and
    // the checks, so the value read from the preferences cannot have waited for a commit at the
    // end of a frame.
    AchievementManager::GetSington()->StoreValue_SpendCashNumber(100);
    EXPECT_EQ(main->GetAchievementData("Achievement11")->nowValue(), 350.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Achievement11_nowValue"), 350.0f);
}

}  // namespace
