// The pointer through the event system: who gets a tap, a drag, enter and exit.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::Journal;
using uitest::PointerRecorder;
using Lines = std::vector<std::string>;

// Puts recorder components on images, moves a simulated pointer over them and compares the
// resulting journal line by line, so both the receivers and the order of events are fixed. The
// journal is shared by all recorders and outlasts a single test, which is why SetUp empties it and
// tests clear it between steps. Where a test reads only entry 3, it relies on a plain tap giving
// Enter, Down, Up, Click and Exit in that order. Handlers that are not recorders, such as buttons,
// are checked with counters instead.
class EventSystemTest : public ::testing::Test {
  protected:
    // Runs after env and ui are constructed, so the engine is already up when types are registered
    // and the canvas is made.
    void SetUp() override {
        engine::Register<PointerRecorder>();
        engine::Register<uitest::ClickRecorder>();
        engine::Register<uitest::DragRecorder>();
        Journal().clear();
        canvas = uitest::MakeCanvas("Canvas");
    }
    PointerRecorder* Recorder(engine::Graphic* g) {
        auto* r = g->gameObject()->AddComponent<PointerRecorder>();
        return r;
    }
    testsupport::TestEngine env;
    testsupport::UiDriver ui{env};
    engine::Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, ATapGoesToTheTopmostGraphicOnly) {
    auto* back = uitest::MakeImage("Back", canvas->transform());
    auto* front = uitest::MakeImage("Front", canvas->transform(), {50, 0});
    Recorder(back);
    Recorder(front);
    ui.Tap("Canvas/Front");
    // Front was created after Back under the same parent, so it lies on top, and Back hears
    // nothing of the tap, not even an Enter.
    EXPECT_EQ(Journal(),
              (Lines{"Front:Enter", "Front:Down", "Front:Up", "Front:Click", "Front:Exit"}));

    // Where only the back one is, it gets the tap; a graphic that does not take the pointer
    // lets it through.
    Journal().clear();
    // 80 left of Back's centre lies outside Front, which is shifted 50 to the right.
    ui.TapAt(ui.CenterOf("Canvas/Back") - Vector2(80, 0));
    EXPECT_EQ(Journal(), (Lines{"Back:Enter", "Back:Down", "Back:Up", "Back:Click", "Back:Exit"}));
    Journal().clear();
    // Front is still drawn but no longer a target, so the same tap now reaches Back below it.
    front->set_raycastTarget(false);
    ui.Tap("Canvas/Front");
    EXPECT_EQ(Journal().at(3), "Back:Click");
}

