// The analytics stand-in the game runs on: the JSON-lines file of the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kits/analytics/AnalyticsSystem.h"
#include "kits/analytics/JsonLinesAnalytics.h"
#include "tests/support/TestEngine.h"

namespace {

using kits::analytics::AnalyticsSystem;

// Each line is parsed as a document of its own, so an event spread over two lines makes parse
// throw and the calling test fail.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsTest, TheRunTimeServiceWritesOneEventALineInTheDataFolder) {
    testsupport::TestEngine env;
    auto& service = AnalyticsSystem::Service();
    service.LogEvent("Exit_display_times_1");
    // The quotes and the line break in the name test the escaping: written raw, the break would
    // split this event in two and ReadLines could not parse either half.
    service.LogEvent("Level \"quoted\"\n", "number", 3);
    service.SetUserId("someone");

    auto lines = ReadLines(env.dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Exit_display_times_1");
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "Level \"quoted\"\n");
    EXPECT_EQ(lines[1]["params"]["number"], 3);
    EXPECT_EQ(lines[2]["call"], "SetUserId");

    // A later run adds to the file.
    kits::analytics::JsonLinesAnalytics again;
    // The count must go from the three lines above to four, which rules out an instance that
    // truncates the file when it starts.
    again.LogEvent("Second");
    EXPECT_EQ(ReadLines(again.file()).size(), 4u);
}

}  // namespace
