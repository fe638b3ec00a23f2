// Canvases: the screen-sized root, the scaler, and the draw list the renderer walks.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::CanvasScaler;
using engine::Rect;
using engine::Vector2;

// Each test builds a small canvas hierarchy through the uitest helpers and then reads back what
// the engine made of it. The scaling tests change scaler or screen settings and compare the
// canvas's local size with its size in pixels, starting from a 1280 by 720 screen. The hierarchy
// tests check which canvas counts as the root from a given element. The remaining tests collect
// draw items, the list that carries order, clipping, alpha and visibility, and one of them sets
// that list against what a raycast finds.
class CanvasTest : public ::testing::Test {
  protected:
    // Declared before ui because ui is built from env; members are constructed in declaration
    // order and destroyed in reverse.
    testsupport::TestEngine env;
    testsupport::UiDriver ui{env};
};

TEST_F(CanvasTest, TheRootCanvasIsTheScreenDividedByTheScaleFactor) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({800, 600});

    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float factor;
    };
    // The width ratio is 1280 / 800 = 1.6 and the height ratio 720 / 600 = 1.2. Match 0 takes the
    // width ratio, match 1 the height ratio, and 0.5 their geometric mean. Expand takes the
    // smaller ratio and Shrink the larger.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.6f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.2f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.3856406f},  // sqrt(1.6 * 1.2)
        {CanvasScaler::ScreenMatchMode::Expand, 0, 1.2f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0, 1.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        scaler->set_screenMatchMode(c.mode);
        scaler->set_matchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // The local rect is in canvas units, so it shrinks as the factor grows: 800 by 450 at 1.6,
        // about 1066.7 by 600 at 1.2.
        Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width, 1280 / c.factor, 1e-2f);
        EXPECT_NEAR(r.height, 720 / c.factor, 1e-2f);
        // Whatever the factor, the canvas covers the screen in pixels.
        Rect w = canvas->rectTransform()->worldRect();
        EXPECT_NEAR(w.xMin(), 0, 1e-2f);
        EXPECT_NEAR(w.yMax(), 720, 1e-2f);
    }
}

TEST_F(CanvasTest, TheCanvasFollowsTheScreenSizeAtTheNextPass) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    // Anchors on the parent's corners with zero extra size make the backdrop as large as the
    // canvas, so its world rect shows the canvas's own size.
    auto* full = uitest::MakeRect("Backdrop", canvas->transform(), {0, 0}, {1, 1}, {}, {0, 0});
    engine::Screen::SetSize(1920, 1080);
    env.Frames(1);
    Rect w = full->worldRect();
    EXPECT_NEAR(w.width, 1920, 1e-2f);
    EXPECT_NEAR(w.height, 1080, 1e-2f);
    EXPECT_NEAR(w.center().x, 960, 1e-2f);
}

TEST_F(CanvasTest, TheRootCanvasOfAnElementIsOnItsHierarchyRootOrTheFirstBelowIt) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* inner = uitest::MakeCanvas("Inner");
    inner->transform()->SetParent(canvas->transform(), false);
    auto* deep = uitest::MakeRect("Deep", inner->transform());
    // The search does not stop at Inner, the nearest canvas above Deep, but carries on to the
    // outermost one.
    EXPECT_EQ(engine::Canvas::FindRootCanvas(deep), canvas);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), canvas);

    auto* holder = engine::GameObject::Create("Holder");
    auto* ui2 = uitest::MakeCanvas("Ui");
    ui2->transform()->SetParent(holder->transform(), false);
    // Holder has no canvas itself, so the lookup has to go down to its child instead of up.
    EXPECT_EQ(engine::Canvas::FindRootCanvas(holder->transform()), ui2);
}

TEST_F(CanvasTest, TheDrawListIsInHierarchyOrderWithClipsAndGroupAlpha) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* page = uitest::MakeImage("Page", canvas->transform(), {}, {400, 400});
    page->gameObject()->AddComponent<engine::CanvasGroup>()->set_alpha(0.5f);
    page->gameObject()->AddComponent<engine::RectMask2D>();
    auto* title =
        uitest::MakeRect("Title", page->transform())->gameObject()->AddComponent<engine::Text>();
    title->set_text("Garage");
    auto* icon = uitest::MakeImage("Icon", page->transform(), {0, 0}, {50, 50});
    icon->set_color(engine::Color(1, 0, 0, 0.8f));
    auto* hidden = uitest::MakeImage("Hidden", page->transform());
    hidden->gameObject()->SetActive(false);
    auto* lifted = uitest::MakeCanvas("Menu", 3);
    // With its own sorting, the nested canvas leaves its parent's draw list and gets an entry of
    // its own among the collected canvases.
    lifted->set_overrideSorting(true);
    lifted->transform()->SetParent(page->transform(), false);
    uitest::MakeImage("MenuBack", lifted->transform());

    std::vector<engine::CanvasDrawItem> items;
    canvas->CollectGraphics(items);
    // Page, Title and Icon remain. Hidden is inactive, and MenuBack belongs to the lifted canvas.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, page);
    EXPECT_EQ(items[1].graphic, title);
    EXPECT_EQ(items[2].graphic, icon);
    // The page carries the mask, yet the mask clips what lies beneath it and not the page's own
    // image.
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[2].clipped);
    EXPECT_NEAR(items[2].clipRect.width, 400, 1e-3f);
    EXPECT_FLOAT_EQ(items[2].groupAlpha, 0.5f);
    // The item's colour already includes the group alpha, 0.8 * 0.5 = 0.4, so applying groupAlpha
    // to it again would fade it twice.
    EXPECT_NEAR(items[2].color.a, 0.4f, 1e-5f);

    // The lifted menu draws as a canvas of its own, after the main one.
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::CollectCanvases(canvases);
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[1], lifted);
    // Emptied first so that the count below covers the lifted canvas alone.
    items.clear();
    lifted->CollectGraphics(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].clipped);  // it still sits inside the page's mask
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.5f);
}

TEST_F(CanvasTest, AMaskThatHidesItsGraphicStillTakesThePointer) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* view = uitest::MakeImage("View", canvas->transform(), {}, {300, 300});
    view->gameObject()->AddComponent<engine::Mask>()->set_showMaskGraphic(false);
    std::vector<engine::CanvasDrawItem> items;
    canvas->CollectGraphics(items);
    ASSERT_EQ(items.size(), 1u);
    // The hidden mask graphic keeps its place in the list and is only marked as not visible;
    // dropping the item would fail the size check above.
    EXPECT_FALSE(items[0].visible);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(ui.CenterOf("Canvas/View"), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), view->gameObject());
}

}  // namespace
