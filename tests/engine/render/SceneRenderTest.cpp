/*
 * Renders small scenes through EGL and judges them by the colour of single pixels. A test turns on
 * EGL rendering, builds its objects, runs frames with TestEngine, then reads the screen, a render
 * texture or a capture and compares channels, mostly against loose bounds that leave room for
 * shading. RedCubeBlueSky supplies the shared scene for the overlay, render texture and capture
 * tests, while the mesh and point light tests build their own. Pixel rows count from the bottom,
 * so y = 237 of 240 is close to the top edge.
 */
#include <gtest/gtest.h>

#include "engine/assets/Mesh.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/UiDrawList.h"
#include "tests/support/RenderContext.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Lets a test go on changing the shared scene; tests that only look at the picture ignore the
// result.
struct Scene3D {
    Camera* camera;
    GameObject* cube;
};

// A camera at -5 on z looking at a red unit cube, a sun from behind the camera, a blue sky.
Scene3D RedCubeBlueSky() {
    // RenderSettings is reached through static calls, and other tests here set fog and ambient
    // light on it, so the scene starts from a reset.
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
    // Both colours are the same, so the sky samples near the corners do not depend on where the
    // gradient puts the horizon.
    sky->SetColor("_horizonColor", Color(0.1f, 0.2f, 0.9f));
    RenderSettings::set_skybox(sky);
    RenderSettings::set_ambientLight(Color(0.3f, 0.3f, 0.3f));

    GameObject* cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // Turned about the vertical axis through its own centre, so it still covers the middle of the
    // view, which the tests sample.
    cube->transform()->set_rotation(Quaternion::Euler(0, 30, 0));
    cube->GetComponent<MeshRenderer>()->material()->set_color(Color::red());
    return {cam, cube};
}

}  // namespace

TEST(SceneRender, RedCubeDrawsInFrontOfBlueSkyOnEgl) {
    testsupport::TestEngine env;
    std::string error;
    // ASSERT returns from the test body on failure, so no scene is built when EGL cannot be used.
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeBlueSky();
    env.Frames(1);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    ASSERT_EQ(img.width, 320);
    // 160, 120 is the middle of the 320 by 240 picture and falls on the cube.
    auto centre = testsupport::PixelAt(img, 160, 120);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    auto corner = testsupport::PixelAt(img, 2, 237);
    EXPECT_GT(corner.b, 150);
    EXPECT_LT(corner.r, 60);
    testsupport::KeepPicture(img, "redcube");
}

TEST(SceneRender, InterfaceImageAndTextDrawOverTheSceneAndShowInTheCapture) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(320, 240, &error)) << error;
    RedCubeBlueSky();
    // A light panel across the top with dark text on it, drawn after the cameras.
    RenderSystem::Get()->AddOverlayPass([](RenderSystem& rs, int w, int h) {
        UiDrawList ui(rs, w, h);
        // The panel covers x 10 to 310 and y 190 to 230. With ordinary blending at alpha 0.9,
        // white gives at least 0.9 * 255, about 230, over whatever lies behind it, so the bound of
        // 200 below holds over the sky too.
        ui.Image(Rect(10, 190, 300, 40), nullptr, Rect(0, 0, 1, 1), Color(1, 1, 1, 0.9f));
        TextSettings ts;
        ts.fontSize = 28;
        ts.anchor = TextSettings::MiddleCenter;
        ts.color = Color::black();
        ui.Text(Rect(10, 190, 300, 40), "Cargo Town", ts);
    });
    // The callback writes here through a reference while the frame runs, so this must outlive the
    // frame and is read only after it.
    CapturedImage captured;
    RenderSystem::Get()->RequestScreenCapture([&](const CapturedImage& img) { captured = img; });
    env.Frames(1);
    ASSERT_EQ(captured.width, 320);
    testsupport::KeepPicture(captured, "interface");

    // Four pixels inside the lower left corner of the panel, clear of the centred text.
    auto panelEdge = testsupport::PixelAt(captured, 14, 194);
    EXPECT_GT(panelEdge.r, 200);
    EXPECT_GT(panelEdge.g, 200);
    // The text leaves dark pixels in the middle of the panel, and only there.
    int dark = 0, darkOutside = 0;
    // The panel has 300 * 40 = 12000 pixels, so the 150 asked for below are little more than one
    // percent: enough to show that glyphs were drawn without fixing their shapes.
    for (int y = 190; y < 230; ++y)
        for (int x = 10; x < 310; ++x)
            if (testsupport::PixelAt(captured, x, y).r < 80) ++dark;
    // Looks again at the leftmost 50 columns, which a centred line leaves free. Text drawn in the
    // wrong place fails here even if the total above is reached.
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
    // A plain green background tells this camera's picture from the blue sky of the main camera.
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0, 1, 0, 1));
    cam->set_targetTexture(target);
    // Four times as far from the cube as the main camera at -5, so the cube covers only a small
    // part of the picture and the corners stay green.
    rtCam->transform()->set_position(Vector3(0, 0, -20));
    // The picture of that camera in the lower left corner of the screen.
    RenderSystem::Get()->AddOverlayPass([target](RenderSystem& rs, int w, int h) {
        // This runs later, during the frame, which is why the lambda holds its own copy of the
        // pointer.
        UiDrawList ui(rs, w, h);
        // A 64 by 64 texture shown in a 64 by 64 rect maps pixel to pixel, so screen pixel 32, 32
        // is also the middle of the texture.
        ui.Image(Rect(0, 0, 64, 64), target, Rect(0, 0, 1, 1), Color::white());
    });
    // One frame has to be enough: the camera must have filled the texture before the overlay pass
    // shows it.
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
    // Reading the target directly tells a camera that drew nothing from an overlay that showed
    // nothing.
    EXPECT_GT(testsupport::PixelAt(rt, 1, 1).g, 200);
    // The main camera still draws the rest of the screen.
    EXPECT_GT(testsupport::PixelAt(screen, 160, 120).r, 120);
}

