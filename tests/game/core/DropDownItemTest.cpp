// The drop-down list as a scene file lays it out: building and rebuilding its elements, the
// value and its event, the layout per direction, the fold and unfold times, lifting the menu
// over the mask, the enumeration forms, and a player opening it and choosing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DropDownItem.h"
#include "game/core/DropDownItemElement.h"
#include "game/core/TimeManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using game::DropDownItem;
using game::DropDownItemElement;
using Strings = std::vector<std::string>;

// The numbers matter: the enumeration tests expect the names sorted by them, so Sunny (0) has to
// come before Rain (1) and Snow (2).
enum class Weather { Sunny = 0, Rain = 1, Snow = 2 };

// A 160 x 50 box in a panel, its menu (a list root with a fade) and a 160 x 40 item template
// wired as the header of DropDownItem describes: the box and the mask fold and unfold, the
// template reports itself to OnElementToggle.
const char* kDropDown = R"({"objects": [
  {"id": 1, "name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [{"id": 2, "type": "Canvas"}],
   "children": [
    {"id": 3, "name": "Panel", "transform": {"type": "RectTransform", "sizeDelta": [600, 400]},
     "children": [
      {"id": 10, "name": "DropDown",
       "transform": {"type": "RectTransform", "sizeDelta": [160, 50]},
       "components": [{"id": 11, "type": "DropDownItem", "fields": {
          "foldArrowFlag": {"ref": 31}, "selectValue": {"ref": 21}, "itemPrefab": {"ref": 51},
          "itemButtonRoot": {"ref": 40}, "menuBgMask": {"ref": 12}, "_menuRoot": {"ref": 30}}}],
       "children": [
        {"id": 12, "name": "Mask", "transform": {"type": "RectTransform"},
         "components": [
           {"id": 13, "type": "Image", "fields": {"color": [0, 0, 0, 0.3]}},
           {"id": 14, "type": "Button", "fields": {"onClick": [
              {"target": {"ref": 11}, "method": "ToggleFold", "mode": "Void"}]}}]},
        {"id": 20, "name": "Select",
         "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                       "sizeDelta": [0, 0]},
         "components": [
           {"id": 22, "type": "Image"},
           {"id": 21, "type": "DropDownItemElement", "fields": {
              "elementText": {"ref": 25}, "toggleEvent": [
                {"target": {"ref": 11}, "method": "ToggleFold", "mode": "Void"}]}}],
         "children": [
           {"id": 24, "name": "Label",
            "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                          "sizeDelta": [0, 0]},
            "components": [{"id": 25, "type": "Text"}]},
           {"id": 31, "name": "Arrow",
            "transform": {"type": "RectTransform", "sizeDelta": [20, 20]}}]},
        {"id": 30, "name": "Menu",
         "transform": {"type": "RectTransform", "sizeDelta": [160, 50]},
         "children": [
          {"id": 40, "name": "List", "transform": {"type": "RectTransform"},
           "components": [{"id": 41, "type": "CanvasGroup"}],
           "children": [
            {"id": 50, "name": "Item", "active": false,
             "transform": {"type": "RectTransform", "sizeDelta": [160, 40]},
             "components": [
               {"id": 52, "type": "Image"},
               {"id": 51, "type": "DropDownItemElement", "fields": {
                  "checkImage": {"ref": 55}, "elementText": {"ref": 57}, "toggleEvent": [
                    {"target": {"ref": 11}, "method": "OnElementToggle", "mode": "Object",
                     "arg": {"ref": 51}}]}}],
             "children": [
               {"id": 54, "name": "Check",
                "transform": {"type": "RectTransform", "sizeDelta": [20, 20]},
                "components": [{"id": 55, "type": "Image"}]},
               {"id": 56, "name": "ItemLabel",
                "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                          "sizeDelta": [0, 0]},
                "components": [{"id": 57, "type": "Text"}]}]}]}]}]}]}]}]})";

