/*
 * Feeds the two static input registries, CrossPlatformInputManager and ControlInput, directly and
 * through the on-screen controls, then checks what their getters return. The controls are added as
 * plain components and driven by hand with Press, DragTo and Lift, without a canvas. Keys and
 * mouse state go in through Input instead, and a frame is run before they are read back. Because
 * the registries are reached through static calls, a test builds its own TestEngine before
 * touching them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "kits/inputkit/CrossPlatformInputManager.h"
#include "kits/inputkit/DPadAxis.h"
#include "kits/inputkit/Joystick.h"
#include "kits/inputkit/SwipeGesture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using kits::inputkit::ControlInput;
using kits::inputkit::CrossPlatformInputManager;
using kits::inputkit::VirtualAxis;

TEST(InputKitRegistry, AnUnknownAxisReadsZeroInBothRegistries) {
    testsupport::TestEngine env;
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(ControlInput::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("NoSuchButton"));
    EXPECT_FALSE(ControlInput::GetButtonDown("NoSuchButton"));
    // Asked after the reads above, so it also shows that reading an unknown name does not register
    // it.
    EXPECT_FALSE(CrossPlatformInputManager::AxisExists("NoSuchAxis"));
}

TEST(InputKitRegistry, SourcesOfOneNameCombineByTheValueFarthestFromZero) {
    testsupport::TestEngine env;
    auto a = std::make_shared<VirtualAxis>("Horizontal");
    auto b = std::make_shared<VirtualAxis>("Horizontal");
    CrossPlatformInputManager::RegisterVirtualAxis(a);
    CrossPlatformInputManager::RegisterVirtualAxis(b);
    struct Case {
        float a, b;
        bool key;  // right arrow held
        float expected;
    };
    // The value with the larger magnitude wins and keeps its sign, so 0.2 and -0.6 give -0.6. On
    // the tie of 0.5 and -0.5 the answer is 0.5, held by the axis registered first. A held arrow
    // counts as one more source of 1, which beats -0.3, and 2.0 is cut to 1.
    for (const Case& c : {Case{0.2f, -0.6f, false, -0.6f}, Case{0.5f, -0.5f, false, 0.5f},
                          Case{0.0f, 0.0f, true, 1.0f}, Case{-0.3f, 0.0f, true, 1.0f},
                          Case{2.0f, 0.0f, false, 1.0f}}) {
        a->Update(c.a);
        b->Update(c.b);
        Input::InjectKey(KeyCode::RightArrow, c.key);
        env.Frames(1);
        EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxisRaw("Horizontal"), c.expected)
            << c.a << " " << c.b << " " << c.key;
    }
    // Axis a still holds 2.0 from the last case, so the zero read below shows that removal by name
    // took it out.
    CrossPlatformInputManager::UnRegisterVirtualAxis("Horizontal");
    Input::InjectKey(KeyCode::RightArrow, false);
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxisRaw("Horizontal"), 0.0f);

    // An axis that keeps to itself ignores the keys of its name.
    auto own = std::make_shared<VirtualAxis>("Vertical", false);
    CrossPlatformInputManager::RegisterVirtualAxis(own);
    Input::InjectKey(KeyCode::UpArrow, true);
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxisRaw("Vertical"), 0.0f);
    // Nothing is registered under this name in ControlInput here, so it reads the key itself. The
    // 1 proves that the key press arrived and that the zero above is the axis ignoring it.
    EXPECT_EQ(ControlInput::GetAxisRaw("Vertical"), 1.0f);
}

TEST(InputKitRegistry, AxesMadeAtRunTimeReadLikeAnyOtherAndTheRegistriesAreApart) {
    testsupport::TestEngine env;
    auto stretch = std::make_shared<VirtualAxis>("CraneStretchVertical");
    CrossPlatformInputManager::RegisterVirtualAxis(stretch);
    // A value set on a registered axis can be read at once, with no frame in between.
    stretch->Update(-0.4f);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("CraneStretchVertical"), -0.4f);
    EXPECT_EQ(ControlInput::GetAxis("CraneStretchVertical"), 0.0f);

    // The setters work on a name that this test never registered, and only in their own registry.
    ControlInput::SetAxisPositive("Vertical");
    EXPECT_EQ(ControlInput::GetAxis("Vertical"), 1.0f);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
    ControlInput::SetAxisNegative("Vertical");
    EXPECT_EQ(ControlInput::GetAxis("Vertical"), -1.0f);
    ControlInput::SetAxisZero("Vertical");
    EXPECT_EQ(ControlInput::GetAxis("Vertical"), 0.0f);

    ControlInput::SetButtonDown("Jump");
    EXPECT_TRUE(ControlInput::GetButton("Jump"));
    EXPECT_TRUE(ControlInput::GetButtonDown("Jump"));
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("Jump"));
    // The "down" edge lasts for the frame of the press. Without this step GetButtonDown would
    // still be true.
    env.Frames(1);
    EXPECT_FALSE(ControlInput::GetButtonDown("Jump"));
    ControlInput::SetButtonUp("Jump");
    EXPECT_TRUE(ControlInput::GetButtonUp("Jump"));
    EXPECT_FALSE(ControlInput::GetButton("Jump"));
}

TEST(InputKitRegistry, ANewEngineStartsWithEmptyRegistries) {
    {
        testsupport::TestEngine env;
        CrossPlatformInputManager::SetAxis("TX", 0.7f);
        ControlInput::SetAxis("Horizontal", 1.0f);
    }
    // The first engine is gone by now, and it left 0.7 and 1 behind on purpose. Static state that
    // outlived it would show up in these reads.
    testsupport::TestEngine env;
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.0f);
    EXPECT_EQ(ControlInput::GetAxis("Horizontal"), 0.0f);
}

TEST(InputKitControls, TheGearPadsMultiplierFlipsTheThrottleSign) {
    testsupport::TestEngine env;
    auto* pedal = GameObject::Create("Throttle")->AddComponent<kits::inputkit::DPadAxis>();
    pedal->Press(Vector2(10, 10));
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 1.0f);
    pedal->multiplier = -1.0f;  // the reverse button
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), -1.0f);
    // The pedal reads the multiplier but does not reset it, so the reverse setting holds until
    // someone changes it.
    EXPECT_EQ(pedal->multiplier, -1.0f);
    // No frame runs between here and the last press: Lift clears the axis and Press sets it
    // immediately.
    pedal->Lift();
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
    pedal->multiplier = 1.0f;
    pedal->Press(Vector2(10, 10));
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 1.0f);
    // Switched off with its layout, the pedal's axis leaves the registry.
    pedal->gameObject()->SetActive(false);
    // The pedal is still pressed here, so an axis left in the registry would go on reporting full
    // throttle.
    EXPECT_FALSE(CrossPlatformInputManager::AxisExists("Vertical"));
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
    pedal->gameObject()->SetActive(true);
    EXPECT_TRUE(CrossPlatformInputManager::AxisExists("Vertical"));
}

TEST(InputKitControls, AJoystickGivesItsThumbOffsetWithinItsRangeAndCentresOnRelease) {
    testsupport::TestEngine env;
    auto* go = GameObject::Create("CraneStick");
    // Kept inactive while the component is added, so that both axis names are in place before the
    // stick is enabled. With its default names it would drive Horizontal and Vertical.
    go->SetActive(false);
    auto* stick = go->AddComponent<kits::inputkit::Joystick>();
    stick->horizontalAxisName = "CraneHorizontal";
    stick->verticalAxisName = "CraneArmVertical";
    go->SetActive(true);
    stick->Press(Vector2(100, 100));
    // The offset from the press point is 50 right and 25 down. Over a range of 100 that gives 0.5
    // and -0.25.
    stick->DragTo(Vector2(150, 75));
    EXPECT_FLOAT_EQ(ControlInput::GetAxis("CraneHorizontal"), 0.5f);
    EXPECT_FLOAT_EQ(ControlInput::GetAxis("CraneArmVertical"), -0.25f);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("CraneHorizontal"), 0.0f);
    // An offset of 300 would be 3 without the limit at the edge of the range.
    stick->DragTo(Vector2(400, 100));
    EXPECT_FLOAT_EQ(ControlInput::GetAxis("CraneHorizontal"), 1.0f);
    stick->Lift();
    EXPECT_EQ(ControlInput::GetAxis("CraneHorizontal"), 0.0f);
}

TEST(InputKitControls, ALeverStaysWhereItIsLeftUnlessItReturns) {
    testsupport::TestEngine env;
    auto* lever = GameObject::Create("Lift")->AddComponent<kits::inputkit::Lever>();
    lever->returnToCentre = false;
    lever->Press(Vector2(0, 0));
    lever->DragTo(Vector2(0, 60));
    lever->Lift();
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("ForkLiftLiftMoveVertical"), 0.6f);
    // A new grip carries on from the resting value instead of starting at zero: 0.6 less 20/100 is
    // 0.4.
    lever->Press(Vector2(0, 0));
    lever->DragTo(Vector2(0, -20));
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("ForkLiftLiftMoveVertical"), 0.4f);
    // Changed while the lever is held, and it still counts, because Lift looks at the flag when it
    // is called.
    lever->returnToCentre = true;
    lever->Lift();
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("ForkLiftLiftMoveVertical"), 0.0f);
}

TEST(InputKitControls, AButtonIsHeldInTheSecondRegistry) {
    testsupport::TestEngine env;
    auto* brake = GameObject::Create("Brake")->AddComponent<kits::inputkit::ControlButton>();
    brake->Press(Vector2());
    EXPECT_TRUE(ControlInput::GetButton("Jump"));
    EXPECT_TRUE(ControlInput::GetButtonDown("Jump"));
    env.Frames(2);
    EXPECT_TRUE(ControlInput::GetButton("Jump"));
    // Switching the button off without a Lift has to release it, or the brake would stay on with
    // nothing left to let go of it.
    brake->gameObject()->SetActive(false);
    EXPECT_FALSE(ControlInput::GetButton("Jump"));
}

TEST(InputKitControls, ASwipeGivesTXAndTY) {
    testsupport::TestEngine env;
    GameObject::Create("Gestures")->AddComponent<kits::inputkit::SwipeGesture>();
    // The pointer is placed before the button goes down, so the first frame has no movement to
    // report.
    Input::InjectMousePosition(Vector2(100, 100));
    Input::InjectMouseButton(0, true);
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.0f);
    // The move is 10 right and 40 down. A full deflection is 20 units, so TX is 0.5, while TY
    // would be -2 and is limited to -1.
    Input::InjectMousePosition(Vector2(110, 60));
    env.Frames(1);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.5f);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("TY"), -1.0f);
    // The axes carry the movement of one frame, not the distance from the start, so a resting
    // finger reads zero.
    env.Frames(1);  // held still
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.0f);
    Input::InjectMouseButton(0, false);
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("TY"), 0.0f);
}

TEST(InputKitControls, AScriptHoldsAnAxisThatTheKitReads) {
    testsupport::TestEngine env;
    std::string error;
    auto script = engine::InputScript::Parse("axis Vertical 1\nwait 0.5\naxis Vertical 0", error);
    // Stops the test here if parsing fails, before the script is dereferenced below, and prints
    // the parser's message.
    ASSERT_TRUE(script) << error;
    engine::InputSystem::Get()->PlayScript(*script);
    env.Frames(1);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 1.0f);
    EXPECT_EQ(ControlInput::GetAxis("Vertical"), 1.0f);
    // Still inside the scripted wait of 0.5 seconds; the next 0.2 seconds pass its end, and the
    // script's last line sets the axis to zero.
    env.RunRealSeconds(0.4);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 1.0f);
    env.RunRealSeconds(0.2);
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
}

}  // namespace