TEST(ScreenCapture, FrameCapturedAtTheEndOfTheFrameSurvivesPngAndJpegRoundTrips) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(160, 120, &error)) << error;
    RedCubeBlueSky();
    Texture2D* shot = nullptr;
    ScreenCapture::CaptureScreenshotAsTexture([&](Texture2D* t) { shot = t; });
    EXPECT_EQ(shot, nullptr) << "completes with the frame, not before";
    env.Frames(1);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 160);
    ASSERT_EQ(shot->height(), 120);
    // The pixels are one flat array, row after row from the bottom, so x, y is found at y * width
    // + x. Here 60 * 160 + 80 = 9680 is the middle of the 160 by 120 picture.
    const Color32 centre = shot->GetPixels32()[60 * 160 + 80];
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.b, 40);

    std::vector<uint8_t> png = shot->EncodeToPNG();
    // The 1 by 1 size does not matter: LoadImage gives the texture the size of the decoded
    // picture. ASSERT on its result matters, because the indexes below would lie outside a texture
    // that stayed this small.
    Texture2D* fromPng = Texture2D::Create(1, 1);
    ASSERT_TRUE(fromPng->LoadImage(png));
    EXPECT_EQ(fromPng->GetPixels32()[60 * 160 + 80].r, centre.r) << "PNG keeps every pixel";
    // Row 119 is the last of 120, so index 119 * 160 + 2 = 19042 lies in the top row.
    EXPECT_EQ(fromPng->GetPixels32()[119 * 160 + 2].b, shot->GetPixels32()[119 * 160 + 2].b)
        << "top row stays on top";

    // JPEG is lossy, so its pixels are compared with a tolerance of 12 levels, where PNG has to
    // match exactly.
    std::vector<uint8_t> jpg = shot->EncodeToJPG(90);
    Texture2D* fromJpg = Texture2D::Create(1, 1);
    ASSERT_TRUE(fromJpg->LoadImage(jpg));
    ASSERT_EQ(fromJpg->width(), 160);
    EXPECT_NEAR(fromJpg->GetPixels32()[60 * 160 + 80].r, centre.r, 12);
    EXPECT_NEAR(fromJpg->GetPixels32()[118 * 160 + 3].b, shot->GetPixels32()[118 * 160 + 3].b, 12);
}

