// The loading scene and its widgets: progress shown cut toward zero, the target loaded in the
// background or after a fade, targets that cannot be loaded, the spinner, rotating texts and
// tip pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ChangeText.h"
#include "game/core/ChangeTips.h"
#include "game/core/Loading.h"
#include "game/core/LoadingCircle.h"
#include "tests/game/core/SceneFlowFixture.h"

namespace {

using sceneflowtest::ActiveScene;

// Drives the loading screen from a scene change to its target and tests its widgets on their own.
// Loading::LoadScene stores the target in the static loadName and opens the loading scene, whose
// component then loads the target in the background or waits and fades to it. The scene tests step
// the engine until the active scene has the expected name. The widget tests build bare objects,
// set the public fields and only then run frames, because the widgets read those fields when they
// start.
class LoadingScene : public sceneflowtest::SceneFlowTest {};

TEST_F(LoadingScene, ProgressTextIsCutTowardZero) {
    auto* go = engine::GameObject::Create("Loading");
    auto* text = engine::GameObject::Create("Percent", engine::RectTransform::StaticType())
                     ->AddComponent<engine::Text>();
    auto* bar = engine::GameObject::Create("Fill", engine::RectTransform::StaticType())
                    ->AddComponent<engine::Image>();
    auto* loading = go->AddComponent<game::Loading>();
    loading->LoadingText = text;
    loading->LoadingImage = bar;
    struct Case {
        float progress;
        const char* shown;
        int percent;
    };
    // The text drops the fraction instead of rounding: 0.899 is 89.9 percent and shows as 89%, and
    // 0.999 shows 99%, so 100% appears only when loading is complete. The bar gets the exact
    // fraction.
    for (const Case& c :
         {Case{0.0f, "0%", 0}, Case{0.3f, "30%", 30}, Case{0.899f, "89%", 89},
          Case{0.9f, "90%", 90}, Case{0.999f, "99%", 99}, Case{1.0f, "100%", 100}}) {
        loading->ShowProgress(c.progress);
        EXPECT_EQ(text->text(), c.shown) << c.progress;
        EXPECT_EQ(loading->progress, c.percent);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.progress);
    }
}

TEST_F(LoadingScene, LoadsTheTargetInTheBackgroundShowingItsProgress) {
    Open("Cover");
    game::Loading::LoadScene("ModeSelect", "Loading");
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Loading"; }, 60));
    // Gathers each text seen on the way, since the label is gone once the target scene is active.
    std::set<std::string> shown;
    ASSERT_TRUE(env.RunUntil(
        [&] {
            // Find gives null while no such label exists, as before the canvas is there or after
            // the scene has changed.
            if (auto* t = engine::GameObject::Find("Canvas/Percent"))
                shown.insert(t->GetComponent<engine::Text>()->text());
            return ActiveScene() == "ModeSelect";
        },
        300));
    // One value between the ends is enough; which of them a check catches depends on how the load
    // falls on the frames.
    EXPECT_TRUE(shown.count("30%") || shown.count("60%") || shown.count("90%"))
        << "progress was shown on the way";
    EXPECT_EQ(game::Loading::loadName, "ModeSelect");
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(LoadingScene, WithoutATargetItGoesToTheTitleScreen) {
    // Opening the scene directly bypasses LoadScene, so no target has been set.
    Open("Loading");
    EXPECT_TRUE(env.log().Contains("no scene to load"));
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Cover"; }, 300));
}

TEST_F(LoadingScene, ATargetThatCannotBeLoadedReturnsToTheScreenTheMoveCameFrom) {
    // "Garage" is in the build, but its file is not there yet; "Shop" is not in the build.
    for (const char* target : {"Shop", "Garage"}) {
        SCOPED_TRACE(target);
        Open("ModeSelect");
        // Cleared for each target, so that the message found below belongs to this one.
        env.log().Clear();
        game::Loading::LoadScene(target, "Loading");
        ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "Loading"; }, 60));
        // The way back leads to ModeSelect, where the move began, and not to the title screen used
        // when there is no target.
        ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "ModeSelect"; }, 300));
        EXPECT_TRUE(env.log().Contains(std::string("'") + target + "'"));
        // Gives the scene changer time to finish before checking that it does not stay over the
        // screen.
        env.RunRealSeconds(1.0);
        EXPECT_FALSE(ChangerShown());
    }
}

TEST_F(LoadingScene, WithoutBackgroundLoadingItShowsForKeepTimeThenFadesToTheTarget) {
    game::Loading::loadName = "ModeSelect";
    auto* loading = engine::GameObject::Create("Loading")->AddComponent<game::Loading>();
    // Both fields are set before the first frame runs, so the component starts in the timed mode.
    loading->isAsync = false;
    loading->keepTime = 1.0f;
    env.RunSeconds(0.5);
    // value follows the elapsed time, here half of the one-second keepTime; the tolerance allows
    // for whole frames.
    EXPECT_NEAR(loading->value, 0.5f, 0.05f);
    EXPECT_EQ(loading->totleTime, 1.0f);
    // Brings the total to 1.1 seconds, just past keepTime, when the fade should have begun.
    env.RunSeconds(0.6);
    EXPECT_TRUE(game::FadeEffect::single) << "the fade has started";
    ASSERT_TRUE(env.RunUntil([] { return ActiveScene() == "ModeSelect"; }, 120));
    EXPECT_EQ(game::FadeEffect::LastSceneName, "Main");
}

// ---- widgets

std::vector<engine::Transform*> Blocks(int n) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::GameObject::Create("Block" + std::to_string(i))->transform());
    return out;
}

