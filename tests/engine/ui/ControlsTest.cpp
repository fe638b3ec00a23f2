// Toggles, sliders, scroll views and input fields, driven through the pointer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Builds real controls on one canvas, works them with simulated taps, drags, keys and wheel
// movement, and checks both the control's value and what its listeners received. Toggle events
// gather in a shared list of strings, so their order can be compared as well as their number. The
// scroll tests share one list layout with a travel of 400 units, on which their expected positions
// rest. Injected input takes effect when a frame runs, so keys and the wheel are followed by a
// call to Frames before anything is read.
class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { canvas = uitest::MakeCanvas("Canvas"); }
    // The toggle is switched off and joined to its group before the listener is attached, so those
    // steps leave no entry for this toggle. The listener copies the name, since the parameter is
    // only a reference.
    engine::Toggle* MakeToggle(const std::string& name, Vector2 pos,
                               engine::ToggleGroup* group = nullptr) {
        auto* img = uitest::MakeImage(name, canvas->transform(), pos, {80, 80});
        auto* t = img->gameObject()->AddComponent<engine::Toggle>();
        t->set_isOn(false);
        if (group) t->set_group(group);
        t->onValueChanged.AddListener(
            [this, name](bool on) { events.push_back(name + (on ? " on" : " off")); });
        return t;
    }
    testsupport::TestEngine env;
    testsupport::UiDriver ui{env};
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

