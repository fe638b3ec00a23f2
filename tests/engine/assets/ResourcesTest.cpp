// Resources by path: confinement, the letter-case fallback, the cache, folders, loaders of
// other types and templates' components.
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/File.h"
#include "engine/scene/Scene.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Resources;
using engine::TextAsset;

// Members are built in declaration order and destroyed in reverse, so the asset root is in place
// before the engine starts and outlasts it. SetUp runs when both exist.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::RegisterProbeTypes(); }
    testsupport::AssetRootScope assets;
    testsupport::TestEngine env;
};

TEST_F(ResourcesTest, PathsThatLeaveTheResourceFolderAreRefused) {
    // The length 7 is needed because a std::string made from the bare literal would stop at the
    // NUL and hold only "Icon/". "Data/.." is refused as well, although it leads back to the
    // resource folder itself and not above it.
    const std::string cases[] = {
        "../x",
        "/etc/passwd",
        std::string("Icon/\0x", 7),
        "Data/../../ProjectSettings",
        "Data\\gde_data",
        "C:/Windows/win",
        "Data/..",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // Without this the message logged for an earlier path would satisfy the check for the
        // present one.
        env.log().Clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        EXPECT_EQ(Resources::Load<GameObject>(path), nullptr);
        EXPECT_TRUE(Resources::LoadAll<TextAsset>(path).empty());
        EXPECT_TRUE(env.log().Contains("refused the path")) << env.log().Dump();
    }
    // The NUL byte shows in the log line without cutting it short.
    env.log().Clear();
    Resources::Load<TextAsset>(std::string("Icon/\0x", 7));
    EXPECT_TRUE(env.log().Contains("'Icon/\\0x'"));
}

TEST_F(ResourcesTest, ALinkInsideTheFolderCannotLeadOutOfIt) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "assets" / "Resources");
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "secret.txt", "secret"));
    // The link's target lies beside the asset folder. The path "leak" has nothing suspicious in
    // its text, so the escape shows only once the link is resolved.
    fs::create_symlink(dir.path() / "secret.txt", dir.path() / "assets" / "Resources" / "leak.txt");
    testsupport::AssetRootScope root(dir.path() / "assets");
    EXPECT_EQ(Resources::Load<TextAsset>("leak"), nullptr);
    EXPECT_TRUE(env.log().Contains("leads outside the asset folder"));
}

TEST_F(ResourcesTest, APathThatMissesOnlyOnLetterCaseIsFound) {
    auto* exact = Resources::Load<GameObject>("Persons/PeoplePrefabLoader");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->GetName(), "PeoplePrefabLoader") << "a root without a name takes the file's";
    // A path in other letter case must give the very object already loaded, not a second copy, and
    // PathOf still reports the exact spelling afterwards.
    EXPECT_EQ(Resources::Load<GameObject>("persons/peoplePrefabLoader"), exact);
    EXPECT_EQ(Resources::Load<GameObject>("PERSONS/PEOPLEPREFABLOADER"), exact);
    EXPECT_EQ(Resources::PathOf(exact), "Persons/PeoplePrefabLoader");
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(ResourcesTest, APathLoadsOnceWhileItsObjectLives) {
    auto* text = Resources::Load<TextAsset>("Data/gde_data");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("\"money\": 500"), std::string::npos);
    EXPECT_EQ(text->GetName(), "gde_data");
    // Doubled slashes and "." steps are normalised before the cache is asked, so this spelling
    // meets the same entry. Asking for the base type Object finds it too.
    EXPECT_EQ(Resources::Load<TextAsset>("Data//./gde_data"), text);
    EXPECT_EQ(Resources::Load<engine::Object>("Data/gde_data"), text);

    // The object is gone only after a frame has passed. The next Load must then read the file
    // again instead of handing out the dead pointer. Comparing the new pointer with the old would
    // prove nothing, as a freed address may be used again.
    engine::Object::Destroy(text);
    env.Frames(1);
    auto* again = Resources::Load<TextAsset>("Data/gde_data");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text().find("\"money\": 500") != std::string::npos, true);
}