// Returns the index of the single block at full scale, or -1 when none is. The spinner hides
// blocks by scaling them to zero, so any other scale fails the check.
int Shown(const std::vector<engine::Transform*>& blocks) {
    int shown = -1;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i]->localScale() == engine::Vector3::one()) {
            EXPECT_EQ(shown, -1) << "only one block shows";
            shown = static_cast<int>(i);
        } else {
            EXPECT_EQ(blocks[i]->localScale(), engine::Vector3::zero());
        }
    }
    return shown;
}

TEST_F(LoadingScene, SpinnerShowsOneBlockByItsValue) {
    auto blocks = Blocks(4);
    auto* circle = engine::GameObject::Create("Spinner")->AddComponent<game::LoadingCircle>();
    for (auto* b : blocks)
        circle->circleblocks.emplace_back(b);
    // The value is cut to 5 and wrapped over 4 blocks, which gives index 1.
    circle->currentValue = 5.7f;
    circle->SetIndex();
    EXPECT_EQ(Shown(blocks), 1);

    // Reversed once: index 1 is now the third block of the original order.
    circle->inverseDirection = true;
    // The order 0, 1, 2, 3 becomes 3, 2, 1, 0, which puts original block 2 at index 1. Clearing
    // the flag makes this happen once; a second reversal would show block 1 at the next call.
    circle->SetIndex(1);
    EXPECT_FALSE(circle->inverseDirection);
    EXPECT_EQ(Shown(blocks), 2);
    circle->SetIndex(1);
    EXPECT_EQ(Shown(blocks), 2);

    // It turns turnSpeed blocks a second, in unscaled time.
    circle->currentValue = 0;
    circle->turnSpeed = 2;
    // Two blocks a second for 1.01 seconds gives about 2.02; the extra hundredth keeps the value
    // from ending just below 2.
    env.RunRealSeconds(1.01);
    EXPECT_EQ(static_cast<int>(circle->currentValue), 2);
}

TEST_F(LoadingScene, SpinnerWithoutSpeedOrBlocksStaysQuiet) {
    auto* still = engine::GameObject::Create("Spinner")->AddComponent<game::LoadingCircle>();
    // Without speed the spinner logs the message and disables itself. Having no blocks is no
    // reason to stop, so the second spinner stays enabled.
    still->turnSpeed = 0;
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<game::LoadingCircle>();
    env.Frames(10);
    EXPECT_TRUE(env.log().Contains("Turn speed value should to be bigger than zero"));
    EXPECT_FALSE(still->enabled());
    EXPECT_TRUE(empty->enabled());
    // Must return without wrapping the index, since there is no block count to divide by.
    empty->SetIndex(3);
}

TEST_F(LoadingScene, TextsAndTipsStepThroughTheirListsAndWrap) {
    // A fixed seed makes the starting entries repeatable; the test still reads them from nowIndex
    // instead of assuming them.
    engine::Random::InitState(5);
    auto* textObject = engine::GameObject::Create("Tip", engine::RectTransform::StaticType());
    auto* text = textObject->AddComponent<engine::Text>();
    auto* texts = textObject->AddComponent<game::ChangeText>();
    texts->strs = {"one", "two", "three"};
    texts->changetime = 1.0f;

    auto* tipsImage = engine::GameObject::Create("Picture", engine::RectTransform::StaticType())
                          ->AddComponent<engine::Image>();
    auto* tips = engine::GameObject::Create("Tips")->AddComponent<game::ChangeTips>();
    tips->tipsImage = tipsImage;
    for (const char* path : {"Loading/Tip1", "Loading/Tip2"})
        tips->tipsSprite.emplace_back(engine::Resources::Load<engine::Sprite>(path));
    tips->changetime = 1.0f;

    env.Frames(1);
    const int firstText = texts->nowIndex;
    const int firstTip = tips->nowIndex;
    EXPECT_EQ(text->text(), texts->strs[firstText]);
    EXPECT_EQ(tipsImage->sprite(), tips->tipsSprite[firstTip].get());
    EXPECT_LT(text->color().a, 0.2f) << "fades in";
    // Moves the checks to about 0.6 seconds after a change, away from the moment of switching, and
    // late enough for the fade-in to be complete.
    env.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    // Four steps take both lists past their ends: a text start of 2 goes 0, 1, 2, 0, and a tip
    // start of 1 goes 0, 1, 0, 1.
    for (int step = 1; step <= 4; ++step) {
        env.RunSeconds(1.0);
        EXPECT_EQ(texts->nowIndex, (firstText + step) % 3);
        EXPECT_EQ(text->text(), texts->strs[texts->nowIndex]);
        EXPECT_EQ(tips->nowIndex, (firstTip + step) % 2);
        EXPECT_EQ(tipsImage->sprite(), tips->tipsSprite[tips->nowIndex].get());
    }
}

TEST_F(LoadingScene, EmptyTextAndTipListsLeaveTheScreenAsItIs) {
    auto* textObject = engine::GameObject::Create("Tip", engine::RectTransform::StaticType());
    auto* text = textObject->AddComponent<engine::Text>();
    text->set_text("Loading");
    auto* texts = textObject->AddComponent<game::ChangeText>();
    auto* tips = engine::GameObject::Create("Tips")->AddComponent<game::ChangeTips>();
    env.RunSeconds(5);
    // Called directly as well, because with empty lists no timer is left running to call them.
    // There is no entry to step to, so the text must stay as it was.
    texts->Change();
    tips->Change();
    EXPECT_EQ(text->text(), "Loading");
    EXPECT_FALSE(texts->IsInvoking());
    EXPECT_FALSE(tips->IsInvoking());
    EXPECT_EQ(env.log().Errors(), 0);
}

}  // namespace