TEST_F(ControlsTest, ToggleRaisesItsEventOnlyWhenTheValueChanges) {
    engine::Toggle* sound = MakeToggle("Sound", {});
    events.clear();
    sound->set_isOn(false);  // already off
    EXPECT_TRUE(events.empty());
    sound->set_isOn(true);
    sound->set_isOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Sound on"}));
    // A tap flips the value just as a call to set_isOn would, and raises the second event.
    ui.Tap("Canvas/Sound");
    EXPECT_FALSE(ui.IsOn("Canvas/Sound"));
    EXPECT_EQ(events.back(), "Sound off");
    // The value changes here but the count stays at two, because this setter bypasses the
    // listeners.
    sound->SetIsOnWithoutNotify(true);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
    auto* cash = MakeToggle("Cash", {-200, 0}, group);
    auto* keys = MakeToggle("Keys", {200, 0}, group);
    events.clear();
    ui.Tap("Canvas/Cash");
    ui.Tap("Canvas/Keys");
    // Tapping Keys first switches Cash off and then reports Keys as on, so listeners hear of the
    // old choice ending before the new one starts.
    EXPECT_EQ(events, (std::vector<std::string>{"Cash on", "Cash off", "Keys on"}));
    // The last one on stays on.
    ui.Tap("Canvas/Keys");
    EXPECT_TRUE(keys->isOn());
    EXPECT_FALSE(cash->isOn());
    // With this set, tapping the toggle that is on may leave the group with none on.
    group->set_allowSwitchOff(true);
    ui.Tap("Canvas/Keys");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    RectTransform* bar =
        uitest::MakeRect("Volume", canvas->transform(), {.5f, .5f}, {.5f, .5f}, {}, {200, 20});
    bar->gameObject()->AddComponent<engine::Image>();
    // Stretched over the bar with no extra size, so the fill's extent depends on its anchors
    // alone, which the slider moves.
    RectTransform* fill = uitest::MakeRect("Fill", bar, {0, 0}, {1, 1}, {}, {0, 0});
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->set_fillRect(fill);
    slider->set_minValue(0);
    slider->set_maxValue(10);
    // Starts outside the slider's range, so a listener that is never called cannot pass for a
    // reported 0.
    float reported = -1;
    slider->onValueChanged.AddListener([&](float v) { reported = v; });

    const Vector2 centre = ui.CenterOf("Canvas/Volume");
    // The bar is 200 wide, so 50 right of centre is 150 / 200 = 0.75 of the way, or 7.5 on the
    // range 0 to 10. Pressing is enough to set the value; no drag is needed.
    ui.PressAt(centre + Vector2(50, 0));  // three quarters along
    EXPECT_NEAR(ui.ValueOf("Canvas/Volume"), 7.5f, 1e-3f);
    // 100 left of centre is the bar's left edge, which is the minimum.
    ui.MoveTo(centre + Vector2(-100, 0));
    ui.Release();
    EXPECT_NEAR(reported, 0, 1e-3f);
    slider->set_wholeNumbers(true);
    // Rounded to 3, which puts the fill's right anchor at 3 / 10 = 0.3.
    slider->set_value(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-5f);
    // Values past the maximum are clamped to it, not rejected.
    slider->set_value(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

// The parts of a list that the tests read or move. The pointers refer to components in the scene,
// and the struct does not own them.
struct ScrollView {
    engine::ScrollRect* scroll;
    RectTransform* content;
    engine::Scrollbar* bar;
};

// Builds a 300 by 600 view over content 1000 high, which leaves 1000 - 600 = 400 units of travel.
// With this anchoring the content's y is 0 at the top of the list and 400 at its end. Changing
// either height shifts the positions the scroll tests expect.
ScrollView MakeList(engine::Canvas* canvas, engine::ScrollRect::MovementType type) {
    RectTransform* view =
        uitest::MakeRect("List", canvas->transform(), {.5f, .5f}, {.5f, .5f}, {}, {300, 600});
    view->gameObject()->AddComponent<engine::Image>();
    // Content 1000 high, anchored and pivoted at the view's top.
    RectTransform* content =
        uitest::MakeRect("Content", view, {0, 1}, {1, 1}, {}, {0, 1000}, {0.5f, 1});
    // The bar is a sibling of the view, 400 to the right of centre and so clear of the view's edge
    // at 150; drags on the list do not land on it.
    RectTransform* barRect =
        uitest::MakeRect("Bar", canvas->transform(), {.5f, .5f}, {.5f, .5f}, {400, 0}, {20, 600});
    RectTransform* handle = uitest::MakeRect("Handle", barRect, {0, 0}, {1, 1}, {}, {0, 0});
    auto* bar = barRect->gameObject()->AddComponent<engine::Scrollbar>();
    // Bottom to top makes value 1 the top of the list, in step with the view's normalized
    // position.
    bar->set_direction(engine::Scrollbar::Direction::BottomToTop);
    bar->set_handleRect(handle);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->set_movementType(type);
    scroll->set_verticalScrollbar(bar);
    return {scroll, content, bar};
}

TEST_F(ControlsTest, ScrollViewDragsItsContentAndSpringsBackPastTheEnd) {
    ScrollView v = MakeList(canvas, engine::ScrollRect::MovementType::Elastic);
    env.Frames(1);
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    // The handle's share is the visible part of the content, 600 / 1000.
    EXPECT_NEAR(v.bar->size(), 0.6f, 1e-4f);

    ui.Drag("Canvas/List", Vector2(0, 200), 4);
    // Let go, it glides on a little and stays inside the range 0..400.
    env.RunRealSeconds(2);
    float y = v.content->anchoredPosition().y;
    EXPECT_GT(y, 150);
    EXPECT_LE(y, 400.01f);
    // The bar runs against the content's y: at y = 100 it would read 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(v.bar->value(), 1 - y / 400, 1e-3f);

    // Pulled 300 past the far end it stretches less than the pull, then springs back.
    ui.PressAt(ui.CenterOf("Canvas/List"));
    ui.MoveTo(ui.pointer() + Vector2(0, 20));  // the drag starts here
    // The first part of the move, 400 - y, brings the content to its end wherever the glide
    // stopped; the other 300 pulls past it.
    ui.MoveTo(ui.pointer() + Vector2(0, 400 - y + 300));
    // Read while the pointer is still down, since letting go starts the way back. A content that
    // followed the pull in full would be at 700.
    float stretched = v.content->anchoredPosition().y;
    EXPECT_GT(stretched, 400);
    EXPECT_LT(stretched, 700);
    ui.Release();
    env.RunRealSeconds(2);
    EXPECT_NEAR(v.content->anchoredPosition().y, 400, 0.5f);
    EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(ControlsTest, ClampedScrollViewStopsAtTheEndsAndTheScrollbarMovesIt) {
    ScrollView v = MakeList(canvas, engine::ScrollRect::MovementType::Clamped);
    env.Frames(1);
    // Dragging down at the top would make y negative; the clamped type holds it at 0 with no
    // stretch.
    ui.Drag("Canvas/List", Vector2(0, -300), 3);  // past the start
    EXPECT_NEAR(v.content->anchoredPosition().y, 0, 1e-3f);
    // A quarter up from the bottom is three quarters down the list: (1 - 0.25) * 400 = 300.
    v.bar->set_value(0.25f);
    EXPECT_NEAR(v.content->anchoredPosition().y, 300, 1e-2f);
    v.scroll->set_verticalNormalizedPosition(1);
    EXPECT_NEAR(v.content->anchoredPosition().y, 0, 1e-2f);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhenFocusedAndReportsTheEndOfEditing) {
    auto* box = uitest::MakeImage("Level", canvas->transform(), {}, {200, 40});
    RectTransform* label = uitest::MakeRect("Text", box->transform());
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->set_textComponent(text);
    field->set_contentType(engine::InputField::ContentType::IntegerNumber);
    field->set_characterLimit(3);
    std::string ended;
    field->onEndEdit.AddListener([&](std::string s) { ended = s; });

    field->InsertText("12");  // not focused yet
    EXPECT_EQ(field->text(), "");
    ui.Tap("Canvas/Level");
    ASSERT_TRUE(field->isFocused());
    // The letter and the minus sign after the first digit are refused. They do not use up the
    // limit of three either, otherwise 5 and 6 would no longer fit.
    field->InsertText("4a-56");
    EXPECT_EQ(field->text(), "456");
    EXPECT_EQ(ui.TextOf("Canvas/Level/Text"), "456");
    // The key is held for one frame and released for the next, so the field sees a single press
    // and deletes one character.
    engine::Input::InjectKey(engine::KeyCode::Backspace, true);
    env.Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Backspace, false);
    env.Frames(1);
    EXPECT_EQ(field->text(), "45");
    // A tap in the screen's corner, outside the box, takes the focus away, and that ends the edit
    // and reports the final text.
    ui.TapAt(Vector2(10, 10));  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "45");
}

TEST_F(ControlsTest, InputFieldLimitsMasksAndDeletesWholeCharacters) {
    auto* box = uitest::MakeImage("Name", canvas->transform(), {}, {200, 40});
    RectTransform* label = uitest::MakeRect("Text", box->transform());
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->set_textComponent(text);
    field->set_contentType(engine::InputField::ContentType::Password);
    field->set_characterLimit(3);
    ui.Tap("Canvas/Name");
    ASSERT_TRUE(field->isFocused());
    field->InsertText("\xC3\xA4\xC3\xB6\xE2\x82\xAC\xC3\x9F");  // four characters, nine bytes
    // The limit counts characters, not bytes: the three that are kept take up seven bytes.
    EXPECT_EQ(field->text(), "\xC3\xA4\xC3\xB6\xE2\x82\xAC");
    // The label shows one asterisk per character while text() still returns the real content.
    EXPECT_EQ(ui.TextOf("Canvas/Name/Text"), "***");
    engine::Input::InjectKey(engine::KeyCode::Backspace, true);
    env.Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Backspace, false);
    env.Frames(1);
    // One Backspace removes all three bytes of the last character; cutting a single byte would
    // leave broken UTF-8.
    EXPECT_EQ(field->text(), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(ui.TextOf("Canvas/Name/Text"), "**");
}

TEST_F(ControlsTest, StoredListenersFromSceneDataReachTheirMethods) {
    // Stored calls name their method as a string, so the type has to be registered for the name to
    // be found.
    engine::Register<uitest::Receiver>();
    auto* receiver = canvas->gameObject()->AddComponent<uitest::Receiver>();
    auto* play = uitest::MakeImage("Play", canvas->transform(), {-200, 0}, {100, 100});
    auto* button = play->gameObject()->AddComponent<engine::Button>();
    engine::PersistentCall click;
    click.target = receiver;
    click.method = "OnPlay";
    // Void mode calls the method without an argument.
    click.mode = engine::PersistentArgMode::Void;
    button->onClick.persistentCalls().push_back(click);

    RectTransform* bar = uitest::MakeRect("Volume", canvas->transform(), {.5f, .5f}, {.5f, .5f},
                                          {200, 0}, {200, 20});
    bar->gameObject()->AddComponent<engine::Image>();
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    engine::PersistentCall changed;
    changed.target = receiver;
    changed.method = "SetVolume";  // takes the event's value
    slider->onValueChanged.persistentCalls().push_back(changed);

    ui.Tap("Canvas/Play");
    // The slider keeps its default range here, so 150 of 200 along arrives at the receiver as
    // 0.75.
    ui.TapAt(ui.CenterOf("Canvas/Volume") + Vector2(50, 0));
    EXPECT_EQ(receiver->plays, 1);
    EXPECT_NEAR(receiver->volume, 0.75f, 1e-3f);
}

TEST_F(ControlsTest, TheMouseWheelScrollsTheViewUnderThePointer) {
    ScrollView v = MakeList(canvas, engine::ScrollRect::MovementType::Clamped);
    env.Frames(1);
    // The pointer only hovers; the wheel needs no press to find the view.
    engine::Input::InjectMousePosition(ui.CenterOf("Canvas/List"));
    engine::Input::InjectScroll(Vector2(0, -30));  // wheel down: further down the list
    env.Frames(1);
    // The scroll amount maps one to one onto the content: -30 on the wheel moves it 30 down the
    // list.
    EXPECT_NEAR(v.content->anchoredPosition().y, 30, 1e-3f);
}

}  // namespace