TEST_F(ResourcesTest, MissingPathsAndWrongTypesGiveNullWithoutAnError) {
    EXPECT_EQ(Resources::Load<TextAsset>("Data/none"), nullptr);
    // This file exists and loads as a TextAsset, so here it is the type that fails and not the
    // path.
    EXPECT_EQ(Resources::Load<GameObject>("Data/gde_data"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(ResourcesTest, LoadAllGivesEachThingOfTheTypeInTheFolderSortedByPath) {
    auto texts = Resources::LoadAll<TextAsset>("Data");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetName(), "gde_data");
    EXPECT_EQ(texts[1]->GetName(), "map1");
    EXPECT_EQ(Resources::LoadAll<TextAsset>("data").size(), 2u);

    // Templates are not text, though their files end in .json.
    auto everything = Resources::LoadAll<TextAsset>("");
    EXPECT_EQ(everything.size(), 2u);
    auto templates = Resources::LoadAll<GameObject>("");
    // The order is that of the paths, not the names: "Persons/PeoplePrefabLoader" comes before
    // "Templates/Car", though "Car" would come first by name.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->GetName(), "PeoplePrefabLoader");
    EXPECT_EQ(templates[1]->GetName(), "Car");
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nothing").empty());
}

TEST_F(ResourcesTest, AComponentTypeGivesThatComponentOfTheTemplateRoot) {
    // The result is the component on the template itself, not on a copy, so a change to it would
    // change the template. PathOf accepts the component and gives the path of its template.
    auto* probe = Resources::Load<testsupport::Probe>("Templates/Car");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "car");
    EXPECT_TRUE(probe->gameObject()->isTemplate());
    EXPECT_EQ(Resources::PathOf(probe), "Templates/Car");
    // Instantiating a component copies the game object that carries it and returns the matching
    // component of the copy. The copy is no resource, so its path is empty.
    auto* clone = engine::Object::Instantiate(probe);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->gameObject()->isTemplate());
    EXPECT_EQ(Resources::PathOf(clone), "");
}

// A type from another folder, with its own file extension.
class Tune : public engine::Object {
    ENGINE_OBJECT(Tune, engine::Object)
  public:
    std::string notes;
};

TEST_F(ResourcesTest, AnotherFolderPlugsInItsTypeWithALoader) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "Resources" / "Music");
    ASSERT_TRUE(
        engine::File::WriteAllText(dir.path() / "Resources" / "Music" / "Theme.TUNE", "c d e"));
    testsupport::AssetRootScope root(dir.path());
    // The registry outlives the test, so the loader keeps nothing of the test's frame.
    static int loads;
    // A static keeps its value when the test is repeated in one process, so the count has to start
    // again here.
    loads = 0;
    // The loader is registered for ".tune" and still gets "Theme.TUNE", so extensions match
    // without regard to letter case. The request carries the resource path without its extension
    // and the real file separately. Adopt takes ownership of the new object, and the loader
    // returns only a plain pointer to it.
    Resources::RegisterLoader(
        {&engine::TypeOf<Tune>(), {".tune"}, [](const engine::ResourceRequest& r) {
             ++loads;
             auto t = std::make_unique<Tune>();
             t->notes = *engine::File::ReadAllText(r.file);
             EXPECT_EQ(r.path, "Music/Theme");
             return static_cast<engine::Object*>(engine::Engine::Get().Adopt(std::move(t)));
         }});
    auto* tune = Resources::Load<Tune>("Music/Theme");
    ASSERT_NE(tune, nullptr);
    EXPECT_EQ(tune->notes, "c d e");
    // The loader sets no name; the object receives the file's name after the loader returns.
    EXPECT_EQ(tune->GetName(), "Theme");
    EXPECT_EQ(Resources::Load<Tune>("music/theme"), tune);
    EXPECT_EQ(Resources::LoadAll<Tune>("Music").size(), 1u);
    // The exact path, the lower-case path and the folder listing all led to one object, so the
    // loader ran once.
    EXPECT_EQ(loads, 1);
}

TEST_F(ResourcesTest, ATemplateThatNamesItselfDoesNotLoadForever) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "Resources");
    // The Probe's prefab field names the very file being loaded. The inner lookup has to end with
    // no object and a log line, while the outer load still succeeds.
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "Resources" / "Loop.prefab.json", R"(
        {"objects": [{"components": [{"type": "Probe", "fields": {"prefab": {"asset": "Loop"}}}]}]})"));
    testsupport::AssetRootScope root(dir.path());
    auto* loop = Resources::Load<GameObject>("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(env.log().Contains("refers to itself"));
    EXPECT_FALSE(loop->GetComponent<testsupport::Probe>()->prefab);
}

TEST_F(ResourcesTest, ATemplateFileHoldsOneRoot) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "Resources");
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "Resources" / "Two.prefab.json",
                                           R"({"objects": [{"name": "A"}, {"name": "B"}]})"));
    testsupport::AssetRootScope root(dir.path());
    EXPECT_EQ(Resources::Load<GameObject>("Two"), nullptr);
    EXPECT_TRUE(env.log().Contains("a template holds one root object, not 2"));
    // No other template is loaded in this test, so a count of 0 shows that neither A nor B was
    // left behind in the template scene.
    EXPECT_EQ(engine::Engine::Get().templateScene()->rootCount(), 0);
}

}  // namespace
