/*
 * Exercises file reading, writing, listing and deleting against the real file system. Each test
 * works in its own TempDir, so names can repeat between tests. Failures are checked on two sides:
 * the return value, which is false, nullopt or an empty list, and the errors caught by a
 * LogRecorder that is alive during the call. Directory contents are compared as well, to show that
 * a write leaves nothing extra behind.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::File;
using testsupport::LogRecorder;
using testsupport::TempDir;

// Everything in a folder, hidden files included: a left-over temporary file shows here.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename());
    // directory_iterator gives no fixed order, so the names are sorted to make the comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> AllByteValues(size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // Since 7 is odd, each full run of 256 bytes holds every value once. The i / 256 part shifts
    // the next run by one, so byte 0 is 0 and byte 256 is 1, and neighbouring runs differ.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xff);
    return bytes;
}

TEST(File, BytesAndTextRoundTrip) {
    TempDir dir;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty.bin", {}},
        {"nul-and-high.bin", {0x00, 0xff, 0x00, 0x80, '\n', '\r'}},
        {"large.bin", AllByteValues(3 * 65536 + 17)},  // more than one read chunk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path path = dir / c.name;
        ASSERT_TRUE(File::WriteAllBytes(path, c.bytes));
        EXPECT_EQ(File::ReadAllBytes(path), c.bytes);
        EXPECT_EQ(File::GetFileSize(path), c.bytes.size());
        // The text read must return the same raw bytes, including NULs, the carriage return and
        // bytes that are not valid UTF-8.
        std::string asText(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(File::ReadAllText(path), asText);
    }
    constexpr char kText[] = "Ключ; \"quoted\"\n\0tail";
    // The length is passed explicitly because the literal has a NUL inside, where a plain C string
    // would end. The - 1 drops the terminator that the compiler adds.
    const std::string text(kText, sizeof kText - 1);
    ASSERT_TRUE(File::WriteAllText(dir / "text.txt", text));
    EXPECT_EQ(File::ReadAllText(dir / "text.txt"), text);
}

TEST(File, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    TempDir dir;
    fs::path path = dir / "save.json";
    // The first text is longer on purpose: if the second were written over it without replacing
    // the file, the old tail would show after "second".
    ASSERT_TRUE(File::WriteAllText(path, "first version, rather longer than the second"));
    ASSERT_TRUE(File::WriteAllText(path, "second"));
    EXPECT_EQ(File::ReadAllText(path), "second");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"save.json"});
}

TEST(File, FailedWritesReportAndLeaveNothingBehind) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    const fs::path targets[] = {
        dir / "missing" / "file.txt",  // the folder is not there
        dir / "folder",                // a folder stands where the file would go
    };
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        // A new recorder for each target, so an error logged for the first cannot satisfy the
        // check for the second.
        LogRecorder log;
        EXPECT_FALSE(File::WriteAllText(target, "data"));
        EXPECT_TRUE(log.Count(target.string(), engine::LogType::Error) > 0);
        // This also shows that the missing parent folder was not created by the attempt.
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"folder"});
        EXPECT_TRUE(fs::is_empty(dir / "folder"));
    }
}

TEST(File, ReadsOfMissingOrUnreadablePathsGiveNothing) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    for (const fs::path& path : {dir / "missing.txt", dir / "folder"}) {
        SCOPED_TRACE(path.string());
        LogRecorder log;
        EXPECT_EQ(File::ReadAllBytes(path), std::nullopt);
        EXPECT_EQ(File::ReadAllText(path), std::nullopt);
        // One error for each of the two reads; a missing file and a folder are treated alike.
        EXPECT_EQ(log.Errors(), 2);
        EXPECT_TRUE(log.Count(path.string(), engine::LogType::Error) > 0);
    }
    EXPECT_EQ(File::GetFileSize(dir / "missing.txt"), std::nullopt);
    EXPECT_EQ(File::GetLastWriteTime(dir / "missing.txt"), std::nullopt);
}

// The filter works with or without the leading dot, looks at the last extension, and respects
// case: "shot.png.jpg" counts as jpg and "a.PNG" is not a .png. Sorting goes by character code,
// which puts "a.PNG" before "a.png".
TEST(File, ListFilesSortsAndFilters) {
    TempDir dir;
    for (const char* name : {"b.png", "a.png", "c.jpg", "a.PNG", "noext", "shot.png.jpg"}) {
        ASSERT_TRUE(File::WriteAllText(dir / name, name));
    }
    fs::create_directory(dir / "folder.png");  // folders are never listed

    auto names = [](const std::vector<fs::path>& files) {
        std::vector<std::string> out;
        for (const auto& f : files)
            out.push_back(f.filename());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(File::ListFiles(dir.path(), ".png")), (Names{"a.png", "b.png"}));
    EXPECT_EQ(names(File::ListFiles(dir.path(), "jpg")), (Names{"c.jpg", "shot.png.jpg"}));
    EXPECT_EQ(names(File::ListFiles(dir.path())),
              (Names{"a.PNG", "a.png", "b.png", "c.jpg", "noext", "shot.png.jpg"}));
    // The results are full paths that can be opened directly, not bare names.
    EXPECT_EQ(File::ListFiles(dir.path(), ".png").front(), dir / "a.png");

    LogRecorder log;
    EXPECT_TRUE(File::ListFiles(dir / "no-such-folder").empty());
    EXPECT_EQ(log.Errors(), 0);  // no screenshots yet is not an error
}

TEST(File, LastWriteTimeIsEpochSecondsWithFraction) {
    TempDir dir;
    fs::path path = dir / "f";
    ASSERT_TRUE(File::WriteAllText(path, "x"));
    // utimensat takes the access time first and the modification time second. 250000000 ns is a
    // quarter of a second, so a result cut to whole seconds would miss the expected value.
    timespec times[2] = {{1700000000, 250000000}, {1700000000, 250000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    auto t = File::GetLastWriteTime(path);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, 1700000000.25, 1e-6);
}

TEST(File, ExistsDeleteAndCreateDirectory) {
    TempDir dir;
    fs::path nested = dir / "a" / "b" / "c";
    EXPECT_FALSE(File::Exists(nested));
    EXPECT_TRUE(File::CreateDirectory(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(File::CreateDirectory(nested));  // already there is fine

    fs::path file = nested / "f.txt";
    ASSERT_TRUE(File::WriteAllText(file, "x"));
    EXPECT_TRUE(File::Exists(file));
    EXPECT_TRUE(File::Delete(file));
    EXPECT_FALSE(File::Exists(file));
    // Deleting a file that does not exist counts as success, so callers need no Exists check
    // first.
    EXPECT_TRUE(File::Delete(file));  // gone already

    // Recording starts after the calls that succeed, so the total of 3 covers one error each from
    // the refused Delete and the two refused CreateDirectory calls.
    LogRecorder log;
    EXPECT_FALSE(File::Delete(nested));  // only files are deleted
    EXPECT_TRUE(fs::is_directory(nested));
    ASSERT_TRUE(File::WriteAllText(dir / "plain", "x"));
    EXPECT_FALSE(File::CreateDirectory(dir / "plain"));
    // Here the obstacle is a parent in the path, not the last part: "plain" is a file, so nothing
    // can be created beneath it.
    EXPECT_FALSE(File::CreateDirectory(dir / "plain" / "sub"));
    EXPECT_EQ(log.Errors(), 3);
}

}  // namespace
