/*
 * Checks which folders Paths picks for data, cache and pictures, and that asking for a folder also
 * creates it. The environment and the override are shared by the whole process, so the fixture
 * saves, clears and restores them around each test. The tests go from the defaults under HOME to
 * XDG variables, then the user-dirs.dirs file, then the override. Expected paths are built from
 * the temporary root, so the real home folder plays no part.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/File.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Paths;

// Each test starts from a known environment: HOME in a temporary folder and no XDG
// variables; the real environment comes back afterwards.
class PathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A name enters saved_ only if it was set, which lets TearDown tell an unset variable from
        // an empty one.
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // may not outlive a change to the environment.
            if (value) saved_[name] = value;
            unsetenv(name);
        }
        home_ = root_ / "home";
        fs::create_directories(home_);
        setenv("HOME", home_.c_str(), 1);
        // An override left from elsewhere in the process would hide the variables under test.
        Paths::ClearOverride();
    }
    void TearDown() override {
        Paths::ClearOverride();
        for (const char* name : kVariables) {
            auto it = saved_.find(name);
            if (it != saved_.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                // Unset rather than set to empty, so that the test leaves no trace of HOME or the
                // XDG variables.
                unsetenv(name);
            }
        }
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                                 "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
    testsupport::TempDir root_;
    fs::path home_;
    std::map<std::string, std::string> saved_;
};

TEST_F(PathsTest, DefaultsLiveUnderHomeAndAreCreated) {
    EXPECT_EQ(Paths::DataDir(), home_ / ".local/share/cargotown");
    EXPECT_EQ(Paths::CacheDir(), home_ / ".cache/cargotown");
    EXPECT_EQ(Paths::PicturesDir(), home_ / "Pictures/CargoTown");
    // Nothing in the test creates these folders; the three getter calls above must have done it.
    for (const char* dir : {".local/share/cargotown", ".cache/cargotown", "Pictures/CargoTown"}) {
        EXPECT_TRUE(fs::is_directory(home_ / dir)) << dir;
    }
}

TEST_F(PathsTest, XdgVariablesAreHonouredAndRelativeOnesIgnored) {
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (root_ / "pics").c_str(), 1);
    EXPECT_EQ(Paths::DataDir(), root_ / "data/cargotown");
    EXPECT_EQ(Paths::CacheDir(), root_ / "cache/cargotown");
    EXPECT_EQ(Paths::PicturesDir(), root_ / "pics/CargoTown");
    EXPECT_TRUE(fs::is_directory(root_ / "data/cargotown"));

    // The XDG rules say relative paths are invalid: fall back as if unset.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    // An empty value counts as unset too, so the cache goes back to .cache under HOME.
    setenv("XDG_CACHE_HOME", "", 1);
    setenv("XDG_PICTURES_DIR", "pics", 1);
    EXPECT_EQ(Paths::DataDir(), home_ / ".local/share/cargotown");
    EXPECT_EQ(Paths::CacheDir(), home_ / ".cache/cargotown");
    EXPECT_EQ(Paths::PicturesDir(), home_ / "Pictures/CargoTown");
}

TEST_F(PathsTest, PicturesFolderComesFromUserDirsFile) {
    fs::path config = root_ / "config";
    fs::create_directories(config);
    // The lookup of user-dirs.dirs follows XDG_CONFIG_HOME, which points it at the file written
    // below.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::string absolute = (root_ / "Fotos mit Leerzeichen").string();
    struct Case {
        std::string file;
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home_ / "Bilder/CargoTown"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "  XDG_PICTURES_DIR=\"${HOME}/Images\"\r\n",
         home_ / "Images/CargoTown"},
        {"XDG_PICTURES_DIR=\"" + absolute + "\"\n", fs::path(absolute) / "CargoTown"},
        // "$HOME/" means the feature is switched off: the home folder itself.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home_ / "CargoTown"},
        // A later line wins, as when a shell sources the file; a relative one is ignored.
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n"
         "XDG_PICTURES_DIR=\"relative\"\n",
         home_ / "New/CargoTown"},
        {"XDG_PICTURES_DIR=\"$HOME/Say \\\"cheese\\\"\"\n", home_ / "Say \"cheese\"/CargoTown"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", home_ / "Pictures/CargoTown"},
    };
    // Each case overwrites the same file within one process, so PicturesDir has to read it afresh
    // on each call; a remembered result would fail from the second case on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(engine::File::WriteAllText(config / "user-dirs.dirs", c.file));
        EXPECT_EQ(Paths::PicturesDir(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }

    // The variable itself wins over the file.
    setenv("XDG_PICTURES_DIR", (root_ / "env-pics").c_str(), 1);
    EXPECT_EQ(Paths::PicturesDir(), root_ / "env-pics/CargoTown");
}

TEST_F(PathsTest, OverrideMovesAllFoldersUntilCleared) {
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (root_ / "pics").c_str(), 1);
    fs::path dir = root_ / "override";
    // The trailing slash must be dropped: as filesystem paths, "override/" and "override" compare
    // unequal.
    Paths::SetDataDirOverride(dir.string() + "/");
    EXPECT_EQ(Paths::DataDir(), dir);
    // Under an override the subfolders are plain "cache" and "pictures", and the XDG variables set
    // above are passed over.
    EXPECT_EQ(Paths::CacheDir(), dir / "cache");
    EXPECT_EQ(Paths::PicturesDir(), dir / "pictures");
    for (const fs::path& p : {dir, dir / "cache", dir / "pictures"}) {
        EXPECT_TRUE(fs::is_directory(p)) << p;
    }

    // A relative --data-dir is taken against the working folder at the time it is given.
    fs::path before = fs::current_path();
    fs::current_path(root_.path());
    Paths::SetDataDirOverride("relative-data");
    // The working folder changes between giving the override and using it. Resolving late would
    // give home/relative-data instead of the expected folder directly under the root.
    fs::current_path(home_);
    EXPECT_EQ(Paths::DataDir(), root_ / "relative-data");
    // The working folder belongs to the process, so it is put back before later tests run.
    fs::current_path(before);

    Paths::ClearOverride();
    // The variables set at the start were only masked, and they count again once the override is
    // gone.
    EXPECT_EQ(Paths::DataDir(), root_ / "data/cargotown");
    EXPECT_EQ(Paths::PicturesDir(), root_ / "pics/CargoTown");
}

}  // namespace