// Loads the scene above afresh for each test and finds the drop-down in it. The listener adds the
// value at each ValueChangeEvent to changes, which is how a test tells a silent change of value
// from an announced one.
class DropDownItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registered out of value order (2, 0, 1), so a list that comes back as Sunny, Rain, Snow
        // must have been sorted by value and not by registration.
        engine::RegisterEnum<Weather>("DropDownItemTest+Weather",
                                      {{"Snow", 2}, {"Sunny", 0}, {"Rain", 1}});
        auto roots = engine::SceneFile::Load(nlohmann::json::parse(kDropDown),
                                             env.engine().activeScene(), "dropdown.json");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with drop
        // still null.
        ASSERT_TRUE(roots.has_value()) << env.log().Dump();
        canvas = (*roots)[0]->transform();
        drop = canvas->Find("Panel/DropDown")->gameObject()->GetComponent<DropDownItem>();
        drop->ValueChangeEvent.AddListener(
            [this](DropDownItem* d) { changes.push_back(d->Value()); });
    }

    // Object names in list order. An entry whose element is gone reads "(gone)", so a stale slot
    // shows up in the comparison instead of being dereferenced.
    Strings ElementNames() const {
        Strings out;
        for (auto& e : drop->itemButtons)
            out.push_back(e ? e->GetName() : "(gone)");
        return out;
    }
    // Texts of the elements whose check image is enabled. Two entries would mean that a new
    // selection left the old mark behind; no entries mean that nothing is marked.
    Strings Marked() const {
        Strings out;
        for (auto& e : drop->itemButtons)
            if (e && e->checkImage->enabled()) out.push_back(e->text());
        return out;
    }
    RectTransform* list() const { return drop->itemButtonRoot.get(); }
    RectTransform* arrow() const { return drop->foldArrowFlag.get(); }
    engine::CanvasGroup* fade() const { return list()->GetComponent<engine::CanvasGroup>(); }
    static float Z(RectTransform* r) { return r->localEulerAngles().z; }
    // Frames until the condition holds; -1 when it did not within `limit`.
    template <class F>
    int FramesUntil(F condition, int limit = 600) {
        // The condition is tested before the first frame runs, so 0 means it held already and any
        // other result is the exact number of frames that passed. The folding tests rely on that
        // to compare durations.
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            env.Frames(1);
        }
        return -1;
    }
    // The tolerance is far below one frame of movement: a full unfold takes 30 frames, about 0.033
    // of scale each, so the frame before the end cannot pass as the end.
    static bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }
    // Compares by the shortest turn between the angles, so 359.9999 and 0 count as equal and -90
    // matches 270. A plain difference would fail on both pairs.
    static bool AngleNear(float a, float b) {
        return std::fabs(engine::Mathf::DeltaAngle(a, b)) < 1e-3f;
    }

    testsupport::TestEngine env;
    engine::Transform* canvas = nullptr;
    DropDownItem* drop = nullptr;
    Strings changes;
};

// ---------------------------------------------------------------- building