TEST(ScreenCapture, CameraListDrawsOffScreenInOrderAndGoesBackToItsTargets) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(160, 120, &error)) << error;
    Scene3D scene = RedCubeBlueSky();
    // A second camera that only clears depth draws a green sphere over the first one's picture.
    GameObject* overlayGo = GameObject::Create("Overlay Camera");
    Camera* overlay = overlayGo->AddComponent<Camera>();
    overlay->set_clearFlags(CameraClearFlags::Depth);
    // Layer 9 splits the scene: this mask holds just that bit, and the first camera gets the
    // complement below. The sphere is thus seen by one camera and the cube by the other.
    overlay->set_cullingMask(1 << 9);
    // The same place as the first camera, so both project alike and a point worked out with the
    // first camera finds the sphere drawn by this one.
    overlayGo->transform()->set_position(Vector3(0, 0, -5));
    GameObject* ball = Primitives::CreatePrimitive(PrimitiveType::Sphere);
    ball->set_layer(9);
    ball->transform()->set_position(Vector3(-1.5f, 0, 0));
    // An unlit shader keeps the green independent of the sun, so the check below can ask for more
    // than 200.
    ball->GetComponent<MeshRenderer>()->material()->set_shader(Shader::Find("Unlit/Color"));
    ball->GetComponent<MeshRenderer>()->material()->set_color(Color::green());
    scene.camera->set_cullingMask(~(1 << 9));
    // Both draw at the capture's shape.
    scene.camera->set_aspect(2.0f);
    // 200 / 100 = 2, the size asked of RenderCameras below. The viewport point is computed with
    // this aspect too, so it matches the captured picture.
    overlay->set_aspect(2.0f);
    env.Frames(1);

    // The list order is the drawing order. The overlay camera clears depth only and keeps the
    // colours already there; if it came first, the other camera's sky would cover the sphere.
    Texture2D* pic = ScreenCapture::RenderCameras({scene.camera, overlay}, 200, 100);
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->width(), 200);
    // Neither camera had a target before the capture, so both must be back at null, or later
    // frames would miss the screen.
    EXPECT_EQ(scene.camera->targetTexture(), nullptr);
    EXPECT_EQ(overlay->targetTexture(), nullptr);
    auto px = pic->GetPixels32();
    EXPECT_GT(px[50 * 200 + 100].r, 120) << "the cube of the first camera";
    // The sphere at x = -1.5 sits left of the centre, drawn by the second camera.
    Vector3 s = scene.camera->WorldToViewportPoint(Vector3(-1.5f, 0, 0));
    // Viewport coordinates run from 0 to 1 across the picture, so an s.x of 0.37 would give column
    // 74. Row 50 is the middle one, right for a sphere at y = 0.
    const Color32 sphere = px[50 * 200 + static_cast<int>(s.x * 200)];
    EXPECT_GT(sphere.g, 200);
    EXPECT_LT(sphere.r, 40);
    EXPECT_GT(px[97 * 200 + 2].b, 150) << "the first camera's sky";
}

TEST(ScreenCapture, ReadPixelsCopiesTheActiveTargetIntoATexture) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(160, 120, &error)) << error;
    RedCubeBlueSky();
    env.Frames(1);
    // RGB24 stores no alpha, so an untouched pixel reads back as black with alpha 1, as the last
    // check expects.
    Texture2D* t = Texture2D::Create(32, 32, TextureFormat::RGB24);
    // From the middle of the screen into the lower left of the texture; the part past the
    // screen's edge is left out.
    ScreenCapture::ReadPixels(*t, Rect(64, 44, 16, 16), 0, 0);
    // Asks for columns 150 to 181 of a screen that ends at 159. The ten that exist land in texture
    // columns 16 to 25, so 20, 20 holds screen pixel 154, 4, while 30, 30 would need column 164
    // and stays as it was. The texture also has room for only 16 of the 32 rows above its row 16.
    ScreenCapture::ReadPixels(*t, Rect(150, 0, 32, 32), 16, 16);
    t->Apply();
    EXPECT_GT(t->GetPixel(8, 8).r, 0.5f);
    EXPECT_LT(t->GetPixel(8, 8).b, 0.2f);
    EXPECT_GT(t->GetPixel(20, 20).b, 0.2f) << "the lower right corner of the screen";
    EXPECT_EQ(t->GetPixel(30, 30), Color(0, 0, 0, 1)) << "nothing was read there";
}

