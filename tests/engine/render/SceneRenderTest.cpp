#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/UiDrawList.h"
#include "tests/support/RenderContext.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct Scene3D {
    Camera* camera;
    GameObject* cube;
};

// A camera at -5 on z looking at a red unit cube, a sun from behind the camera, a blue sky.
Scene3D RedCubeBlueSky() {
    RenderSettings::Reset();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    Camera* cam = camGo->AddComponent<Camera>();
    camGo->transform()->set_position(Vector3(0, 0, -5));

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->set_color(Color::white());
    sun->transform()->set_rotation(Quaternion::Euler(30, 20, 0));

    Material* sky = Material::New(Shader::Find("Skybox/Gradient"));
    sky->set_color(Color(0.1f, 0.2f, 0.9f));
    sky->SetColor("_horizonColor", Color(0.1f, 0.2f, 0.9f));
    RenderSettings::set_skybox(sky);
    RenderSettings::set_ambientLight(Color(0.3f, 0.3f, 0.3f));

    GameObject* cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->set_rotation(Quaternion::Euler(0, 30, 0));
    cube->GetComponent<MeshRenderer>()->material()->set_color(Color::red());
    return {cam, cube};
}

}  // namespace

TEST(SceneRender, RedCubeDrawsInFrontOfBlueSkyOnEgl) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeBlueSky();
    env.Frames(1);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    ASSERT_EQ(img.width, 320);
    auto centre = testsupport::PixelAt(img, 160, 120);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    auto corner = testsupport::PixelAt(img, 2, 237);
    EXPECT_GT(corner.b, 150);
    EXPECT_LT(corner.r, 60);
    testsupport::WritePng(img, "/tmp/cargotown-redcube.png");
}

TEST(SceneRender, InterfaceImageAndTextDrawOverTheSceneAndShowInTheCapture) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeBlueSky();
    // A light panel across the top with dark text on it, drawn after the cameras.
    RenderSystem::Get()->AddOverlayPass([](RenderSystem& rs, int w, int h) {
        UiDrawList ui(rs, w, h);
        ui.Image(Rect(10, 190, 300, 40), nullptr, Rect(0, 0, 1, 1), Color(1, 1, 1, 0.9f));
        TextSettings ts;
        ts.fontSize = 28;
        ts.anchor = TextSettings::MiddleCenter;
        ts.color = Color::black();
        ui.Text(Rect(10, 190, 300, 40), "Cargo Town", ts);
    });
    CapturedImage captured;
    RenderSystem::Get()->RequestScreenCapture([&](const CapturedImage& img) { captured = img; });
    env.Frames(1);
    ASSERT_EQ(captured.width, 320);
    testsupport::WritePng(captured, "/tmp/cargotown-interface.png");

    auto panelEdge = testsupport::PixelAt(captured, 14, 194);
    EXPECT_GT(panelEdge.r, 200);
    EXPECT_GT(panelEdge.g, 200);
    // The text leaves dark pixels in the middle of the panel, and only there.
    int dark = 0, darkOutside = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 310; ++x)
            if (testsupport::PixelAt(captured, x, y).r < 80) ++dark;
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 60; ++x)
            if (testsupport::PixelAt(captured, x, y).r < 80) ++darkOutside;
    EXPECT_GT(dark, 150);
    EXPECT_EQ(darkOutside, 0);
    // The scene stays under the interface.
    auto centre = testsupport::PixelAt(captured, 160, 120);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.b, 40);
}

TEST(SceneRender, CameraDrawsIntoARenderTextureThatAnImageShows) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeBlueSky();
    RenderTexture* target = RenderTexture::New(64, 64, 24);
    GameObject* rtCam = GameObject::Create("Map Camera");
    Camera* cam = rtCam->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 1, 0, 1));
    cam->set_targetTexture(target);
    rtCam->transform()->set_position(Vector3(0, 0, -20));
    // The picture of that camera in the lower left corner of the screen.
    RenderSystem::Get()->AddOverlayPass([target](RenderSystem& rs, int w, int h) {
        UiDrawList ui(rs, w, h);
        ui.Image(Rect(0, 0, 64, 64), target, Rect(0, 0, 1, 1), Color::white());
    });
    env.Frames(1);
    CapturedImage screen = RenderSystem::Get()->ReadScreen();
    auto corner = testsupport::PixelAt(screen, 3, 3);
    EXPECT_GT(corner.g, 200);
    EXPECT_LT(corner.r, 40);
    // The red cube is small but there, in the middle of the render texture.
    auto middle = testsupport::PixelAt(screen, 32, 32);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.g, 60);
    // The texture itself holds the same picture.
    CapturedImage rt = RenderSystem::Get()->ReadPixels(target, 0, 0, 64, 64);
    EXPECT_GT(testsupport::PixelAt(rt, 1, 1).g, 200);
    // The main camera still draws the rest of the screen.
    EXPECT_GT(testsupport::PixelAt(screen, 160, 120).r, 120);
}
