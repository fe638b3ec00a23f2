// The city loader, its part switch and the scene set-up components, on a small build list of
// three screens and a stand-in city (fixtures/assets beside this file).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/BatchScene.h"
#include "game/levels/CityScene.h"
#include "game/levels/MultiScene.h"
#include "game/levels/TwoCityScene.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using game::CityScene;
using game::MultiScene;
using game::TwoCityScene;

// Exercises the shared city through real scene loads: who asks for it, how often it is loaded, how
// long it lives and which of its parts are on. The fixture points the asset root at a small set of
// scenes and records every sceneLoaded event as a name with its mode, so tests count loads by
// comparing strings. Open replaces the current scene, while CheckCityScene adds the city beside
// it. The static flag hasLoadCity links the tests to each other, so it has to be reset around each
// one.
std::filesystem::path LevelsFixtureAssets() {
    return std::filesystem::path(CARGOTOWN_ASSET_DIR).parent_path() / "tests" / "game" / "levels" /
           "fixtures" / "assets";
}

// Holds the engine, the load record and the flag reset that the tests share. The constructor body
// runs after the members are built, so the engine is up when the listener is added.
class CitySceneTest : public ::testing::Test {
  protected:
    CitySceneTest() {
        // The flag is static and would carry over from an earlier test, and a true value makes
        // CheckCityScene load nothing.
        CityScene::hasLoadCity = false;
        SceneManager::sceneLoaded().Add([this](engine::Scene* s, LoadSceneMode m) {
            // An entry reads like "Title/single" or "TwoCityScene/additive"; Loads compares the
            // whole string, so both halves must match.
            loads.push_back(s->name() + (m == LoadSceneMode::Single ? "/single" : "/additive"));
        });
    }
    ~CitySceneTest() override { CityScene::hasLoadCity = false; }

    int Loads(const std::string& entry) const {
        return static_cast<int>(std::count(loads.begin(), loads.end(), entry));
    }
    int Cities() const {
        // Passing true counts inactive cities too, so a second one that is merely switched off
        // would still show up.
        return static_cast<int>(engine::FindObjectsOfType<TwoCityScene>(true).size());
    }
    // A single load, run until it is in and its objects have started.
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        env.Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), scene);
    }

    // Declared before the engine, so the fixture folder is already the asset root when the engine
    // starts, and stays so until after the engine is destroyed.
    testsupport::AssetRootScope assets{LevelsFixtureAssets()};
    testsupport::TestEngine env;
    std::vector<std::string> loads;
};

TEST_F(CitySceneTest, TitleSelectAndLevelLoadTheCityOnceAndItOutlivesEveryScreen) {
    Open("Title");
    env.Frames(2);
    EXPECT_TRUE(CityScene::hasLoadCity);
    EXPECT_EQ(Loads("TwoCityScene/additive"), 1);
    ASSERT_EQ(Cities(), 1);

    // Both screen changes are single loads, which would remove a city that lived in the screen's
    // own scene.
    Open("Select");
    env.Frames(2);
    Open("Level");
    env.Frames(2);
    CityScene::CheckCityScene();
    env.Frames(2);

    EXPECT_EQ(Loads("TwoCityScene/additive"), 1);
    EXPECT_EQ(Cities(), 1);
    GameObject* city = GameObject::Find("TwoCityScene");
    ASSERT_NE(city, nullptr);
    // The city survives because it was moved to the kept scene, not because something loaded it
    // anew.
    EXPECT_TRUE(city->scene()->isKeptScene());
    EXPECT_EQ(GameObject::Find("TitleScreen"), nullptr);
    EXPECT_NE(GameObject::Find("LevelScreen"), nullptr);
    EXPECT_EQ(env.log().Errors(), 0);
}

// The second call comes before any frame has run, so no city can be found yet; the flag has to be
// raised by the request itself to hold back a second load.
TEST_F(CitySceneTest, TwoCallsInOneFrameAskForOneLoad) {
    CityScene::CheckCityScene();
    EXPECT_TRUE(CityScene::hasLoadCity);  // at once, before the load has finished
    CityScene::CheckCityScene();
    env.Frames(2);
    EXPECT_EQ(Loads("TwoCityScene/additive"), 1);
    EXPECT_EQ(Cities(), 1);
}

TEST_F(CitySceneTest, ACityAlreadyOpenSetsTheFlagAndLoadsNothing) {
    Open("TwoCityScene");
    // Opening the city directly records a single load of its own. Clearing it lets the empty check
    // below speak for CheckCityScene alone.
    loads.clear();
    EXPECT_FALSE(CityScene::hasLoadCity);
    CityScene::CheckCityScene();
    EXPECT_TRUE(CityScene::hasLoadCity);
    env.Frames(2);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Cities(), 1);
}

TEST_F(CitySceneTest, ACityDestroyedOnPurposeIsNotLoadedAgain) {
    CityScene::CheckCityScene();
    env.Frames(2);
    // Taking the keep flag back removes the city, as the count after the next frame shows.
    engine::FindObjectOfType<TwoCityScene>()->SetDontDestroyOnLoad(false);
    env.Frames(1);
    EXPECT_EQ(Cities(), 0);
    Open("Title");
    env.Frames(2);
    EXPECT_EQ(Cities(), 0);
    // The one load is the direct call at the top; a reload caused by opening Title would make it
    // two.
    EXPECT_EQ(Loads("TwoCityScene/additive"), 1);
}

