// The scene switcher: loads at once or held for a second in the background, its progress
// display, its log line, and the small setters that skip missing targets.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoading.h"
#include "tests/game/core/SceneFlowFixture.h"

namespace {

using sceneflowtest::ActiveScene;

class SceneSwitcher : public sceneflowtest::SceneFlowTest {
  protected:
    // UI components need a RectTransform, so the object is created with one instead of the plain
    // transform.
    engine::GameObject* Ui(const char* name) {
        return engine::GameObject::Create(name, engine::RectTransform::StaticType());
    }
};

TEST_F(SceneSwitcher, WithoutAProgressDisplayItLoadsAtOnceAndAnEmptyNameMeansTheFirstScene) {
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<game::SceneLoading>();
    // Nothing is assigned as a progress display, and that alone selects the direct load.
    EXPECT_FALSE(switcher->asyncFlag());
    switcher->LoadScene("");
    // The log line is written during the call, so it can be checked before the frame in which the
    // new scene becomes active. An empty name appears as index0.
    EXPECT_TRUE(env.log().Contains("ApplicationLoadLevel -> index0 -> isAsyncFalse Time "));
    env.Frames(1);
    EXPECT_EQ(ActiveScene(), "Spalsh_TVG");
    EXPECT_EQ(game::SceneLoading::GetCurrentSceneName(), "Spalsh_TVG");
}

TEST_F(SceneSwitcher, WithAProgressDisplayItShowsTheLoadAndLetsItInAfterASecond) {
    Open("ModeSelect");
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<game::SceneLoading>();
    // The switcher and its display have to outlive the change from ModeSelect to Cover; otherwise
    // the later checks and Reload would use destroyed objects. The text and the bar are kept
    // through their parent.
    engine::Object::DontDestroyOnLoad(switcher->gameObject());
    auto* root = Ui("Progress");
    engine::Object::DontDestroyOnLoad(root);
    auto* percent = Ui("Percent")->AddComponent<engine::Text>();
    percent->transform()->SetParent(root->transform(), false);
    auto* bar = Ui("Bar")->AddComponent<engine::Image>();
    bar->transform()->SetParent(root->transform(), false);
    // Starts half full so that the reset to 0 can be told from a bar that was not touched.
    bar->set_fillAmount(0.5f);
    switcher->loadingProcessInfoRoot = root->transform();
    switcher->loadingPercentText = percent;
    switcher->loadingSprite = bar;
    env.Frames(2);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_FALSE(root->activeSelf()) << "hidden without a load";

    switcher->LoadScene("Cover");
    EXPECT_TRUE(env.log().Contains("ApplicationLoadLevel -> nameCover -> isAsyncTrue Time "));
    env.RunRealSeconds(0.5);
    EXPECT_EQ(ActiveScene(), "ModeSelect") << "held";
    EXPECT_TRUE(root->activeSelf());
    // Progress stops at 0.9 while the finished load is held back, which gives 90.00% in the text
    // and 0.9 in the bar.
    EXPECT_EQ(percent->text(), "90.00%");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 40));
    // One more frame lets the switcher notice that the load has ended, hide the display and empty
    // its text.
    env.Frames(1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(percent->text(), "");

    switcher->Reload();
    // Reload asks for the active scene again. The log already holds one such line from the first
    // load of Cover, so the second one makes two.
    ASSERT_TRUE(env.RunUntil([&] { return env.log().Count("nameCover -> isAsyncTrue") == 2; }, 2));
}

TEST_F(SceneSwitcher, SettersSkipMissingTargetsAndUnchangedStates) {
    game::SceneLoading::SetFillAmount(nullptr, 0.3f);
    game::SceneLoading::FillInfo(nullptr, "x");
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<game::SceneLoading>();
    // The cast picks the GameObject overload; a bare nullptr would fit the overload for transforms
    // as well and not compile.
    switcher->SetActive(static_cast<engine::GameObject*>(nullptr), true);
    auto* item = engine::GameObject::Create("Item");
    switcher->SetActive(item, false);
    EXPECT_FALSE(item->activeSelf());
    // The transform overload acts on the object that owns the transform, so item itself becomes
    // active again.
    switcher->SetActive(item->transform(), true);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(env.log().Errors(), 0);
}

}  // namespace
