// The committed city must be what its generator makes of the committed layout, so that an edit
// of one without the other is caught.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(CityLayoutTest, TheCommittedCityIsWhatTheGeneratorMakesOfTheLayout) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const auto script = std::filesystem::path(CARGOTOWN_ASSET_DIR).parent_path() / "tools" /
                        "city" / "make_city.py";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    const std::string command = "python3 \"" + script.string() + "\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/city/make_city.py";
}

}  // namespace
