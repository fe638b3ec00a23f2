#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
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
