// Layout groups placing and sizing their children for real.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Edges of a child in its parent's space.
struct Edges {
    // All values are in the parent's units with y pointing up, so a lower row has a smaller `top`.
    // The origin is the parent's pivot.
    float left, top, width, height;
};
// `rect()` is measured from the child's own pivot and `localPosition()` says where that pivot lies
// in the parent, so their sum gives the edge. A 30 x 30 child with a centred pivot at (0, 0) has
// left -15 and top 15.
Edges EdgesOf(RectTransform* child) {
    Rect r = child->rect();
    return {child->localPosition().x + r.xMin(), child->localPosition().y + r.yMax(), r.width,
            r.height};
}

class LayoutGroupTest : public ::testing::Test {
  protected:
    // The box has no parent and a centred pivot, so its edges lie at plus and minus half its size.
    // At 300 x 400 the left edge is -150 and the top 200, the numbers the expectations start from.
    RectTransform* Container(Vector2 size) {
        return uitest::MakeRect("Box", nullptr, {.5f, .5f}, {.5f, .5f}, {}, size);
    }
    // Items are parented one after another, and the layouts under test place them in that order.
    // Their 30 x 30 size matters only where the group leaves a dimension alone. Numbering restarts
    // at Item0 on each call, so find items by the returned pointers, not by name.
    std::vector<RectTransform*> Children(RectTransform* parent, int n) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(uitest::MakeRect("Item" + std::to_string(i), parent, {.5f, .5f},
                                           {.5f, .5f}, {}, {30, 30}));
        return out;
    }
    testsupport::TestEngine env;
};

// Each column steps by cell plus gap, 100 + 10 = 110, and each row by 50 + 20 = 70. Cell 3 is
// column 1 of row 1: left -150 + 5 + 110 = -35, top 200 - 7 - 70 = 123.
TEST_F(LayoutGroupTest, GridLaysFiveCellsInTwoColumnsWithSpacingAndPadding) {
    RectTransform* box = Container({300, 400});
    auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({100, 50});
    grid->set_spacing({10, 20});
    // The third value is the top padding and the fourth the bottom. They differ so that swapping
    // them would shift every expected top.
    grid->set_padding(engine::RectOffset(5, 5, 7, 3));
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(2);
    auto cells = Children(box, 5);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);

    const Rect area = box->rect();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Edges e = EdgesOf(cells[i]);
        EXPECT_NEAR(e.left, area.xMin() + 5 + (i % 2) * 110, 1e-3f);
        // The integer division `i / 2` gives the row, and it is subtracted because rows go down
        // while y goes up.
        EXPECT_NEAR(e.top, area.yMax() - 7 - (i / 2) * 70, 1e-3f);
        EXPECT_NEAR(e.width, 100, 1e-3f);
        EXPECT_NEAR(e.height, 50, 1e-3f);
    }
    // Three rows want 7 + 3 + 3 * 50 + 2 * 20 of height.
    EXPECT_NEAR(grid->preferredHeight(), 200, 1e-3f);
}

TEST_F(LayoutGroupTest, GridAlignsTheBlockAndStartsFromTheChosenCorner) {
    RectTransform* box = Container({300, 400});
    auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({100, 50});
    grid->set_spacing({10, 20});
    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraintCount(2);
    grid->set_childAlignment(engine::TextAnchor::UpperCenter);
    // Starting at the upper right fills a row from right to left, but the block as a whole is
    // still placed by the alignment.
    grid->set_startCorner(engine::GridLayoutGroup::Corner::UpperRight);
    auto cells = Children(box, 3);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The 210-wide block sits in the middle of 300: 45 in from the left; the first cell on the
    // right.
    EXPECT_NEAR(EdgesOf(cells[0]).left, -150 + 45 + 110, 1e-3f);
    // The second cell goes to the left column, at -105, and the third wraps back to the right
    // column, at 5.
    EXPECT_NEAR(EdgesOf(cells[1]).left, -150 + 45, 1e-3f);
    EXPECT_NEAR(EdgesOf(cells[2]).left, -150 + 45 + 110, 1e-3f);
}