TEST_F(DropDownItemTest, InitBuildsOneElementPerTextFromAHiddenTemplateAndMarksTheSelection) {
    drop->Init(Strings{"A", "B", "C"}, "B");
    EXPECT_EQ(ElementNames(), (Strings{"A", "B", "C"}));
    for (auto& e : drop->itemButtons) {
        // The elements are copies placed under the list root. The template itself stays inactive,
        // so each copy has to be activated on its own.
        EXPECT_EQ(e->transform()->parent(), list());
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_EQ(e->elementText->text(), e->GetName());
    }
    EXPECT_FALSE(drop->itemPrefab->gameObject()->activeSelf());
    EXPECT_EQ(Marked(), Strings{"B"});
    EXPECT_EQ(drop->Value(), "B");
    EXPECT_EQ(drop->selectValue->text(), "B");
    // A selection given to Init and found in the list is taken silently; listeners hear only of
    // later changes.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(drop->foldFlag);
    env.Frames(2);
    // Only y is flattened, the axis along which a downward list grows. The x and z scales stay 1.
    EXPECT_EQ(list()->localScale(), Vector3(1, 0, 1));
    EXPECT_FALSE(drop->menuBgMask->gameObject()->activeSelf());
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(DropDownItemTest, InitAgainReusesTheFirstElementsAndDestroysTheRest) {
    drop->Init(Strings{"A", "B", "C"}, "B");
    // A Ref turns false once its object is destroyed, so third can still be tested after the
    // rebuild, where a plain pointer would dangle.
    engine::Ref<DropDownItemElement> first = drop->itemButtons[0];
    engine::Ref<DropDownItemElement> third = drop->itemButtons[2];
    // Three elements shrink to one: element 0 is kept and renamed to X, and elements 1 and 2 are
    // destroyed. The frame that follows gives the destruction time to take effect.
    drop->Init(Strings{"X"}, "B");
    env.Frames(1);
    EXPECT_EQ(ElementNames(), Strings{"X"});
    EXPECT_EQ(drop->itemButtons[0].get(), first.get());
    EXPECT_EQ(first->text(), "X");
    EXPECT_FALSE(third);
    // "B" is no longer listed: reported, and the value becomes the empty text with an event.
    EXPECT_TRUE(env.log().Contains("DropDown didn't have a selection of Value(B)"));
    EXPECT_EQ(drop->Value(), "");
    EXPECT_EQ(changes, Strings{""});
    EXPECT_TRUE(Marked().empty());
}

TEST_F(DropDownItemTest, InitWithAListAloneKeepsAListedValueOrTakesTheFirst) {
    drop->Init(Strings{"A", "B", "C"}, "C");
    // C is still listed, so it stays selected although its index moves from 2 to 1.
    drop->Init(Strings{"B", "C"});
    EXPECT_EQ(drop->Value(), "C");
    // C is not in this list, so the first text, Y, replaces it. Even this change of value raises
    // no event, as the empty changes below show.
    drop->Init(Strings{"Y", "Z"});
    EXPECT_EQ(drop->Value(), "Y");
    EXPECT_TRUE(changes.empty());
    // An empty list keeps the value, which then fails the check.
    drop->Init(Strings{});
    EXPECT_EQ(drop->Value(), "");
    EXPECT_TRUE(env.log().Contains("didn't have a selection of Value(Y)"));
    EXPECT_EQ(changes, Strings{""});
}

TEST_F(DropDownItemTest, TheValueChangesOnlyToListedTextsAndRaisesOneEventPerChange) {
    drop->Init(Strings{"A", "B", "C"}, "A");
    // Setting the value it already has is no change and must not reach the listeners.
    drop->set_Value("A");
    EXPECT_TRUE(changes.empty());
    drop->set_Value("C");
    EXPECT_EQ(Marked(), Strings{"C"});
    EXPECT_EQ(drop->selectValue->text(), "C");
    // An unlisted text is not stored: the value becomes the empty text, with one event for that
    // and an error naming Q. The events so far are therefore C and then the empty text.
    drop->set_Value("Q");
    EXPECT_EQ(changes, (Strings{"C", ""}));
    EXPECT_TRUE(env.log().Contains("DropDown didn't have a selection of Value(Q)"));
}

TEST_F(DropDownItemTest, AnElementFromElsewhereClearsEveryMarkAndTheValue) {
    GameObject* stray = GameObject::Create("Stray", RectTransform::StaticType());
    auto* other = stray->AddComponent<DropDownItemElement>();
    for (bool emptyListed : {false, true}) {
        SCOPED_TRACE(emptyListed ? "empty text listed" : "empty text not listed");
        drop->Init(emptyListed ? Strings{"A", "", "C"} : Strings{"A", "B", "C"}, "A");
        // Cleared after Init, so that the count below holds only what the toggle reports and
        // nothing from the earlier round.
        env.log().Clear();
        // The element is not among itemButtons, so the value falls to the empty text, which is
        // looked up like any other. In {A, "", C} it matches the second element and nothing is
        // reported; in {A, B, C} it matches none, which gives one error.
        drop->OnElementToggle(other);
        // A listed empty text is the new selection, and its element shows it.
        EXPECT_EQ(Marked(), emptyListed ? Strings{""} : Strings{});
        EXPECT_EQ(drop->Value(), "");
        EXPECT_EQ(env.log().Errors(), emptyListed ? 0 : 1) << env.log().Dump();
    }
}

// ---------------------------------------------------------------- layout

TEST_F(DropDownItemTest, ADownListStacksItsElementsBelowTheBoxFromTheRootsTopEdge) {
    drop->Init(Strings{"A", "B", "C"}, "A");
    // 170 is the box height of 50 plus three elements of 40. The root covers the box as well as
    // the elements.
    EXPECT_EQ(list()->rect().height, 170);
    // With the pivot on the top edge, scaling y from 0 to 1 makes the list grow downwards from the
    // box; a centred pivot would open it in both directions.
    EXPECT_EQ(list()->pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(list()->anchoredPosition(), Vector2(0, 0));
    // The first element sits one box height down and each further one 40 lower: -50, then -50 - 40
    // = -90, then -50 - 80 = -130.
    const float ys[] = {-50, -90, -130};
    for (size_t i = 0; i < 3; ++i) {
        RectTransform* r = drop->itemButtons[i]->elementRect();
        EXPECT_EQ(r->anchoredPosition(), Vector2(0, ys[i])) << i;
        EXPECT_EQ(r->anchorMin(), Vector2(0.5f, 1)) << i;
        EXPECT_EQ(r->rect().width, 160) << i;  // aligned with the box
    }
    // The root's top is the drop-down's top, and element 0's top sits the box's height below.
    drop->ToggleFold(false);
    // World corners include the scale, and a folded list has no height. Waiting 0.6 seconds,
    // longer than the half second of an unfold, gives them their full size.
    env.RunSeconds(0.6);
    Vector3 box[4], root[4], first[4];
    drop->selectValue->elementRect()->GetWorldCorners(box);
    list()->GetWorldCorners(root);
    drop->itemButtons[0]->elementRect()->GetWorldCorners(first);
    // GetWorldCorners fills its array clockwise from the bottom left, so index 1 is a top corner
    // and index 0 a bottom one. The second check therefore sets the element's top against the
    // box's bottom.
    EXPECT_NEAR(root[1].y, box[1].y, 1e-3f);
    EXPECT_NEAR(first[1].y, box[0].y, 1e-3f);
}

TEST_F(DropDownItemTest, EachDirectionHasItsOffsetStepRootSizeAndFoldScale) {
    // One row per direction. The vertical directions fold y to 0 and the horizontal ones fold x;
    // the anchor lies on the edge of the box from which the list grows away.
    struct Case {
        DropDownItem::DropDownDirction direction;
        Vector3 offset, interval, foldScale;
        Vector2 anchor;
        float rootSize;  // along the list's axis
        bool vertical;
    };
    // Box 160 x 50; template 160 x 40 (50 high once aligned with a box for a side list).
    const Case cases[] = {
        {DropDownItem::Up, {0, 50, 0}, {0, 40, 0}, {1, 0, 1}, {0.5f, 0}, 50 + 3 * 40, true},
        {DropDownItem::Down, {0, -50, 0}, {0, -40, 0}, {1, 0, 1}, {0.5f, 1}, 50 + 3 * 40, true},
        {DropDownItem::Left, {-160, 0, 0}, {-160, 0, 0}, {0, 1, 1}, {1, 0.5f}, 160 * 4, false},
        {DropDownItem::Right, {160, 0, 0}, {160, 0, 0}, {0, 1, 1}, {0, 0.5f}, 160 * 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction);
        drop->direction = c.direction;
        // The same drop-down goes through all four directions, and the fields are read with no
        // frame in between. Init itself therefore has to refresh offset, interval and foldScale
        // after a change of direction, with nothing left from the previous row.
        drop->Init(Strings{"A", "B", "C"}, "A");
        EXPECT_EQ(drop->offset, c.offset);
        EXPECT_EQ(drop->interval, c.interval);
        EXPECT_EQ(drop->foldScale, c.foldScale);
        EXPECT_EQ(list()->anchorMin(), c.anchor);
        // Going down or up the size is 50 + 3 * 40 = 170; sideways it is the box width plus three
        // elements of the same width, 160 * 4 = 640.
        EXPECT_EQ(c.vertical ? list()->rect().height : list()->rect().width, c.rootSize);
        const Vector3 p = drop->itemButtons[2]->elementRect()->anchoredPosition3D();
        // The third element lies two steps past the first. Up gives 50 + 2 * 40 = 130 in y, and
        // Left gives -160 - 2 * 160 = -480 in x.
        EXPECT_EQ(p, c.offset + c.interval * 2.0f);
        env.Frames(1);
        EXPECT_EQ(list()->localScale(), c.foldScale);
    }
}

// ---------------------------------------------------------------- folding

TEST_F(DropDownItemTest, AFullUnfoldTakesHalfASecondAndReversingMidwayOnlyTheWayCovered) {
    drop->Init(Strings{"A", "B", "C"}, "A");
    env.Frames(1);
    drop->ToggleFold(false);
    EXPECT_EQ(FramesUntil([&] { return Near(list()->localScale().y, 1); }), 30);
    // Folding and unfolding again with no frame between must end fully unfolded. A fold left
    // running beside the new unfold would pull the scale, the fade or the arrow away from its end.
    drop->ToggleFold(true);
    drop->ToggleFold(false);
    env.RunSeconds(0.6);
    EXPECT_TRUE(Near(fade()->alpha(), 1));
    EXPECT_TRUE(AngleNear(Z(arrow()), 0));

    // Halfway back on every part: a quarter of a second.
    list()->set_localScale(Vector3(1, 0.5f, 1));
    fade()->set_alpha(0.5f);
    arrow()->set_localEulerAngles(Vector3(0, 0, 45));
    drop->ToggleFold(true);
    int scale = -1, alpha = -1, turn = -1;
    // Notes the first frame at which each part reaches its folded value, testing before time
    // advances just as FramesUntil does. The three are timed separately because each has its own
    // distance to cover; the loop gives up after 60 frames, and a part that never arrived stays at
    // -1.
    for (int frame = 0; frame <= 60 && (scale < 0 || alpha < 0 || turn < 0); ++frame) {
        if (scale < 0 && Near(list()->localScale().y, 0)) scale = frame;
        if (alpha < 0 && Near(fade()->alpha(), 0)) alpha = frame;
        if (turn < 0 && AngleNear(Z(arrow()), 90)) turn = frame;
        env.Frames(1);
    }
    // Half the way takes half of the 30 frames. A fold of fixed length would give 30 here whatever
    // the starting point.
    EXPECT_EQ(scale, 15);
    EXPECT_EQ(alpha, 15);
    EXPECT_EQ(turn, 15);
}

TEST_F(DropDownItemTest, EqualArrowRotationsTurnNothingAndTheListStillUnfolds) {
    // There is no way to cover between the two rotations, so a share of it worked out by division
    // would be 0 / 0. The isfinite checks below catch such a NaN reaching the transform, and the
    // list must unfold in its usual 30 frames regardless.
    drop->foldArrowRotation = drop->unfoldArrowRotation = Vector3(0, 0, 90);
    drop->Init(Strings{"A", "B"}, "A");
    drop->ToggleFold(false);
    EXPECT_EQ(FramesUntil([&] { return Near(list()->localScale().y, 1); }), 30);
    const Vector3 e = arrow()->localEulerAngles();
    EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
    EXPECT_TRUE(AngleNear(e.z, 90));
}

TEST_F(DropDownItemTest, ArrowTurnsAreMeasuredTheShortWayWhateverAnglesTheDesignerWrote) {
    // -90 reads back as 270: measured straight, the fold would take three times as long.
    drop->foldArrowRotation = Vector3(0, 0, 0);
    drop->unfoldArrowRotation = Vector3(0, 0, -90);
    drop->Init(Strings{"A", "B"}, "A");
    drop->ToggleFold(false);
    EXPECT_EQ(FramesUntil([&] { return AngleNear(Z(arrow()), 270); }), 30);
    drop->ToggleFold(true);
    // The way back runs from 270 up through 360 to 0, which is 90 degrees, so it takes as long as
    // the turn out.
    EXPECT_EQ(FramesUntil([&] { return AngleNear(Z(arrow()), 0); }), 30);
}

TEST_F(DropDownItemTest, UnfoldingLiftsTheMaskAndTheMenuToTheTopAndFoldingPutsThemBack) {
    drop->Init(Strings{"A", "B", "C"}, "A");
    // Both transforms are fetched before the list opens, because unfolding changes their parents
    // and with them their paths.
    engine::Transform* menu = drop->menuRoot();
    engine::Transform* mask = drop->menuBgMask.get();
    drop->ToggleFold(false);
    EXPECT_EQ(menu->parent(), canvas);
    EXPECT_EQ(mask->parent(), canvas);
    // Later siblings draw on top and receive taps first. The menu must be last and the mask just
    // before it: the mask then covers the rest of the canvas, while the elements stay within reach
    // above it.
    EXPECT_EQ(menu->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_EQ(mask->GetSiblingIndex(), canvas->childCount() - 2);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    // Anchors spread from corner to corner with a sizeDelta of zero make the mask exactly as large
    // as its parent, so a tap beside the menu lands on it wherever it falls on the canvas.
    EXPECT_EQ(drop->menuBgMask->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(drop->menuBgMask->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(drop->menuBgMask->sizeDelta(), Vector2(0, 0));

    drop->ToggleFold(true);
    // The mask goes first, then the menu takes the drop-down's own old index (0) before it.
    EXPECT_EQ(menu->parent(), drop->transform());
    EXPECT_EQ(mask->parent(), drop->transform());
    EXPECT_EQ(menu->GetSiblingIndex(), 0);
    EXPECT_EQ(mask->GetSiblingIndex(), 1);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(DropDownItemTest, WithoutAMenuRootTheDropDownIsLiftedAndStaysOnTopWithAnError) {
    // Its own transform stands in for the menu root and for the old parent: folding would
    // parent it under itself, which the hierarchy refuses.
    drop->_menuRoot = nullptr;
    drop->Init(Strings{"A", "B"}, "A");
    drop->ToggleFold(false);
    EXPECT_EQ(drop->transform()->parent(), canvas);
    // Cleared so that the cycle error counted below can come only from the fold that follows.
    env.log().Clear();
    drop->ToggleFold(true);
    EXPECT_GE(env.log().Count("cycle", engine::LogType::Error), 1) << env.log().Dump();
    EXPECT_EQ(drop->transform()->parent(), canvas);
    // The mask can still go back, since only the drop-down itself would have become its own
    // parent.
    EXPECT_EQ(drop->menuBgMask->transform()->parent(), drop->transform());
    // It still works as a list.
    drop->ToggleFold(false);
    env.RunSeconds(0.6);
    drop->OnElementToggle(drop->itemButtons[1]);
    EXPECT_EQ(drop->Value(), "B");
}

TEST_F(DropDownItemTest, DestroyedWhileOpenItTakesItsLiftedMenuAndMaskAlong) {
    drop->Init(Strings{"A", "B"}, "A");
    drop->ToggleFold(false);
    engine::Ref<engine::Transform> menu = drop->menuRoot();
    engine::Ref<engine::RectTransform> mask = drop->menuBgMask;
    // Destroys the panel around the drop-down. The lifted menu and mask are children of the canvas
    // by now and outside that panel, so they disappear only if the drop-down removes them as it
    // goes. Otherwise an orphaned mask would stay on the canvas and keep taking taps.
    engine::Object::Destroy(drop->transform()->parent()->gameObject());
    env.Frames(2);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(mask);
    EXPECT_EQ(canvas->childCount(), 0);
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

// ---------------------------------------------------------------- a player

TEST_F(DropDownItemTest, APlayerOpensTheListChoosesAnElementAndClosesItOnTheMask) {
    testsupport::UiDriver ui(env);
    drop->Init(Strings{"Cover", "Garage", "ingame"}, "Cover");
    env.Frames(1);
    ASSERT_TRUE(ui.Tap("Canvas/Panel/DropDown/Cover"));  // the box is named by its value
    EXPECT_FALSE(drop->foldFlag);
    // The list starts with no height, so its elements can be hit only once it has unfolded.
    env.RunSeconds(0.6);
    // The path starts at the canvas because the open menu was moved there. The element is found by
    // its text, which is also its object name.
    ASSERT_TRUE(ui.Tap("Canvas/Menu/List/ingame"));
    EXPECT_EQ(drop->Value(), "ingame");
    EXPECT_EQ(changes, Strings{"ingame"});
    EXPECT_EQ(Marked(), Strings{"ingame"});
    EXPECT_FALSE(drop->foldFlag);  // choosing does not fold by itself
    // The mask's button is wired to ToggleFold in the scene, so tapping outside the list folds it
    // again.
    ASSERT_TRUE(ui.Tap("Canvas/Mask"));
    EXPECT_TRUE(drop->foldFlag);
    env.RunSeconds(0.6);
    EXPECT_EQ(list()->localScale(), Vector3(1, 0, 1));
    EXPECT_EQ(drop->menuRoot()->parent(), drop->transform());
    // The box took the name of the new value, so the path that opened the list as Cover now ends
    // in ingame.
    EXPECT_EQ(ui.TextOf("Canvas/Panel/DropDown/ingame/Label"), "ingame");
}

TEST_F(DropDownItemTest, AutoInitBuildsTheDesignersListAfterItsDelayInUnscaledTime) {
    drop->itemList = {"A", "B"};
    // Written to the field directly, because set_Value turns a text that is not listed into the
    // empty one and no elements exist yet.
    drop->_value = "B";
    drop->AutoInit = true;
    drop->autoInitDelayTime = 0.5f;
    // With the time scale at 0 scaled time stands still, so the list can appear only if the delay
    // counts unscaled time. The two runs of 0.4 and 0.2 seconds put the checks on either side of
    // the 0.5 second delay.
    game::TimeManager::set_scale(0);
    // Start has not run yet for the loaded drop-down: it runs before the next frame.
    env.RunRealSeconds(0.4);
    EXPECT_TRUE(drop->itemButtons.empty());
    env.RunRealSeconds(0.2);
    EXPECT_EQ(ElementNames(), (Strings{"A", "B"}));
    EXPECT_EQ(Marked(), Strings{"B"});
}

// ---------------------------------------------------------------- enumerations, many lists

TEST_F(DropDownItemTest, EnumerationFormsListTheValueNamesInValueOrderAndParseTheValueBack) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<Weather>(), (Strings{"Sunny", "Rain", "Snow"}));
    drop->Init(Weather::Rain);
    EXPECT_EQ(drop->itemList, (Strings{"Sunny", "Rain", "Snow"}));
    Weather w = Weather::Sunny;
    EXPECT_TRUE(drop->TryGetEnumValue(w));
    EXPECT_EQ(w, Weather::Rain);
    EXPECT_EQ(drop->GetEnumValue<Weather>(), Weather::Rain);

    // Fog is a listed text, so it becomes the value without complaint. Only turning it back into a
    // Weather fails, as no enumerator has that name.
    drop->Init(Strings{"Sunny", "Fog"}, "Fog");
    w = Weather::Snow;
    EXPECT_FALSE(drop->TryGetEnumValue(w));
    // A failed parse leaves the caller's variable as it was: Snow went in and Snow is still there.
    EXPECT_EQ(w, Weather::Snow);
    const std::string parseError =
        "Parse Value(Fog) to  EnumType(Weather) Exception :Requested value 'Fog' was not found.";
    EXPECT_EQ(env.log().Count(parseError, engine::LogType::Error), 1) << env.log().Dump();
    // The throwing form of the original answers none instead, with the same report.
    EXPECT_EQ(drop->GetEnumValue<Weather>(), std::nullopt);
    EXPECT_EQ(env.log().Count(parseError, engine::LogType::Error), 2);
}

TEST_F(DropDownItemTest, ClassWideFormsServeEveryListAndReportEmptyEntries) {
    auto* copy = engine::Object::Instantiate(drop, drop->transform()->parent());
    ASSERT_NE(copy, nullptr);
    // A copy has to refer to the template inside its own hierarchy. If it kept the first list's
    // template, the two lists would depend on one object.
    EXPECT_NE(copy->itemPrefab.get(), drop->itemPrefab.get());
    int heard = 0;
    // The empty entry at index 1 is reported and skipped, not taken as the end of the list: the
    // drop-down after it gets the listener too, as the final count of 2 shows.
    DropDownItem::AddListener([&heard](DropDownItem*) { ++heard; }, {drop, nullptr, copy});
    EXPECT_TRUE(env.log().Contains("AddListener items Null Element Item At Index 1 -> "));
    // Given an explicit list, the names keep the order of that list, here Snow before Sunny, and
    // are not sorted by value.
    DropDownItem::Init<Weather>({Weather::Snow, Weather::Sunny}, Weather::Sunny,
                                {copy, nullptr, drop});
    EXPECT_TRUE(env.log().Contains("Init items Null Element Item At Index 1 -> "));
    for (DropDownItem* d : {drop, copy}) {
        EXPECT_EQ(d->itemList, (Strings{"Snow", "Sunny"}));
        EXPECT_EQ(d->Value(), "Sunny");
    }
    EXPECT_EQ(heard, 0);  // a listed selection is taken without an event
    drop->set_Value("Snow");
    copy->set_Value("Snow");
    EXPECT_EQ(heard, 2);
}

}  // namespace
