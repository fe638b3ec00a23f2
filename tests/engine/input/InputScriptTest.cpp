/*
 * Tests the small text language that plays back input. A script is parsed, handed to the input
 * system and carried out as the test engine advances frames, and the results are read through
 * Input just as game code would read them. Mistakes in the text are returned by the parser, while
 * a tap whose target cannot be found or placed is logged during playback. The resolver that maps
 * objects to screen rectangles is a static setting, so a test that replaces it has to clear it
 * again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Input;
using engine::InputScript;
using engine::KeyCode;

// Returns an empty script after a failed parse, so the caller can go on. EXPECT is used because
// gtest's fatal ASSERT cannot appear in a function that returns a value.
InputScript MustParse(const char* text) {
    std::string error;
    auto s = InputScript::Parse(text, error);
    EXPECT_TRUE(s) << error;
    return s ? *s : InputScript{};
}

TEST(InputScript, ReportsTheFirstFaultWithItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"press Spcae", "line 1: unknown key 'Spcae'"},
        {"# fine\n\njump", "line 3: unknown command 'jump'"},
        {"at soon press Space", "line 1: 'at' needs seconds, not 'soon'"},
        {"frame -3 press Space", "line 1: 'frame' needs a frame number, not '-3'"},
        {"at 1", "line 1: 'at' needs a value and a command"},
        {"wait a bit",
         "line 1: 'wait' needs seconds or a number of frames ('wait 0.5', 'wait 3 frames')"},
        {"axis Horizontal 2", "line 1: an axis value is between -1 and 1"},
        {"axis Horizontal", "line 1: 'axis' is written 'axis NAME VALUE'"},
        {"click 100", "line 1: 'click' is written 'click X Y'"},
        {"button Jump sideways", "line 1: a button goes 'down' or 'up'"},
        {"tilt 0 nan 1", "line 1: tilt takes three numbers in g"},
        {"axis \"Mouse X 1", "line 1: a quote is not closed"},
        {"tap", "line 1: 'tap' needs an object path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, HoldsAnAxisPressesKeysAndWaitsOnTimeAndFrames) {
    testsupport::TestEngine env;
    // 'at' counts from the start of the script, while 'wait' counts from the previous command.
    // Commands without either run in the same frame as the one before them.
    engine::InputSystem::Get()->PlayScript(MustParse(R"(
        # drive forward for one second, then brake
        axis Vertical 1
        at 1.0 axis Vertical 0
        press Space            # same frame as the line before
        wait 3 frames
        release Space
        wait 0.5
        key Escape
        axis "Mouse X" 0.25
    )"));
    env.Frames(1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    // With the first frame this comes to about 0.97 seconds, just short of the change at 1.0.
    env.RunRealSeconds(0.95);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Stops on the very frame in which the axis drops, so the key press that follows in the script
    // can be checked as a press of this frame.
    ASSERT_TRUE(env.RunUntil([] { return Input::GetAxis("Vertical") == 0.0f; }, 5));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    env.Frames(3);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // Stays just short of the 0.5 second wait, so Escape must still be up.
    env.RunRealSeconds(0.45);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    ASSERT_TRUE(env.RunUntil([] { return Input::GetKeyDown(KeyCode::Escape); }, 5));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.25f);
    // 'key' presses and releases by itself, one frame apart. With that release the script has
    // nothing left to do.
    env.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(engine::InputSystem::Get()->scriptRunning());
}

TEST(InputScript, ScriptTimeIsRealTimeSoAPausedGameDoesNotHoldItUp) {
    testsupport::TestEngine env;
    engine::Time::set_timeScale(0.0f);
    engine::InputSystem::Get()->PlayScript(MustParse("at 0.5 tilt 0.4 0 -0.9\nframe 40 quit"));
    // Frames last 1/60 second, so 31 of them make about 0.52 seconds, past the tilt at 0.5 but
    // before frame 40. Ten more frames pass the quit command.
    env.Frames(31);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.4f);
    EXPECT_FALSE(env.engine().quitRequested());
    env.Frames(10);
    EXPECT_TRUE(env.engine().quitRequested());
}

// Records presses of the left button: where, and on which frame.
struct PressWatcher : engine::MonoBehaviour {
    ENGINE_OBJECT(PressWatcher, engine::MonoBehaviour)
  public:
    std::vector<engine::Vector3> downs;
    int ups = 0;

  protected:
    void Update() override {
        if (Input::GetMouseButtonDown(0)) downs.push_back(Input::mousePosition());
        if (Input::GetMouseButtonUp(0)) ++ups;
    }
};

TEST(InputScript, ATapPressesTheCentreOfTheElementAndReleasesNextFrame) {
    testsupport::TestEngine env;
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* button = engine::GameObject::Create("Play Button");
    button->transform()->SetParent(canvas->transform());
    auto* watcher = canvas->AddComponent<PressWatcher>();
    // The lambda refers to local variables, so it must not stay installed after this test.
    InputScript::SetScreenRectResolver([&](engine::GameObject* go) -> std::optional<engine::Rect> {
        if (go == button) return engine::Rect(100, 50, 200, 80);
        return std::nullopt;
    });
    // The path runs to the end of the line and may contain spaces. The second and third taps fail
    // for different reasons, and a failed tap does not stop the script.
    engine::InputSystem::Get()->PlayScript(
        MustParse("frame 2 tap Canvas/Play Button\ntap Canvas\ntap Canvas/Nothing"));
    env.Frames(5);
    // Cleared before the assertions, since a failing ASSERT would leave the test at once.
    InputScript::SetScreenRectResolver(nullptr);
    ASSERT_EQ(watcher->downs.size(), 1u);
    // The centre of the rectangle: 100 + 200 / 2 = 200 and 50 + 80 / 2 = 90.
    EXPECT_EQ(watcher->downs[0], engine::Vector3(200, 90, 0));
    EXPECT_EQ(watcher->ups, 1);
    EXPECT_TRUE(env.log().Contains(
        "InputScript line 2: cannot tap 'Canvas': it has no place on the screen"));
    EXPECT_TRUE(env.log().Contains(
        "InputScript line 3: cannot tap 'Canvas/Nothing': no such active object"));
}

TEST(InputScript, ATapPressesARealButtonOfTheInterface) {
    testsupport::TestEngine env;
    engine::Screen::Reset();
    // Clearing a custom resolver puts the interface rectangles back.
    InputScript::SetScreenRectResolver(
        [](engine::GameObject*) { return std::optional<engine::Rect>(); });
    InputScript::SetScreenRectResolver(nullptr);
    // Creating the object with this type makes its transform a RectTransform, which the
    // static_cast below relies on.
    auto* canvas = engine::GameObject::Create("Canvas", engine::RectTransform::StaticType());
    canvas->AddComponent<engine::Canvas>();
    auto* play = engine::GameObject::Create("Play", engine::RectTransform::StaticType());
    auto* rt = static_cast<engine::RectTransform*>(play->transform());
    // Keeps the local values as they are; size and position are then set relative to the canvas.
    rt->SetParent(canvas->transform(), false);
    rt->set_sizeDelta(engine::Vector2(160, 60));
    rt->set_anchoredPosition(engine::Vector2(-300, 100));
    play->AddComponent<engine::Image>();
    int clicks = 0;
    play->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    engine::InputSystem::Get()->PlayScript(
        MustParse("wait 2 frames\ntap Canvas/Play\nwait 5 frames\ntap Canvas/Play"));
    // Two frames of waiting plus the press and the release fit into four frames. The next eight
    // cover the second wait and tap.
    env.Frames(4);
    EXPECT_EQ(clicks, 1);
    env.Frames(8);
    EXPECT_EQ(clicks, 2);
    // A tap that missed its target would have logged an error, so this also confirms that both
    // paths were resolved.
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

}  // namespace
