/*
 * Exercises the clipboard, the device information and the opening of links without a window or a
 * browser. The device id test works through a file in the test engine's data folder, which it
 * damages on purpose. The link test runs a table through both Check and Open, then compares what
 * reached the recorder with the number of links that should have opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/File.h"
#include "engine/platform/UrlOpener.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(Clipboard, CopiesAndPastesWithoutAWindow) {
    engine::Clipboard::SetText("CargoTown 42");
    EXPECT_EQ(engine::Clipboard::GetText(), "CargoTown 42");
    // The explicit length of 8 keeps the NUL and the text behind it in the string; what comes back
    // ends before the NUL.
    engine::Clipboard::SetText(std::string("cut\0here", 8));
    EXPECT_EQ(engine::Clipboard::GetText(), "cut");
}

TEST(DeviceInfo, TheDeviceIdIsStableAndKeptInTheDataFolder) {
    testsupport::TestEngine env;
    const std::string id = engine::DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(engine::DeviceInfo::deviceUniqueIdentifier(), id);
    const auto file = env.dataDir() / "device-id";
    ASSERT_TRUE(engine::File::Exists(file));
    // A damaged file gives a fresh id, which is kept from then on.
    engine::File::WriteAllText(file, "not an id");
    const std::string fresh = engine::DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(engine::DeviceInfo::deviceUniqueIdentifier(), fresh);
    EXPECT_TRUE(env.log().Contains("Device id file is damaged"));

    EXPECT_FALSE(engine::DeviceInfo::deviceName().empty());
    // With a start position of 0, rfind can only match at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(engine::DeviceInfo::operatingSystem().rfind("Linux", 0), 0u);
    EXPECT_GT(engine::DeviceInfo::processorCount(), 0);
    EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
}

TEST(UrlOpener, OpensOnlyAllowedSchemesAndNeverAShellLine) {
    testsupport::TestEngine env;
    engine::RecordingUrlOpener recorder;
    struct Case {
        const char* url;
        bool opens;
        const char* why;
    };
    // An accepted link has an empty reason, and a refused one names the first rule it breaks. The
    // upper-case HTTP row shows that the scheme is matched without regard to case.
    const Case cases[] = {
        {"https://example.com/games?id=1&x=2", true, ""},
        {"HTTP://example.com", true, ""},
        {"mailto:support@example.com", true, ""},
        {"market://details?id=com.example.cargotown", true, ""},
        {"javascript:alert(1)", false, "scheme 'javascript' is not allowed"},
        {"file:///etc/passwd", false, "scheme 'file' is not allowed"},
        {"https://example.com/a b", false, "link holds spaces or control characters"},
        {"https://x.com/;rm -rf ~", false, "link holds spaces or control characters"},
        {"https://x.com/\n", false, "link holds spaces or control characters"},
        {"example.com", false, "link has no scheme"},
        {"https:example", false, "web link has no host"},
        {"mailto:", false, "link is empty after its scheme"},
        {"", false, "empty link"},
    };
    // Four of the thirteen rows open, so a refused link that still reached the recorder would make
    // the count wrong.
    size_t expectedOpened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::UrlOpener::Check(c.url), c.why);
        EXPECT_EQ(engine::UrlOpener::Open(c.url), c.opens);
        if (c.opens) ++expectedOpened;
    }
    // This has to be an ASSERT, since the next line reads element 0.
    ASSERT_EQ(recorder.opened().size(), expectedOpened);
    EXPECT_EQ(recorder.opened()[0], "https://example.com/games?id=1&x=2");
    EXPECT_TRUE(env.log().Contains("OpenURL refused: scheme 'javascript' is not allowed"));
}

}  // namespace
