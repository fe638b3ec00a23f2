// Interface objects as scene files give them: rectangles, components and stored listeners.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

// The button's listener refers to id 4, the `Receiver` on the canvas, so the ids and method names
// here must stay in step with that component. With four columns, L5 is the first cell to wrap,
// which the test relies on.
const char* kMenu = R"({"objects": [
  {"id": 1, "name": "Canvas", "transform": {"type": "RectTransform"},
   "components": [
     {"id": 2, "type": "Canvas", "fields": {"sortingOrder": 2}},
     {"id": 3, "type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                  "referenceResolution": [640, 360]}},
     {"id": 4, "type": "Receiver"}],
   "children": [
     {"id": 5, "name": "Play",
      "transform": {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                    "pivot": [1, 0], "anchoredPosition": [-10, 10], "sizeDelta": [120, 40]},
      "components": [
        {"id": 6, "type": "Image", "fields": {"color": [0.2, 0.6, 1, 1]}},
        {"id": 7, "type": "Button", "fields": {"onClick": [{"target": {"ref": 4}, "method": "OnPlay",
                                                            "mode": "Void"}]}}]},
     {"id": 8, "name": "Levels",
      "transform": {"type": "RectTransform", "sizeDelta": [230, 200]},
      "components": [
        {"id": 9, "type": "GridLayoutGroup", "fields": {"cellSize": [50, 50], "spacing": [10, 10],
                                                        "padding": {"left": 5, "top": 5},
                                                        "constraint": "FixedColumnCount",
                                                        "constraintCount": 4}}],
      "children": [{"name": "L1", "transform": {"type": "RectTransform"}},
                   {"name": "L2", "transform": {"type": "RectTransform"}},
                   {"name": "L3", "transform": {"type": "RectTransform"}},
                   {"name": "L4", "transform": {"type": "RectTransform"}},
                   {"name": "L5", "transform": {"type": "RectTransform"}}]}]}]})";

// Takes one menu through its whole path: load from JSON, layout in a frame, a tap that reaches the
// stored listener, then writing back. The steps build on each other, so their order matters.
TEST(SceneData, AMenuFromAFileIsLaidOutAndAnswersTaps) {
    testsupport::TestEngine env;
    testsupport::UiDriver ui(env);
    // Must come before loading, because the file names this component only by its type and its
    // method only by a string.
    engine::Register<uitest::Receiver>();
    auto roots = engine::SceneFile::Load(nlohmann::json::parse(kMenu), env.engine().activeScene(),
                                         "menu.json");
    // Ends the test if loading failed, as everything after it looks up objects from the file.
    ASSERT_TRUE(roots.has_value());
    // Positions are read only after this frame, which gives the scaler and the grid their chance
    // to run.
    env.Frames(1);

    // Scaled 2x from 640 x 360: the button's lower-right corner is 20 pixels from the screen's.
    engine::Rect play =
        dynamic_cast<engine::RectTransform*>(ui.Find("Canvas/Play")->transform())->worldRect();
    EXPECT_NEAR(play.xMax(), 1280 - 20, 1e-2f);
    EXPECT_NEAR(play.yMin(), 20, 1e-2f);
    // The file's 120 units times the scale of 2.
    EXPECT_NEAR(play.width, 240, 1e-2f);

    auto* l5 = dynamic_cast<engine::RectTransform*>(ui.Find("Canvas/Levels/L5")->transform());
    auto* levels = dynamic_cast<engine::RectTransform*>(ui.Find("Canvas/Levels")->transform());
    // The fifth cell starts the second row.
    EXPECT_NEAR(l5->localPosition().x + l5->rect().xMin(), levels->rect().xMin() + 5, 1e-3f);
    // The 5 is the top padding and the 60 one cell plus one gap, 50 + 10. Both rectangles are in
    // canvas units, so the scale of 2 doesn't appear.
    EXPECT_NEAR(l5->localPosition().y + l5->rect().yMax(), levels->rect().yMax() - 5 - 60, 1e-3f);

    ui.Tap("Canvas/Play");
    auto* receiver = ui.Find("Canvas")->GetComponent<uitest::Receiver>();
    // Exactly one call: zero would mean the listener was not connected, two that the tap fired
    // twice.
    EXPECT_EQ(receiver->plays, 1);

    // Written back, the file keeps what it said.
    nlohmann::json written = engine::SceneFile::Write({ui.Find("Canvas")});
    // `dump()` without arguments puts no spaces between tokens, so the strings searched for below
    // must have none either.
    std::string text = written.dump();
    EXPECT_NE(text.find("\"OnPlay\""), std::string::npos);
    EXPECT_NE(text.find("\"FixedColumnCount\""), std::string::npos);
    // The file says 640 and 360 as integers, and they come back as floating-point numbers, hence
    // the `.0`.
    EXPECT_NE(text.find("\"referenceResolution\":[640.0,360.0]"), std::string::npos);
    // Checked last so that it covers loading, layout, the tap and the writing.
    EXPECT_EQ(env.log().Errors(), 0);
}

}  // namespace
