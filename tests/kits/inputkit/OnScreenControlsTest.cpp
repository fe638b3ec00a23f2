/*
 * Puts the controls on a canvas and drives them with a simulated pointer, so presses and drags
 * reach them through the interface rather than by direct calls. The fixture builds the engine, the
 * pointer driver and the canvas, and its helper places one control at a time. Tests then press a
 * control by its path, move and release the pointer, and read the two registries.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/inputkit/CrossPlatformInputManager.h"
#include "kits/inputkit/DPadAxis.h"
#include "kits/inputkit/Joystick.h"
#include "kits/inputkit/SwipeGesture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using kits::inputkit::ControlInput;
using kits::inputkit::CrossPlatformInputManager;

// The driving panel: a throttle pedal, a joystick and a brake button on a canvas.
struct ControlsFixture : ::testing::Test {
    testsupport::TestEngine env;
    // Must stay below env, which it is built from: members are initialised in the order they are
    // declared.
    testsupport::UiDriver ui{env};
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = GameObject::Create("Canvas", RectTransform::StaticType());
        canvas->AddComponent<engine::Canvas>();
    }
    // Makes a 120 by 120 rectangle under the canvas with an image and the wanted control on it.
    // The name matters, since tests press the control by the path "Canvas/" plus that name.
    template <class T>
    T* Control(const char* name, Vector2 position) {
        auto* go = GameObject::Create(name, RectTransform::StaticType());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetParent(canvas->transform(), false);
        rt->set_sizeDelta(Vector2(120, 120));
        rt->set_anchoredPosition(position);
        go->AddComponent<engine::Image>();
        return go->AddComponent<T>();
    }
};

TEST_F(ControlsFixture, ThePedalAndTheBrakeAnswerThePointer) {
    auto* pedal = Control<kits::inputkit::DPadAxis>("Throttle", Vector2(400, -200));
    Control<kits::inputkit::ControlButton>("Brake", Vector2(200, -200));
    ASSERT_TRUE(ui.Press("Canvas/Throttle"));
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 1.0f);
    pedal->multiplier = -1.0f;
    // The pointer stays where it is, so the changed sign comes from the multiplier alone.
    ui.MoveTo(ui.pointer());
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), -1.0f);
    ui.Release();
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("Vertical"), 0.0f);
    ASSERT_TRUE(ui.Press("Canvas/Brake"));
    EXPECT_TRUE(ControlInput::GetButton("Jump"));
    ui.Release();
    EXPECT_FALSE(ControlInput::GetButton("Jump"));
}

TEST_F(ControlsFixture, AJoystickFollowsADragFromItsFirstPixel) {
    auto* stick = Control<kits::inputkit::Joystick>("Stick", Vector2(-400, -200));
    ASSERT_TRUE(ui.Press("Canvas/Stick"));
    ui.MoveTo(ui.pointer() + Vector2(5, 0));  // below the event system's drag threshold
    // Five units over a range of 100. A stick that waited for the drag to be recognised would
    // still read zero.
    EXPECT_FLOAT_EQ(ControlInput::GetAxis("Horizontal"), 0.05f);
    // Adds to the earlier 5, so the thumb is now 50 right and 50 up from the press point, half the
    // range on both axes.
    ui.MoveTo(ui.pointer() + Vector2(45, 50));
    EXPECT_FLOAT_EQ(stick->value().x, 0.5f);
    EXPECT_FLOAT_EQ(ControlInput::GetAxis("Vertical"), 0.5f);
    ui.Release();
    EXPECT_EQ(ControlInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(ControlsFixture, ASwipeThatStartsOnAControlIsNoSwipe) {
    Control<kits::inputkit::Joystick>("Stick", Vector2(-400, -200));
    GameObject::Create("Gestures")->AddComponent<kits::inputkit::SwipeGesture>();
    ASSERT_TRUE(ui.Press("Canvas/Stick"));
    ui.MoveTo(ui.pointer() + Vector2(10, 0));
    // The same 10 units give 0.5 further down, where the press lands on no control. Here the stick
    // has claimed the pointer.
    EXPECT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.0f);
    ui.Release();
    ui.PressAt(Vector2(640, 500));  // open sky
    ui.MoveTo(Vector2(650, 500));
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("TX"), 0.5f);
    ui.Release();
}

}  // namespace