TEST_F(EventSystemTest, ATransparentBlockerEatsTheTapUnlessItsGroupLetsItThrough) {
    auto* button = uitest::MakeImage("Play", canvas->transform());
    Recorder(button);
    auto* blocker = uitest::MakeImage("Blocker", canvas->transform(), {}, {1280, 720});
    // Alpha 0 makes the image invisible but does not stop it from taking the pointer.
    blocker->set_color(engine::Color(0, 0, 0, 0));
    ui.Tap("Canvas/Play");
    EXPECT_TRUE(Journal().empty());

    auto* group = blocker->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group takes the whole blocker out of raycasts without touching the image's own
    // raycastTarget.
    group->set_blocksRaycasts(false);
    ui.Tap("Canvas/Play");
    EXPECT_EQ(Journal().at(3), "Play:Click");
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrderNotByCreation) {
    auto* top = uitest::MakeCanvas("Popup", 5);
    auto* under = uitest::MakeImage("Under", canvas->transform());
    auto* over = uitest::MakeImage("Over", top->transform());
    Recorder(under);
    Recorder(over);
    // Both images sit at the screen's centre, so the sorting order alone decides. With 10 against
    // 5, Canvas wins although Popup was created later.
    canvas->set_sortingOrder(10);
    ui.Tap("Canvas/Under");
    ASSERT_EQ(Journal().size(), 5u);
    EXPECT_EQ(Journal()[3], "Under:Click");
    Journal().clear();
    // Now 0 against 5: the same tap lands on Popup's image.
    canvas->set_sortingOrder(0);
    ui.Tap("Canvas/Under");
    EXPECT_EQ(Journal()[3], "Over:Click");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
    auto* card = uitest::MakeImage("Card", canvas->transform(), {}, {300, 300});
    card->gameObject()->AddComponent<uitest::ClickRecorder>();
    auto* icon = uitest::MakeImage("Icon", card->transform(), {}, {50, 50});
    (void)icon;
    ui.Tap("Canvas/Card/Icon");
    // Icon is hit but has no click handler, so the event climbs to Card, and the journal names the
    // object that handled it.
    EXPECT_EQ(Journal(), (Lines{"Card:Click"}));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndReportsEachFramesMovement) {
    auto* handle = uitest::MakeImage("Handle", canvas->transform());
    // With deltas logged, each line also carries the movement since the previous frame.
    Recorder(handle)->logDeltas = true;
    const Vector2 start = ui.CenterOf("Canvas/Handle");
    ui.PressAt(start);
    ui.MoveTo(start + Vector2(4, 0));  // under the 10-pixel threshold: no drag yet
    ui.MoveTo(start + Vector2(12, 3));
    ui.MoveTo(start + Vector2(20, 3));
    ui.Release();
    // The drag starts on the second move, and its delta is counted from the last position and not
    // from the press: (12,3) - (4,0) = (8,3). BeginDrag and the first Drag fall in the same frame.
    // As Handle takes both press and drag, it still gets its click, sent before EndDrag.
    EXPECT_EQ(Journal(), (Lines{"Handle:Enter 0,0", "Handle:Down 0,0", "Handle:BeginDrag 8,3",
                                "Handle:Drag 8,3", "Handle:Drag 8,0", "Handle:Up 0,0",
                                "Handle:Click 0,0", "Handle:EndDrag 0,0", "Handle:Exit 0,0"}));
    // Once the pointer is released its data is gone, so a caller must expect null here between
    // presses.
    EXPECT_EQ(engine::EventSystem::current()->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, DraggingAwayFromAButtonInsideADragAreaCancelsItsClick) {
    auto* list = uitest::MakeImage("List", canvas->transform(), {}, {400, 400});
    list->gameObject()->AddComponent<uitest::DragRecorder>();
    auto* item = uitest::MakeImage("Item", list->transform(), {}, {100, 100});
    item->gameObject()->AddComponent<uitest::ClickRecorder>();
    // Three steps of 20 pixels; the first already exceeds the threshold, so it yields both
    // BeginDrag and a Drag. Item has no drag handler, so List above it takes the drag, and Item
    // loses its click.
    ui.Drag("Canvas/List/Item", Vector2(0, 60), 3);
    EXPECT_EQ(Journal(),
              (Lines{"List:BeginDrag", "List:Drag", "List:Drag", "List:Drag", "List:EndDrag"}));
    // Without a drag the item takes its click.
    Journal().clear();
    ui.Tap("Canvas/List/Item");
    EXPECT_EQ(Journal(), (Lines{"Item:Click"}));
}

TEST_F(EventSystemTest, TheClickIsNotSentWhenReleasedOverAnotherElement) {
    auto* a = uitest::MakeImage("A", canvas->transform(), {-200, 0}, {100, 100});
    auto* b = uitest::MakeImage("B", canvas->transform(), {200, 0}, {100, 100});
    a->gameObject()->AddComponent<uitest::ClickRecorder>();
    b->gameObject()->AddComponent<uitest::ClickRecorder>();
    ui.Press("Canvas/A");
    ui.MoveTo(ui.CenterOf("Canvas/B"));
    ui.Release();
    // A was pressed but not released over, and B was released over but not pressed, so neither
    // qualifies for a click.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(EventSystemTest, MasksAndDisabledButtonsKeepTheirClicks) {
    auto* view = uitest::MakeImage("View", canvas->transform(), {}, {100, 100});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // Row covers 100 to 200 above the view's centre while the mask ends at 50, so all of it is
    // clipped away.
    auto* inside = uitest::MakeImage("Row", view->transform(), {0, 150}, {100, 100});
    inside->gameObject()->AddComponent<uitest::ClickRecorder>();
    ui.Tap("Canvas/View/Row");  // its centre is outside the mask
    EXPECT_TRUE(Journal().empty());

    auto* play = uitest::MakeImage("Play", canvas->transform(), {300, 0}, {100, 100});
    auto* button = play->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.Tap("Canvas/Play");
    EXPECT_EQ(clicks, 1);
    button->set_interactable(false);
    ui.Tap("Canvas/Play");
    // The button is enabled again so that the group added next is the only thing that can hold the
    // click back.
    button->set_interactable(true);
    play->gameObject()->AddComponent<engine::CanvasGroup>()->set_interactable(false);
    ui.Tap("Canvas/Play");
    EXPECT_EQ(clicks, 1);
    // A control counts as interactable only if its group allows it too, whatever its own flag
    // says.
    EXPECT_FALSE(ui.IsInteractable("Canvas/Play"));
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectOnPressLeavesNothingDangling) {
    auto* bomb = uitest::MakeImage("Bomb", canvas->transform());
    Recorder(bomb)->destroyOnDown = true;
    ui.Press("Canvas/Bomb");
    // 30 pixels is past the drag threshold, so this move would begin a drag if the pointer still
    // held the destroyed object.
    ui.MoveTo(ui.pointer() + Vector2(30, 0));
    ui.Release();
    // Nothing follows Down: no drag, Up, Click or Exit is sent for an object that no longer
    // exists.
    EXPECT_EQ(Journal(), (Lines{"Bomb:Enter", "Bomb:Down"}));
    EXPECT_EQ(GameObject::Find("Canvas/Bomb"), nullptr);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(EventSystemTest, EachFingerIsAPointerOfItsOwn) {
    auto* gas = uitest::MakeImage("Gas", canvas->transform(), {300, 0}, {100, 100});
    auto* brake = uitest::MakeImage("Brake", canvas->transform(), {-300, 0}, {100, 100});
    Recorder(gas);
    Recorder(brake);
    // No frame has run since this touch was injected, so it is first seen in the frame in which
    // the tap presses Brake.
    engine::Input::InjectTouch(1, ui.CenterOf("Canvas/Gas"), true);  // held through the tap
    // Releasing the mouse pointer ends only Brake's press; Gas gets no Up, as its finger is still
    // down.
    ui.Tap("Canvas/Brake");
    // Both go down in one frame, finger 0 (the mouse) first.
    EXPECT_EQ(Journal(), (Lines{"Brake:Enter", "Brake:Down", "Gas:Enter", "Gas:Down", "Brake:Up",
                                "Brake:Click", "Brake:Exit"}));
    Journal().clear();
    // The release also waits for a frame; Gas then completes its own click.
    engine::Input::InjectTouch(1, ui.CenterOf("Canvas/Gas"), false);
    env.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"Gas:Up", "Gas:Click", "Gas:Exit"}));
}

TEST_F(EventSystemTest, PointerOverReportsWhatIsUnderAHeldPointer) {
    uitest::MakeImage("Panel", canvas->transform());
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    ui.Press("Canvas/Panel");
    EXPECT_TRUE(es->IsPointerOverGameObject());
    ui.Release();
    // The corner holds no graphic, and the canvas alone does not count as something under the
    // pointer.
    ui.PressAt(Vector2(5, 5));
    EXPECT_FALSE(es->IsPointerOverGameObject());
    ui.Release();
}

}  // namespace
