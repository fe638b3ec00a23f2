/*
 * Draws interface elements with the real renderer and checks the pixels that come out. The picture
 * tests switch to EGL first, then build a camera and an overlay canvas, run two frames and read
 * the screen back. Elements are placed by pixel rectangles counted from the lower left corner, the
 * same way the captured picture is sampled, so a layout number can be used directly as a sample
 * position. The text measuring test needs no picture and compares the component with the layout
 * code instead.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/RenderContext.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A red cube before a blue sky, as the scene tests draw it.
Camera* RedCubeScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    Camera* cam = camGo->AddComponent<Camera>();
    camGo->transform()->set_position(Vector3(0, 0, -5));
    GameObject::Create("Sun")->AddComponent<Light>()->set_color(Color::white());
    // Sky and horizon get the same blue, so the gradient has no visible run and the background is
    // one known colour.
    Material* sky = Material::New(Shader::Find("Skybox/Gradient"));
    sky->set_color(Color(0.1f, 0.2f, 0.9f));
    sky->SetColor("_horizonColor", Color(0.1f, 0.2f, 0.9f));
    RenderSettings::set_skybox(sky);
    GameObject* cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // material() gives this cube a copy of its own, so the red does not spread to the default
    // material that other primitives share.
    cube->GetComponent<MeshRenderer>()->material()->set_color(Color::red());
    return cam;
}

// Anchors and pivot all sit at the lower left corner, which makes the anchored position the
// element's corner and sizeDelta its plain size. Rect(10, 190, 300, 40) covers x 10 to 310 and y
// 190 to 230 of the parent. With anchors spread apart, sizeDelta would be added to the parent's
// size instead.
RectTransform* Element(const char* name, Transform* parent, Rect pixels) {
    // The object is created with a RectTransform from the start; the static_cast below depends on
    // that.
    GameObject* go = GameObject::Create(name, RectTransform::StaticType());
    auto* rt = static_cast<RectTransform*>(go->transform());
    // false keeps the local values instead of preserving the world position.
    rt->SetParent(parent, false);
    rt->set_anchorMin(Vector2(0, 0));
    rt->set_anchorMax(Vector2(0, 0));
    rt->set_pivot(Vector2(0, 0));
    rt->set_anchoredPosition(Vector2(pixels.x, pixels.y));
    rt->set_sizeDelta(Vector2(pixels.width, pixels.height));
    return rt;
}

Canvas* OverlayCanvas() {
    GameObject* go = GameObject::Create("Canvas", RectTransform::StaticType());
    return go->AddComponent<Canvas>();
}

}  // namespace

TEST(CanvasRender, TextImageAndRawImageDrawOverTheSceneInTheCapturedPicture) {
    testsupport::TestEngine env;
    std::string error;
    // Without a working context there is no picture to read, so the test stops here rather than
    // failing on every pixel.
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeScene();
    // A camera that draws a green picture into a render texture.
    RenderTexture* target = RenderTexture::New(64, 64, 24);
    GameObject* mapGo = GameObject::Create("Map Camera");
    Camera* map = mapGo->AddComponent<Camera>();
    map->set_clearFlags(CameraClearFlags::SolidColor);
    map->set_backgroundColor(Color::green());
    // With a target texture this camera leaves the screen alone; its picture is seen only through
    // the raw image below.
    map->set_targetTexture(target);
    mapGo->transform()->set_position(Vector3(0, 0, -30));

    Canvas* canvas = OverlayCanvas();
    Transform* root = canvas->transform();
    Element("Panel", root, Rect(10, 190, 300, 40))
        ->gameObject()
        ->AddComponent<Image>()
        ->set_color(Color(1, 1, 1, 0.9f));
    // Same rectangle as the panel but added after it, so the letters are drawn on top.
    auto* title =
        Element("Title", root, Rect(10, 190, 300, 40))->gameObject()->AddComponent<Text>();
    title->set_text("Cargo <color=#ff0000>Town</color>");
    title->set_fontSize(28);
    title->set_alignment(TextAnchor::MiddleCenter);
    title->set_color(Color::black());
    Element("Minimap", root, Rect(0, 0, 64, 64))
        ->gameObject()
        ->AddComponent<RawImage>()
        ->set_texture(target);

    env.Frames(2);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    testsupport::KeepPicture(img, "canvas");
    // A pixel near the panel's corner, clear of the centred title. White at 0.9 over the sky's
    // green of 0.2 gives about 235.
    EXPECT_GT(testsupport::PixelAt(img, 14, 194).g, 200) << "the panel";
    // Letters are counted over the whole title rectangle, since the exact place of a glyph depends
    // on the font. Red letters fail the dark test by their red value, and the white panel fails
    // both by its green.
    int dark = 0, red = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 310; ++x) {
            auto p = testsupport::PixelAt(img, x, y);
            if (p.r < 80 && p.g < 80) ++dark;
            if (p.r > 180 && p.g < 90) ++red;
        }
    EXPECT_GT(dark, 100) << "black letters";
    EXPECT_GT(red, 50) << "the rich-text run in red";
    // The corner of the minimap, away from the middle where the cube stands in the map camera's
    // view.
    auto mini = testsupport::PixelAt(img, 5, 5);
    EXPECT_GT(mini.g, 200) << "the raw image shows the map camera's picture";
    EXPECT_LT(mini.r, 40);
    // The screen's centre, which neither the panel (from y 190) nor the minimap (up to 64) covers.
    EXPECT_GT(testsupport::PixelAt(img, 160, 120).r, 120) << "the scene under the interface";
}

TEST(CanvasRender, FillsSlicesMasksAndGroupAlpha) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(200, 200, &error)) << error;
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color::black());

    // A 4 x 4 white sprite with a one-pixel red frame as its border.
    Texture2D* tex = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tex->SetPixel(x, y,
                          (x == 0 || y == 0 || x == 3 || y == 3) ? Color::red() : Color::white());
    // Point filtering keeps the one-pixel frame sharp; smoothing would mix the red into the white
    // next to it.
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    Sprite* framed =
        Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 100, Vector4(1, 1, 1, 1));
    ASSERT_NE(framed, nullptr);

    Canvas* canvas = OverlayCanvas();
    Transform* root = canvas->transform();
    // Left half filled horizontally to 50 %.
    auto* bar = Element("Bar", root, Rect(0, 0, 100, 40))->gameObject()->AddComponent<Image>();
    bar->set_type(Image::Type::Filled);
    bar->set_fillMethod(Image::FillMethod::Horizontal);
    // Fills x 0 to 50 of the 100 wide bar; the samples at 25 and 75 lie in the middle of either
    // half.
    bar->set_fillAmount(0.5f);
    // A radial fill of a quarter, clockwise from the top.
    auto* dial = Element("Dial", root, Rect(100, 0, 100, 100))->gameObject()->AddComponent<Image>();
    dial->set_type(Image::Type::Filled);
    dial->set_fillMethod(Image::FillMethod::Radial360);
    // Origin 2 starts the sweep at the top. The dial's centre is (150, 50), so a quarter turn
    // fills only x above 150 with y above 50.
    dial->set_fillOrigin(2);
    dial->set_fillAmount(0.25f);
    // A sliced frame 80 wide: its border stays one sprite pixel (1 canvas unit at 100 ppu).
    auto* frame = Element("Frame", root, Rect(0, 100, 80, 80))->gameObject()->AddComponent<Image>();
    frame->set_sprite(framed);
    frame->set_type(Image::Type::Sliced);
    // A mask cuts a wide image down to its own rectangle.
    RectTransform* maskRt = Element("Mask", root, Rect(100, 150, 50, 50));
    maskRt->gameObject()->AddComponent<RectMask2D>();
    // Starts 100 left of the mask, so unmasked it would cover the screen from x 0 on. Only 100 to
    // 150 may show.
    Element("Wide", maskRt, Rect(-100, 0, 300, 50))->gameObject()->AddComponent<Image>();
    // A group at half alpha.
    RectTransform* groupRt = Element("Group", root, Rect(160, 110, 40, 30));
    // The alpha is set on the parent alone; the image must take it over from the group.
    groupRt->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
    Element("Faded", groupRt, Rect(0, 0, 40, 30))->gameObject()->AddComponent<Image>();

    env.Frames(2);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    testsupport::KeepPicture(img, "fills");
    auto at = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
    EXPECT_GT(at(25, 20).r, 240) << "filled half";
    EXPECT_LT(at(75, 20).r, 20) << "empty half";
    EXPECT_GT(at(170, 80).r, 240) << "the quarter right of twelve o'clock";
    EXPECT_LT(at(130, 80).r, 20) << "left of twelve o'clock stays empty";
    EXPECT_LT(at(170, 20).r, 20) << "below three o'clock stays empty";
    auto edge = at(0, 140), inside = at(40, 140);
    EXPECT_GT(edge.r, 200);
    EXPECT_LT(edge.g, 60) << "the border is red";
    EXPECT_GT(inside.g, 200) << "the centre stretches white";
    // Stretched without slicing, each of the four sprite pixels would be 20 wide and x = 2 would
    // still be red.
    EXPECT_GT(at(2, 140).g, 200) << "the border keeps its one pixel however wide the frame";
    EXPECT_GT(at(125, 175).g, 240) << "inside the mask";
    // x = 95 lies between the frame, which ends at 80, and the mask, which begins at 100, so only
    // the wide image could light it.
    EXPECT_LT(at(95, 175).g, 20) << "outside the mask";
    // Half of 255 is about 128.
    EXPECT_NEAR(at(180, 125).g, 128, 20) << "half alpha over black";
}

TEST(CanvasRender, TextLayoutsGetTheRenderersMeasure) {
    testsupport::TestEngine env;
    Canvas* canvas = OverlayCanvas();
    auto* text = Element("Label", canvas->transform(), Rect(0, 0, 100, 30))
                     ->gameObject()
                     ->AddComponent<Text>();
    text->set_fontSize(20);
    text->set_text("Container yard");
    TextSettings s;
    s.fontSize = 20;
    // Both sides must use the same font settings; those not set here have to agree by default.
    EXPECT_FLOAT_EQ(text->preferredWidth(), TextLayout::PreferredWidth("Container yard", s));
    // Wrapped at the element's width the text needs two lines.
    const float oneLine = TextLayout::PreferredHeight("Container yard", s, 0);
    EXPECT_NEAR(text->Measure(100).y, 2 * oneLine, 0.5f);
    text->set_text("<b>Bold</b>");
    // The tags make the text bold, so the plain word is measured with the bold setting to match.
    s.bold = true;
    EXPECT_FLOAT_EQ(text->preferredWidth(), TextLayout::PreferredWidth("Bold", s))
        << "tags take no room";
}

TEST(CanvasRender, TextGrowsWithTheScaleOfItsElement) {
    // A popup title tweened from scale 1 to 2 (as the named interface tweens do) must grow its
    // letters with it, not only its rectangle.
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(320, 200, &error)) << error;
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color::black());
    Canvas* canvas = OverlayCanvas();
    // The box is scaled, not the label, so the scale has to reach the letters through the parent.
    // With its pivot at the lower left it grows to x 10 to 290 and y 10 to 170, still inside the
    // picture.
    RectTransform* box = Element("Box", canvas->transform(), Rect(10, 10, 140, 80));
    auto* label = Element("Label", box, Rect(0, 0, 140, 80))->gameObject()->AddComponent<Text>();
    label->set_text("WW");
    label->set_fontSize(30);
    label->set_alignment(TextAnchor::LowerLeft);
    label->set_color(Color::white());

    // Draws afresh and returns the distance between the leftmost and rightmost bright pixel.
    auto litWidth = [&] {
        env.Frames(2);
        CapturedImage img = RenderSystem::Get()->ReadScreen();
        // If nothing is lit these values give a large negative width, which the check on the plain
        // width catches.
        int minX = 1 << 20, maxX = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (testsupport::PixelAt(img, x, y).r > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return maxX - minX;
    };
    const int plain = litWidth();
    box->set_localScale(Vector3(2, 2, 1));
    const int grown = litWidth();
    ASSERT_GT(plain, 10);
    // The tolerance is 15 % of the plain width: 60 pixels must become 120, give or take 9. Letters
    // that kept their size would miss it by far.
    EXPECT_NEAR(grown, 2 * plain, plain * 0.15) << plain << " px, then " << grown << " px";
}