TEST_F(CitySceneTest, KeepFlagsOfCitySceneAndBatchSceneKeepTheirObjects) {
    Open("Title");
    GameObject* keptScreen = GameObject::Create("KeptScreen");
    // The keep flag is set after AddComponent has returned, so the component has to read it later,
    // during the frame run below.
    keptScreen->AddComponent<CityScene>()->dontDestoy = true;
    GameObject* keptRoot = GameObject::Create("KeptRoot");
    keptRoot->AddComponent<game::BatchScene>()->dontDestoy = true;
    GameObject* plainRoot = GameObject::Create("PlainRoot");
    plainRoot->AddComponent<game::BatchScene>();
    env.Frames(1);
    Open("Select");
    EXPECT_NE(GameObject::Find("KeptScreen"), nullptr);
    EXPECT_NE(GameObject::Find("KeptRoot"), nullptr);
    // The control case: the same component without the flag goes with its scene, so the flag is
    // what saved the other two.
    EXPECT_EQ(GameObject::Find("PlainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("TitleScreen"), nullptr);
}

TEST_F(CitySceneTest, SetCitySwitchesTheSixPartsInTheModesCombinations) {
    CityScene::CheckCityScene();
    env.Frames(2);
    TwoCityScene* city = engine::FindObjectOfType<TwoCityScene>();
    ASSERT_NE(city, nullptr);
    // In the order of SetCity's arguments, so that on[i] is the expected state of names[i].
    // Changing one order means changing the other.
    const char* names[] = {"MainCity", "SunCity", "AirPortFar", "AirPortNear", "Islands", "Water"};
    struct Case {
        const char* mode;
        bool on[6];
    };
    // The row {1, 1, 0, 0, 0, 1}, for example, leaves MainCity, SunCity and Water on. The last row
    // must stay last: the checks after the scene change expect its state, with AirPortNear on and
    // MainCity off.
    const Case cases[] = {{"career", {1, 1, 1, 1, 1, 1}},
                          {"small car and truck", {1, 1, 0, 0, 0, 1}},
                          {"forklift and crane", {0, 1, 0, 0, 0, 0}},
                          {"plane", {0, 0, 1, 1, 1, 1}},
                          {"each part alone", {0, 0, 0, 1, 0, 0}}};
    for (const Case& c : cases) {
        city->SetCity(c.on[0], c.on[1], c.on[2], c.on[3], c.on[4], c.on[5]);
        for (int i = 0; i < 6; ++i) {
            // Looking up a child through the transform also finds parts that an earlier row
            // switched off.
            GameObject* part = city->transform()->Find(names[i])->gameObject();
            EXPECT_EQ(part->activeSelf(), c.on[i]) << c.mode << ": " << names[i];
        }
    }
    // The parts keep their state across a scene change.
    Open("Level");
    EXPECT_TRUE(city->transform()->Find("AirPortNear")->gameObject()->activeSelf());
    EXPECT_FALSE(city->transform()->Find("MainCity")->gameObject()->activeSelf());
}

TEST_F(CitySceneTest, SetCitySkipsAPartTheSceneLeftUnset) {
    GameObject* root = GameObject::Create("TwoCityScene");
    auto* city = root->AddComponent<TwoCityScene>();
    GameObject* sun = GameObject::Create("SunCity");
    city->sunCity = sun;
    // mainCity is unset and comes first, yet sunCity after it must still be switched off: a
    // missing part is reported and skipped without ending the call.
    city->SetCity(true, false, true, true, true, true);
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_TRUE(env.log().Contains("TwoCityScene: the part 'mainCity' is not set"));
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(CitySceneTest, MultiSceneLoadsOnlyWithTheAdditiveLoadType) {
    struct Case {
        MultiScene::loadType type;
        bool autoLoad;
        int expected;
    };
    // Two names are listed below, so a row that loads expects 2. Only the plain additive type with
    // autoLoad does; the other types load nothing even with autoLoad on.
    const Case cases[] = {{MultiScene::loadType::LoadLevelAdditive, true, 2},
                          {MultiScene::loadType::LoadLevelAdditive, false, 0},
                          {MultiScene::loadType::LoadLevel, true, 0},
                          {MultiScene::loadType::LoadLevelAdditiveAsync, true, 0},
                          {MultiScene::loadType::LoadLevelAsync, true, 0}};
    for (const Case& c : cases) {
        // A single load at the start of each round clears away the previous Multi object and the
        // scenes it added.
        Open("Title");
        CityScene::hasLoadCity = true;  // keep the city out of the count
        // Drops the entry for Title itself, which would otherwise be counted with the row's loads.
        loads.clear();
        auto* multi = GameObject::Create("Multi")->AddComponent<MultiScene>();
        multi->sceneNames = {"Extra", "Select"};
        multi->_loadType = c.type;
        multi->autoLoad = c.autoLoad;
        env.Frames(3);
        EXPECT_EQ(static_cast<int>(loads.size()), c.expected)
            << static_cast<int>(c.type) << " autoLoad " << c.autoLoad;
        if (c.expected) {
            EXPECT_EQ(loads[0], "Extra/additive");
            EXPECT_EQ(loads[1], "Select/additive");
            // Additive loads leave the active scene as it was.
            EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Title");
        }
    }
}

}  // namespace
