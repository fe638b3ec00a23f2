// The generated city scene as the game loads it: strict loading, its parts, what is solid, and
// the merged drawing of its static roots.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/BatchScene.h"
#include "game/levels/CityScene.h"
#include "game/levels/TwoCityScene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::TwoCityScene;

// Loads the generated city through CheckCityScene and inspects the result: hierarchy, layers and
// colliders, and the merged renderers. SetUp runs enough frames for the scene to arrive, its
// BatchScene components to merge and physics to step, so the tests can cast rays and count
// renderers at once. The expected numbers describe the generated layout, so moving a street or
// tower there means updating the probes here. The static load flag is cleared before and after
// each test, since a leftover true would keep the city from loading.
class TwoCitySceneFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::CityScene::hasLoadCity = false;
        game::CityScene::CheckCityScene();
        env.Frames(3);  // in, started (merged), and one physics step
        city = engine::FindObjectOfType<TwoCityScene>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointer without checking it again.
        ASSERT_NE(city, nullptr);
    }
    void TearDown() override { game::CityScene::hasLoadCity = false; }

    testsupport::TestEngine env;
    TwoCityScene* city = nullptr;
};

TEST_F(TwoCitySceneFileTest, LoadsStrictlyWithItsSixPartsUnderTheRoot) {
    EXPECT_EQ(env.log().Errors(), 0);
    EXPECT_EQ(env.log().Count("", engine::LogType::Warning), 0);
    GameObject* root = city->gameObject();
    EXPECT_EQ(root->name(), "TwoCityScene");
    EXPECT_EQ(GameObject::Find("TwoCityScene"), root);
    EXPECT_TRUE(root->scene()->isKeptScene());
    // Pairs each reference the component holds with the name of the object it must point to, so
    // two references swapped in the scene file are caught.
    const std::pair<GameObject*, const char*> parts[] = {
        {city->mainCity.get(), "MainCity"},     {city->sunCity.get(), "SunCity"},
        {city->AirPortFar.get(), "AirPortFar"}, {city->AirPortNear.get(), "AirPortNear"},
        {city->islands.get(), "Islands"},       {city->water.get(), "Water"}};
    for (auto [part, name] : parts) {
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->name(), name);
        EXPECT_EQ(part->transform()->parent(), root->transform()) << name;
        EXPECT_NE(part->transform()->Find("Static")->gameObject()->GetComponent<game::BatchScene>(),
                  nullptr)
            << name;
    }
    // The screens and levels bring the cameras; the city brings the sun.
    EXPECT_TRUE(engine::FindObjectsOfType<engine::Camera>(true).empty());
    auto lights = engine::FindObjectsOfType<engine::Light>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->type(), engine::LightType::Directional);
}

TEST_F(TwoCitySceneFileTest, GroundAndBuildingsAreSolidWhereTheLayoutPutsThem) {
    const int ground = engine::LayerMask::NameToLayer("Ground");
    const int building = engine::LayerMask::NameToLayer("Building");
    // The layer numbers are pinned as well as the names: collision masks and scene files that use
    // numbers depend on them. These stop the test early, since every probe below compares against
    // them.
    ASSERT_EQ(ground, 10);
    ASSERT_EQ(building, 23);
    struct Probe {
        const char* what;
        float x, z;
        int layer;  // -1: nothing solid below
        // The lowest height accepted for the hit; a little below zero where the surface lies at y
        // 0, to allow for rounding.
        float minY;
    };
    const Probe probes[] = {
        {"a main-city junction", 0, -40, ground, -0.01f},
        {"a downtown tower", -62.5f, -18.3f, building, 28},
        {"a sun-city street", 400, 50, ground, -0.01f},
        {"the runway", 0, 505, ground, 0.05f},
        {"the apron", 0, 400, ground, 0.01f},
        {"the bridge over the water", 0, -290, ground, 0.01f},
        {"the palm island", 0, -398, ground, -0.01f},
        {"open water", 0, -560, -1, 0},
    };
    for (const Probe& p : probes) {
        engine::RaycastHit hit;
        // From y 300 a ray of 400 reaches down to y -100, so it starts above the tallest accepted
        // roof and passes well below the ground.
        bool found = engine::Physics::Raycast(Vector3(p.x, 300, p.z), Vector3(0, -1, 0), hit, 400);
        // Over open water the ray must meet nothing at all, so there is no hit to examine.
        if (p.layer < 0) {
            EXPECT_FALSE(found) << p.what;
            continue;
        }
        ASSERT_TRUE(found) << p.what;
        EXPECT_EQ(hit.collider()->gameObject()->layer(), p.layer) << p.what;
        EXPECT_GE(hit.point.y, p.minY) << p.what;
        // With minY this brackets the surface. A downtown tower must be hit from 28 up to 120, a
        // junction from -0.01 up to 0.5, so a roof or stray box over a street fails.
        EXPECT_LT(hit.point.y, p.layer == building ? 120.0f : 0.5f) << p.what;
    }
    // Every building body stands on the Building layer with a collider of its own.
    int bodies = 0;
    for (auto* c : engine::FindObjectsOfType<engine::BoxCollider>(true))
        if (c->gameObject()->name() == "Body") {
            ++bodies;
            EXPECT_EQ(c->gameObject()->layer(), building) << c->transform()->parent()->name();
        }
    // Guards the loop above, which would pass without checking anything if no object were called
    // Body.
    EXPECT_GT(bodies, 100);
}

TEST_F(TwoCitySceneFileTest, StaticRootsDrawFromMergedMeshesThatFollowTheirPart) {
    int drawn = 0, merged = 0;
    for (auto* r : engine::FindObjectsOfType<engine::MeshRenderer>(true)) {
        if (!r->enabled()) continue;
        ++drawn;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (r->gameObject()->name().rfind("Combined Mesh", 0) == 0) ++merged;
    }
    EXPECT_EQ(drawn, merged);  // every original renderer handed over to a merged one
    // The lower limit asks for more merged renderers than there are parts; the upper one catches a
    // merge that splits into far too many pieces.
    EXPECT_GT(merged, 6);
    EXPECT_LT(merged, 300);

    city->SetCity(false, true, false, false, false, false);
    // Passing false leaves out inactive objects, so only renderers of parts still switched on are
    // visited.
    for (auto* r : engine::FindObjectsOfType<engine::MeshRenderer>(false)) {
        if (!r->enabled()) continue;
        // Two steps up from a merged object: its parent is the Static root, and that root's parent
        // is the part.
        EXPECT_EQ(r->transform()->parent()->parent()->gameObject(), city->sunCity.get())
            << r->gameObject()->name();
    }
}

}  // namespace