TEST(SceneRender, ProceduralMeshDrawsEachSubMeshWithItsMaterialAndFogFadesFarThings) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(200, 100, &error)) << error;
    RenderSettings::Reset();
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color::black());
    camGo->transform()->set_position(Vector3(0, 0, -5));

    // Two quads side by side as one mesh with two sub-meshes, built at run time.
    Mesh* mesh = Mesh::Create("Road");
    // The shared edge at x = 0 is stored twice, as vertices 1 and 3 and again as 4 and 6, so each
    // quad owns four vertices: 0 to 3 on the left, 4 to 7 on the right.
    mesh->set_vertices({{-2, -1, 0},
                        {0, -1, 0},
                        {-2, 1, 0},
                        {0, 1, 0},
                        {0, -1, 0},
                        {2, -1, 0},
                        {0, 1, 0},
                        {2, 1, 0}});
    // Set before the triangles, so that sub-mesh 1 exists when it is filled.
    mesh->set_subMeshCount(2);
    // 0, 2, 3 goes lower left, upper left, upper right, clockwise as the camera sees it. The
    // second sub-mesh uses the same order shifted by 4, so both quads face the same way.
    mesh->SetTriangles({0, 2, 3, 0, 3, 1}, 0);
    mesh->SetTriangles({4, 6, 7, 4, 7, 5}, 1);
    mesh->RecalculateNormals();
    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    auto* r = road->AddComponent<MeshRenderer>();
    Material* left = Material::New(Shader::Find("Unlit/Color"));
    left->set_color(Color::red());
    Material* right = Material::New(Shader::Find("Unlit/Color"));
    right->set_color(Color::blue());
    // The place in the list picks the sub-mesh: red goes to sub-mesh 0 on the left, blue to
    // sub-mesh 1 on the right.
    r->set_sharedMaterials({left, right});
    env.Frames(1);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    // x = 0 falls on column 100 of 200, so columns 70 and 130 lie 30 to either side of the seam,
    // one on each quad.
    auto l = testsupport::PixelAt(img, 70, 50), rt = testsupport::PixelAt(img, 130, 50);
    EXPECT_GT(l.r, 240);
    EXPECT_LT(l.b, 10);
    EXPECT_GT(rt.b, 240);
    EXPECT_LT(rt.r, 10);

    // Linear fog that is complete at 5 units: the mesh takes the fog colour.
    RenderSettings::set_fog(true);
    RenderSettings::set_fogMode(FogMode::Linear);
    RenderSettings::set_fogColor(Color::green());
    RenderSettings::set_fogStartDistance(0);
    // Linear fog keeps (end - distance) / (end - start) of the surface colour. The mesh is 5 units
    // in front of the camera, so (5 - 5) / (5 - 0) = 0 and only the fog's green is left.
    RenderSettings::set_fogEndDistance(5);
    env.Frames(1);
    img = RenderSystem::Get()->ReadScreen();
    l = testsupport::PixelAt(img, 70, 50);
    EXPECT_GT(l.g, 180);
    EXPECT_LT(l.r, 80);
    // Halfway fog leaves half of each.
    RenderSettings::set_fogEndDistance(10);
    // Now (10 - 5) / (10 - 0) = 0.5, so red keeps about 0.5 * 255 = 128 and the fog adds as much
    // green.
    env.Frames(1);
    img = RenderSystem::Get()->ReadScreen();
    l = testsupport::PixelAt(img, 70, 50);
    EXPECT_NEAR(l.r, 128, 20);
    EXPECT_NEAR(l.g, 128, 20);
}

TEST(SceneRender, PointLightBrightensWhatIsNearItOnly) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(200, 100, &error)) << error;
    RenderSettings::Reset();
    // Without ambient light or a sun, the brightness of a cube can come from the lamp alone, and a
    // cube it does not reach is black.
    RenderSettings::set_ambientLight(Color::black());
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color::black());
    camGo->transform()->set_position(Vector3(0, 0, -10));
    // Two white cubes, no sun: a point light beside the left one only.
    GameObject* left = Primitives::CreatePrimitive(PrimitiveType::Cube);
    left->transform()->set_position(Vector3(-3, 0, 0));
    GameObject* right = Primitives::CreatePrimitive(PrimitiveType::Cube);
    right->transform()->set_position(Vector3(3, 0, 0));
    GameObject* lamp = GameObject::Create("Lamp");
    Light* light = lamp->AddComponent<Light>();
    light->set_type(LightType::Point);
    // The nearest face of the right cube is at x = 2.5, at least 5.5 units from the lamp at x =
    // -3, and so well out of range.
    light->set_range(3);
    light->set_color(Color::white());
    light->set_intensity(2);
    // One unit in front of the left cube's near face, which lies at z = -0.5, so the lit side is
    // the one the camera sees.
    lamp->transform()->set_position(Vector3(-3, 0, -1.5f));
    env.Frames(1);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    // Projects the middle of each cube's near face, so the sampled pixels follow the camera
    // instead of being fixed numbers.
    Vector3 l = cam->WorldToScreenPoint(Vector3(-3, 0, -0.5f)),
            r = cam->WorldToScreenPoint(Vector3(3, 0, -0.5f));
    EXPECT_GT(testsupport::PixelAt(img, static_cast<int>(l.x), static_cast<int>(l.y)).r, 100);
    EXPECT_LT(testsupport::PixelAt(img, static_cast<int>(r.x), static_cast<int>(r.y)).r, 10);
    // Nothing else changes, so the same pixel turning dark shows that its brightness came from the
    // lamp.
    light->set_enabled(false);
    env.Frames(1);
    img = RenderSystem::Get()->ReadScreen();
    EXPECT_LT(testsupport::PixelAt(img, static_cast<int>(l.x), static_cast<int>(l.y)).r, 10)
        << "switched off";
}