// No constraint is set, so the column count comes from the width. Three columns need 3 * 90 + 2 *
// 10 = 290 of the 300, and a fourth would need 390. Ten cells then make four rows.
TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    RectTransform* box = Container({300, 400});
    auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({90, 90});
    grid->set_spacing({10, 10});
    auto cells = Children(box, 10);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(EdgesOf(cells[2]).left, -150 + 200, 1e-3f);  // three to a row
    EXPECT_NEAR(EdgesOf(cells[3]).left, -150, 1e-3f);
    EXPECT_NEAR(grid->preferredHeight(), 4 * 90 + 3 * 10, 1e-3f);
    // Cells that take no width all fit in one row, and the group asks for that one row.
    grid->set_cellSize({10, 90});
    // A 10-wide cell with a gap of -10 gives a column step of zero, so the count can't come from
    // dividing the width by the step. The group has to handle this case by itself.
    grid->set_spacing({-10, 10});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The last cell sharing its top with the first shows that no row break happened among the ten.
    EXPECT_NEAR(EdgesOf(cells[9]).top, EdgesOf(cells[0]).top, 1e-3f);
    EXPECT_NEAR(grid->preferredHeight(), 90, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalListStacksPreferredHeightsFromTheTop) {
    RectTransform* box = Container({200, 300});
    auto* list = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    list->set_spacing(5);
    list->set_padding(engine::RectOffset(10, 10, 10, 10));
    // The two visible rows and their gap use 85 of the inner 280. With expansion on, the other 195
    // would be shared among them and the heights would no longer be 40.
    list->set_childForceExpandHeight(false);
    auto rows = Children(box, 3);
    for (auto* r : rows) {
        auto* le = r->gameObject()->AddComponent<engine::LayoutElement>();
        le->set_minHeight(30);
        le->set_preferredHeight(40);
    }
    // If the hidden row still counted, the third row would start at 150 - 10 - 90 = 50 instead of
    // 95.
    rows[1]->gameObject()->SetActive(false);  // inactive children take no room
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(EdgesOf(rows[0]).top, 150 - 10, 1e-3f);
    EXPECT_NEAR(EdgesOf(rows[2]).top, 150 - 10 - 40 - 5, 1e-3f);
    EXPECT_NEAR(EdgesOf(rows[2]).height, 40, 1e-3f);
    // Across the column each row takes the inner width.
    EXPECT_NEAR(EdgesOf(rows[0]).left, -100 + 10, 1e-3f);
    // The list is 200 wide with 10 of padding on either side, so the rows' own width of 30 is
    // replaced by 180.
    EXPECT_NEAR(EdgesOf(rows[0]).width, 180, 1e-3f);
}

TEST_F(LayoutGroupTest, RowSharesLeftoverSpaceByFlexibleWidthAndShrinksToMinimum) {
    RectTransform* box = Container({300, 50});
    auto* row = box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->set_spacing(10);
    // With expansion off, only an item's own flexible width earns it a share of the spare room, so
    // the fixed item stays at 50.
    row->set_childForceExpandWidth(false);
    auto items = Children(box, 2);
    auto* fixed = items[0]->gameObject()->AddComponent<engine::LayoutElement>();
    fixed->set_minWidth(20);
    fixed->set_preferredWidth(50);
    // This item asks for no preferred width and is the only flexible one, so it gets all that is
    // left: 300 - 50 - 10 = 240.
    items[1]->gameObject()->AddComponent<engine::LayoutElement>()->set_flexibleWidth(1);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(EdgesOf(items[0]).width, 50, 1e-3f);
    EXPECT_NEAR(EdgesOf(items[1]).left, -150 + 60, 1e-3f);
    EXPECT_NEAR(EdgesOf(items[1]).width, 240, 1e-3f);

    // Narrower than the preferred total: the fixed item goes toward its minimum.
    box->set_sizeDelta({45, 50});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The row needs 30 at minimum and 60 at preferred size, gap included. A width of 45 is
    // halfway, so the item is halfway between 20 and 50, at 35.
    EXPECT_NEAR(EdgesOf(items[0]).width, 35, 1e-3f);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListToItsRows) {
    RectTransform* box = Container({200, 10});
    auto* list = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The rows have no layout element, so with height control off their own 30 is what the list
    // adds up.
    list->set_childControlHeight(false);
    list->set_childForceExpandHeight(false);
    box->gameObject()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto rows = Children(box, 4);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(box->rect().height, 4 * 30, 1e-3f);
    // The box grew from 10 to 120 around its centred pivot, which puts its top at 60. Three rows
    // of 30 lie above the last one.
    EXPECT_NEAR(EdgesOf(rows[3]).top, 60 - 90, 1e-3f);
}

// No rebuild is forced here: running a frame has to do the layout. The default group shares the
// width evenly, 300 / 3 = 100 each and then 300 / 4 = 75.
TEST_F(LayoutGroupTest, LayoutRunsEveryFrameUnderACanvas) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    RectTransform* box =
        uitest::MakeRect("Box", canvas->transform(), {.5f, .5f}, {.5f, .5f}, {}, {300, 100});
    box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto items = Children(box, 3);
    env.Frames(1);
    EXPECT_NEAR(EdgesOf(items[2]).left, -150 + 200, 1e-3f);
    Children(box, 1);  // a fourth item joins and the next pass makes room for it
    env.Frames(1);
    EXPECT_NEAR(EdgesOf(items[2]).width, 75, 1e-3f);
}

TEST_F(LayoutGroupTest, TextReportsAPreferredSizeThatGrowsWithItsContent) {
    RectTransform* rt = Container({100, 30});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(20);
    text->set_text("Cash");
    // No rebuild or frame runs in this test, so the text must measure its current content when
    // asked. The short width has to be stored before the content changes.
    float shortWidth = text->preferredWidth();
    text->set_text("Cash <color=#FF0000FF>and</color> keys");
    EXPECT_GT(text->preferredWidth(), shortWidth);
    EXPECT_GT(shortWidth, 0);
    // Wrapped in a 100-wide box the long text needs more than one line.
    EXPECT_GT(text->preferredHeight(), text->fontSize() * 1.2f);
}

}  // namespace
