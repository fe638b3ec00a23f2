/*
 * Checks how project settings are read, queried and written back, with most weight on the scene
 * list that gives each scene its build index. One test looks at the settings current under
 * TestEngine; the others read files from the fixture assets or a temporary directory. Bad input
 * does not stop a read: errors go to the engine's log and the scenes that could be read remain.
 */
#include "engine/scene/ProjectSettings.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/File.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::ProjectSettings;

TEST(ProjectSettingsTest, TheGameBuildListsItsScenesInOrder) {
    testsupport::TestEngine env;
    const auto& s = ProjectSettings::Current();
    EXPECT_EQ(s.scenes(), (std::vector<std::string>{"Spalsh_TVG", "Cover", "ModeSelect", "Garage",
                                                    "Loading", "ingame", "TwoCityScene"}));
    // The index is the position counted from zero, so the sixth scene has 5; a name not in the
    // list gives -1.
    EXPECT_EQ(s.BuildIndexOf("ingame"), 5);
    EXPECT_EQ(s.BuildIndexOf("Help"), -1);
}

TEST(ProjectSettingsTest, SectionsItDoesNotKnowSurviveAWriteBack) {
    testsupport::TestEngine env;
    ProjectSettings s =
        ProjectSettings::Read(testsupport::FixtureAssetsDir() / "ProjectSettings.json");
    EXPECT_EQ(s.section("layers")["22"], "CraneBox");
    // A section the file does not have comes back as null instead of failing.
    EXPECT_TRUE(s.section("axes").is_null());
    s.set_scenes({"Only"});
    testsupport::TempDir dir;
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "ProjectSettings.json", s.Write()));
    ProjectSettings back = ProjectSettings::Read(dir.path() / "ProjectSettings.json");
    EXPECT_EQ(back.scenes(), std::vector<std::string>{"Only"});
    // Replacing the scenes must leave the other sections untouched through both the write and the
    // second read.
    EXPECT_EQ(back.section("layers"), s.section("layers"));
    EXPECT_EQ(back.section("tags")[0], "Player");
}

TEST(ProjectSettingsTest, AMissingOrBrokenFileGivesAnEmptyBuildList) {
    testsupport::TestEngine env;
    testsupport::TempDir dir;
    EXPECT_TRUE(ProjectSettings::Read(dir.path() / "ProjectSettings.json").scenes().empty());
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "ProjectSettings.json",
                                           R"({"scenes": ["A", 3, "B"]})"));
    // A wrong entry costs only itself: the number is skipped and the names around it stay in
    // order.
    EXPECT_EQ(ProjectSettings::Read(dir.path() / "ProjectSettings.json").scenes(),
              (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(engine::File::WriteAllText(dir.path() / "ProjectSettings.json", "{scenes"));
    EXPECT_TRUE(ProjectSettings::Read(dir.path() / "ProjectSettings.json").scenes().empty());
    // Three bad inputs were read: a missing file, a number among the names and malformed text.
    EXPECT_GE(env.log().Errors(), 3);
}

}  // namespace
