// Images: native sizes from sprites, fills, and the look of a pressed control.
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vector2;

// Checks how an image gets its size, its fill and its look, using sprites cut from a blank 64 by
// 32 texture. The size tests vary the sprite's pixels per unit and read the resulting rect. The
// state test drives a button through normal, pressed and disabled, first by tint and then by
// swapped sprite.
class ImageTest : public ::testing::Test {
  protected:
    // The sprite covers the whole texture, so only ppu changes the size an image takes from it.
    engine::Sprite* MakeSprite(float ppu) {
        auto* tex = engine::Texture2D::Create(64, 32);
        return engine::Sprite::Create(tex, engine::Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), ppu);
    }
    testsupport::TestEngine env;
    testsupport::UiDriver ui{env};
};

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAtTheCanvasReferenceDensity) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* icon = uitest::MakeImage("Icon", canvas->transform());
    icon->set_sprite(MakeSprite(100));
    icon->SetNativeSize();
    // Size is pixels * 100 / ppu: at 100 the sprite keeps its 64 by 32, at 50 it becomes 64 * 100
    // / 50 = 128 by 64.
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(64, 32));
    EXPECT_FLOAT_EQ(icon->preferredWidth(), 64);
    icon->set_sprite(MakeSprite(50));  // a denser sprite shows twice as large
    icon->SetNativeSize();
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(128, 64));
    icon->set_sprite(nullptr);
    icon->SetNativeSize();  // nothing to measure: left alone
    EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(128, 64));
}

TEST_F(ImageTest, FillAmountStaysBetweenEmptyAndFull) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* bar = uitest::MakeImage("Bar", canvas->transform());
    bar->set_type(engine::Image::Type::Filled);
    bar->set_fillMethod(engine::Image::FillMethod::Horizontal);
    // Only a difference from this value matters, not how far the version moves.
    const uint32_t before = bar->version();
    // Out of range amounts are clamped to 0 and 1.
    bar->set_fillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->set_fillAmount(-0.2f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_NE(bar->version(), before);  // the renderer sees the change
}

TEST_F(ImageTest, ControlsShowTheirStateByTintOrBySprite) {
    auto* canvas = uitest::MakeCanvas("Canvas");
    auto* img = uitest::MakeImage("Buy", canvas->transform());
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    env.Frames(1);
    EXPECT_EQ(img->tintColor(), button->colors().normalColor);
    ui.Press("Canvas/Buy");
    EXPECT_EQ(img->tintColor(), button->colors().pressedColor);
    ui.Release();
    button->set_interactable(false);
    // The disabled tint is read with no frame in between, so the setter has to apply it at once.
    EXPECT_EQ(img->tintColor(), button->colors().disabledColor);

    // Enabled again first, since a disabled button would not show the pressed state.
    button->set_interactable(true);
    button->set_transition(engine::Selectable::Transition::SpriteSwap);
    engine::SpriteState states;
    engine::Sprite* pressed = MakeSprite(100);
    states.pressedSprite = pressed;
    button->set_spriteState(states);
    ui.Press("Canvas/Buy");
    EXPECT_EQ(img->overrideSprite(), pressed);
    ui.Release();
    // Without an active override, overrideSprite() falls back to the image's own sprite, so this
    // shows the pressed one was taken off.
    EXPECT_EQ(img->overrideSprite(), img->sprite());
}

}  // namespace
