// Pictures of the city on the GL renderer (EGL, no display): from above and from the street,
// written as PNG files for a person to look at, in the temporary folder as
// cargotown-city-<view>.png. The checks only make sure that a city was drawn, not sky alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "game/levels/CityScene.h"
#include "game/levels/TwoCityScene.h"
#include "tests/support/RenderContext.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Vector3;

struct View {
    const char* name;
    Vector3 eye, target;
    float fieldOfView;
};

// Distinct colours in a coarse grid of samples: a sky-only or empty picture has a handful.
int Variety(const engine::CapturedImage& img) {
    std::set<int> seen;
    for (int y = 0; y < img.height; y += 9)
        for (int x = 0; x < img.width; x += 9) {
            auto p = testsupport::PixelAt(img, x, y);
            seen.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    return static_cast<int>(seen.size());
}

TEST(CityViewTest, TheCityDrawsFromAboveAndFromTheStreet) {
    testsupport::TestEngine env;
    std::string error;
    if (!testsupport::UseEglRendering(1280, 720, &error)) GTEST_SKIP() << error;
    game::CityScene::hasLoadCity = false;
    game::CityScene::CheckCityScene();
    env.Frames(2);
    ASSERT_NE(engine::FindObjectOfType<game::TwoCityScene>(), nullptr);

    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->set_farClipPlane(2500);

    const View views[] = {
        {"above", Vector3(150, 620, -780), Vector3(80, 0, -40), 55},
        {"street", Vector3(-150, 2.2f, -43), Vector3(40, 6, -40), 65},
        {"downtown", Vector3(-160, 90, -160), Vector3(-40, 20, 10), 60},
        {"airport", Vector3(-420, 120, 250), Vector3(0, 0, 420), 60},
        {"bridge", Vector3(45, 22, -236), Vector3(0, 0, -340), 60},
        {"terminal", Vector3(-60, 3, 270), Vector3(20, 8, 330), 65},
        {"suncity", Vector3(300, 2.2f, -37), Vector3(500, 4, -30), 65},
        {"map", Vector3(80, 1400, -1), Vector3(80, 0, 0), 50},
    };
    const auto folder = std::filesystem::temp_directory_path();
    for (const View& v : views) {
        cam->set_nearClipPlane(v.eye.y > 50 ? 2.0f : 0.3f);
        cam->set_fieldOfView(v.fieldOfView);
        // The map looks straight down from far above, where the haze would hide everything.
        engine::RenderSettings::set_fog(std::string(v.name) != "map");
        camGo->transform()->set_position(v.eye);
        camGo->transform()->LookAt(v.target);
        env.Frames(1);
        engine::CapturedImage img = engine::RenderSystem::Get()->ReadScreen();
        ASSERT_EQ(img.width, 1280);
        const std::string file =
            (folder / ("cargotown-city-" + std::string(v.name) + ".png")).string();
        EXPECT_TRUE(testsupport::WritePng(img, file)) << file;
        EXPECT_GT(Variety(img), 25) << v.name;
    }
    game::CityScene::hasLoadCity = false;
}

}  // namespace
