// Rectangle maths: anchors, pivots, sizes and the places they give, as a designer sets them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// x and y are the lower-left corner relative to the rectangle's pivot. Failures are reported at
// these lines rather than at the caller, so callers that loop need a trace to tell the cases
// apart.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
  protected:
    // With this size and place the parent covers x 440 to 840 and y 210 to 510 in the world. The
    // world numbers in the tests come from these edges.
    void SetUp() override {
        // A 400 x 300 parent centred on its pivot, at (640, 360) in the world.
        parent = uitest::MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 300});
        parent->set_position(Vector3(640, 360, 0));
    }
    // As a member, the engine is built before `SetUp` runs, so it exists when the parent is
    // created.
    testsupport::TestEngine env;
    RectTransform* parent = nullptr;
};

// The first five values are the input and the last two the expected result. The cases are filled
// by position, so reordering fields changes their meaning. The pivot comes before position and
// size here, unlike in `MakeRect`.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;              // local rectangle
    Vector2 localPosition;  // in the parent's space
};

// Size is the anchor span times the parent's size plus `sizeDelta`, and the rectangle starts at
// minus pivot times size. The local position is the point the pivot picks between the anchors plus
// `anchoredPosition`. In the last case the span is 200 x 150, so the size is 210 x 160. Pivot (1,
// 0) picks (100, -75), and adding (5, 5) gives (105, -70).
TEST_F(RectTransformTest, PointAndStretchedAnchorsPlaceAndSizeTheRectangle) {
    const PlacementCase cases[] = {
        {"centre point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"lower-left point, corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -130}},
        {"stretched both ways, inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {-190, -130, 380, 260},
         {0, 0}},
        {"top bar stretched across",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, -10},
         {0, 50},
         {-200, -50, 400, 50},
         {0, 140}},
        {"middle half, pivot lower right",
         {.25f, .25f},
         {.75f, .75f},
         {1, 0},
         {5, 5},
         {10, 10},
         {-210, 0, 210, 160},
         {105, -70}},
    };
    for (const auto& c : cases) {
        // Names the case in any failure inside the loop, including those raised in `ExpectRect`.
        SCOPED_TRACE(c.name);
        RectTransform* r = uitest::MakeRect(c.name, parent, c.anchorMin, c.anchorMax,
                                            c.anchoredPosition, c.sizeDelta, c.pivot);
        ExpectRect(r->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        EXPECT_NEAR(r->localPosition().x, c.localPosition.x, 1e-3f);
        EXPECT_NEAR(r->localPosition().y, c.localPosition.y, 1e-3f);
        // The world rectangle is the local one moved by the parent's place.
        Rect w = r->worldRect();
        // For the first case this is 640 + 10 - 50 = 600, and the upper edge is 360 + 20 + 25 =
        // 405.
        EXPECT_NEAR(w.x, 640 + c.localPosition.x + c.rect.x, 1e-3f);
        EXPECT_NEAR(w.yMax(), 360 + c.localPosition.y + c.rect.yMax(), 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheirAnchors) {
    RectTransform* r = uitest::MakeRect("Panel", parent, {0, 0}, {1, 1}, {}, {0, 0});
    // Either setter moves one corner and has to leave the other in place. The checks at the end
    // read both back, so a second call that disturbed the first would show.
    r->set_offsetMin(Vector2(10, 20));
    r->set_offsetMax(Vector2(-30, -40));
    // 10 in from the left, 30 from the right, 20 up from the bottom, 40 down from the top.
    Rect w = r->worldRect();
    EXPECT_NEAR(w.xMin(), 640 - 200 + 10, 1e-3f);
    EXPECT_NEAR(w.xMax(), 640 + 200 - 30, 1e-3f);
    EXPECT_NEAR(w.yMin(), 360 - 150 + 20, 1e-3f);
    EXPECT_NEAR(w.yMax(), 360 + 150 - 40, 1e-3f);
    EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsGivesTheExactSizeUnderAnyAnchors) {
    RectTransform* stretched = uitest::MakeRect("Stretched", parent, {0, 0}, {1, 1}, {}, {0, 0});
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(stretched->rect().width, 100, 1e-3f);
    // `sizeDelta` is what is added to the anchor span, so a width of 100 over a span of 400 is
    // stored as -300.
    EXPECT_NEAR(stretched->sizeDelta().x, -300, 1e-3f);
    EXPECT_NEAR(stretched->rect().height, 300, 1e-3f);  // the other axis keeps following the parent

    RectTransform* point =
        uitest::MakeRect("Point", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    point->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70);
    // Both anchors are at one point and span nothing, so here `sizeDelta` equals the size. The
    // width of 10 must survive a change of height.
    EXPECT_EQ(point->sizeDelta(), Vector2(10, 70));
    EXPECT_EQ(point->anchorMin(), Vector2(0.5f, 0.5f));
}

// The off-centre pivot would expose an inset measured to the pivot instead of to the edge. The row
// ends up from y 470 to 500, with its pivot at 477.5.
TEST_F(RectTransformTest, InsetFromAnEdgeKeepsThatDistanceWhateverThePivot) {
    RectTransform* r =
        uitest::MakeRect("Row", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}, {0.5f, 0.25f});
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    // Each call settles one axis, so the second must not undo the height and top inset set by the
    // first.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
    Rect w = r->worldRect();
    EXPECT_NEAR(w.yMax(), 360 + 150 - 10, 1e-3f);
    EXPECT_NEAR(w.height, 30, 1e-3f);
    EXPECT_NEAR(w.xMin(), 640 - 200 + 5, 1e-3f);
    EXPECT_NEAR(w.width, 60, 1e-3f);
}

// The parent's lower-left corner moves from (440, 210) to (340, 310), and the corner child goes
// with it to (350, 320). No frame runs in between, so the new rectangles must be right as soon as
// they are read.
TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
    RectTransform* fill = uitest::MakeRect("Fill", parent, {0, 0}, {1, 1}, {}, {0, 0});
    RectTransform* corner =
        uitest::MakeRect("Corner", parent, {0, 0}, {0, 0}, {10, 10}, {20, 20}, {0, 0});
    parent->set_sizeDelta(Vector2(600, 100));
    ExpectRect(fill->rect(), -300, -50, 600, 100);
    EXPECT_NEAR(corner->worldRect().xMin(), 640 - 300 + 10, 1e-3f);
    EXPECT_NEAR(corner->worldRect().yMin(), 360 - 50 + 10, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    RectTransform* r = uitest::MakeRect("Icon", parent, {0, 0}, {0, 0}, {50, 50}, {20, 20});
    // A world position set from a screen point (the canvas is in screen pixels).
    r->set_position(Vector3(500, 300, 0));
    // The anchor is the parent's lower-left corner, (440, 210) in the world, so the result is (60,
    // 90).
    EXPECT_EQ(r->anchoredPosition(), Vector2(500 - 440, 300 - 210));
    r->set_localPosition(Vector3(0, 0, 5));
    // Local zero is the parent's pivot at its centre, which lies (200, 150) from the lower-left
    // anchor.
    EXPECT_EQ(r->anchoredPosition(), Vector2(200, 150));
    EXPECT_FLOAT_EQ(r->anchoredPosition3D().z, 5);
    // Setting the two-dimensional position must leave the depth of 5 untouched. The local place
    // becomes 1 - 200 and 2 - 150.
    r->set_anchoredPosition(Vector2(1, 2));
    EXPECT_EQ(r->localPosition(), Vector3(-199, -148, 5));
}

TEST_F(RectTransformTest, ReparentingKeepsTheLocalValuesOrTheWorldPlaceAsAsked) {
    RectTransform* other =
        uitest::MakeRect("Other", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    other->set_position(Vector3(100, 100, 0));
    RectTransform* a = uitest::MakeRect("A", parent, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    RectTransform* b = uitest::MakeRect("B", parent, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    // Read before the move, since it is the reference for what `b` must keep: (450, 220).
    Vector3 bWorld = b->position();

    // `a` keeps its anchored (10, 10) and so jumps in the world. The new parent's lower-left
    // corner is (50, 50), which puts `a` at (60, 60).
    a->SetParent(other, false);
    EXPECT_EQ(a->anchoredPosition(), Vector2(10, 10));
    EXPECT_EQ(a->position(), Vector3(100 - 50 + 10, 100 - 50 + 10, 0));

    b->SetParent(other, true);
    EXPECT_EQ(b->position(), bWorld);
    // To stay at (450, 220) under an anchor at (50, 50), the anchored position has to be rewritten
    // to (400, 170).
    EXPECT_EQ(b->anchoredPosition(), Vector2(bWorld.x - 50, bWorld.y - 50));
}

TEST_F(RectTransformTest, AClonedElementKeepsItsRectangle) {
    RectTransform* r =
        uitest::MakeRect("Card", parent, {0, 1}, {0, 1}, {30, -40}, {80, 60}, {0, 1});
    // Passing false keeps the local values. Under the same parent this also gives the same world
    // place, (470, 470).
    auto* clone = engine::Object::Instantiate(r->gameObject(), parent, false);
    auto* cr = dynamic_cast<RectTransform*>(clone->transform());
    // The clone's transform must really be a `RectTransform`. The assertion ends the test here,
    // before a null pointer is used.
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(cr->anchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(cr->sizeDelta(), Vector2(80, 60));
    EXPECT_EQ(cr->position(), r->position());
}

}  // namespace

namespace {

// Keeping the world pose means rewriting `sizeDelta`, because the anchors now span a different
// parent. The 380 x 280 menu needs (-620, -520) under the root and (-20, -20) again when it
// returns.
TEST_F(RectTransformTest, ReparentingThatKeepsTheWorldPoseKeepsAStretchedElementsSize) {
    // A menu stretched over its 400 x 300 parent is lifted to a 1000 x 800 root and back.
    auto* root = uitest::MakeRect("Root", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 800});
    root->set_position(Vector3(640, 360, 0));
    auto* menu = uitest::MakeRect("Menu", parent, {0, 0}, {1, 1}, {}, {-20, -20});
    Vector3 before[4], after[4];
    menu->GetWorldCorners(before);

    menu->SetParent(root, true);
    menu->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }

    // The round trip must restore the inset of 20, or the last check would start from a wrong
    // `sizeDelta`.
    menu->SetParent(parent, true);
    ExpectRect(menu->rect(), -190, -140, 380, 280);

    // Without keeping the world pose the anchors stretch over the new parent.
    menu->SetParent(root, false);
    // The unchanged (-20, -20) now applies to the 1000 x 800 span, which gives 980 x 780.
    ExpectRect(menu->rect(), -490, -390, 980, 780);
}

}  // namespace
