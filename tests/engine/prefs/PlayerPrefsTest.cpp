/*
 * Checks the preference store from both sides: through PlayerPrefs, and through a raw database
 * connection that sees only what was committed. Setters change values in memory at once, and
 * CommitFrame, Save or closing the store carries them to prefs.db. Most tests therefore write,
 * read back, reopen and read again, so that a value held only in memory cannot pass for a saved
 * one. The fixture supplies the folder and the reopening, while Store and ExpectStored choose the
 * setter and getter by the value's type.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Paths.h"
#include "tests/support/LogRecorder.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using testsupport::LogRecorder;
using testutil::RawDb;

using Value = std::variant<int, float, std::string>;

// A variant holds one alternative at a time, so exactly one of the three lookups is non-null and
// one setter runs.
void Store(const std::string& key, const Value& value) {
    if (auto i = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *i);
    if (auto f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
    if (auto s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

// Reads the key back with the getter of the value's own type; floats compare by bits, so
// -0 and the smallest values must survive exactly.
void ExpectStored(const std::string& key, const Value& value) {
    // Cuts the 5000-character key down to 60 characters in failure messages.
    SCOPED_TRACE(key.size() > 60 ? key.substr(0, 60) + "..." : key);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    if (auto i = std::get_if<int>(&value)) {
        // The default is picked to differ from the expected value, 1 for an expected 0 and 0
        // otherwise, so a missing key cannot pass as a match.
        EXPECT_EQ(PlayerPrefs::GetInt(key, *i == 0 ? 1 : 0), *i);
    }
    if (auto s = std::get_if<std::string>(&value)) {
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), *s);
    }
    if (auto f = std::get_if<float>(&value)) {
        float got = PlayerPrefs::GetFloat(key, 12345.0f);
        // NaN is unequal even to itself, and its exact bits are not required to survive, so only
        // its being NaN is checked.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            // An ordinary comparison would take -0 and 0 for equal and miss a lost sign.
            EXPECT_EQ(std::memcmp(&got, f, sizeof got), 0) << got << " != " << *f;
        }
    }
}

class PlayerPrefsTest : public testutil::PrefsTest {};

TEST_F(PlayerPrefsTest, AwkwardKeysAndValuesSurviveCloseAndReopen) {
    // The keys and values carry quotes, SQL text and placeholder signs, which would break
    // statements built by pasting strings together. All keys must stay distinct, because the row
    // count at the end is compared with the number of cases. The NUL case gives its length, as the
    // string would otherwise stop after the first letter.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"interstitial popup times {0}", 3},
        {"VersionAction (1.0:3)", 1},
        {"car1_Paint1_isunlcok", 1},
        {"a'b\"c;--", std::string("x'); DROP TABLE prefs; --")},
        {"'; DROP TABLE prefs; --", 7},
        {"?1 :name @x $y %s", std::string("? :v")},
        {"", std::string("the empty key")},
        {"Ключ 日本語 🚚", 2.5f},
        {"tab\tand\nnewline", std::string("two\nlines\r\n")},
        {"  padded  ", -1},
        {"padded", -2},  // differs from the one above only by the blanks
        {"Key", 10},
        {"key", 11},  // keys are case-sensitive
        {std::string(5000, 'k'), std::string(200000, 'v')},
        {"UserData_money", INT_MIN},
        {"UserData_diamond", INT_MAX},
        {"negative zero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"empty value", std::string()},
        {"nul inside", std::string("a\0b", 3)},
    };
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    for (const auto& [key, value] : cases)
        Store(key, value);
    // This round reads before anything has been closed; the one after Reopen repeats it on what
    // was loaded from the file.
    for (const auto& [key, value] : cases)
        ExpectStored(key, value);

    ASSERT_TRUE(Reopen());  // Close saves what the last frame left pending
    for (const auto& [key, value] : cases)
        ExpectStored(key, value);
    PlayerPrefs::Close();
    RawDb raw(DbFile());
    // Equal counts show that near twins such as "Key" and "key" kept separate rows and that
    // nothing extra was written.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(cases.size()));
}

TEST_F(PlayerPrefsTest, ReadsAreTypedAndMismatchesGiveTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetString("five", "5");  // a text that looks like a number stays a text
    PlayerPrefs::SetInt("changed", 1);
    PlayerPrefs::SetString("changed", "now a text");  // the last type written wins

    // Each row gives the answer of all three getters for one key. The values -7, -7.5 and "dflt"
    // are the defaults passed below, so they mark a read that found no value of that type.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Numbers are not converted either: the int 5 read as a float gives -7.5 rather than 5.0, and
    // the float 1.5 read as an int gives -7 rather than 1.
    const Case cases[] = {
        {"i", 5, -7.5f, "dflt"},
        {"f", -7, 1.5f, "dflt"},
        {"s", -7, -7.5f, "text"},
        {"five", -7, -7.5f, "5"},
        {"changed", -7, -7.5f, "now a text"},
        {"missing", -7, -7.5f, "dflt"},
    };
    // The reopening at the end of the first pass makes the second one read from disk, which shows
    // that the type is saved along with the value.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), c.asInt);
            EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -7.5f), c.asFloat);
            EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), c.asString);
        }
        EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
        ASSERT_TRUE(Reopen());
    }
}

TEST_F(PlayerPrefsTest, DeletionsPersist) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    for (const char* key : {"a", "b", "c", "d"})
        PlayerPrefs::SetInt(key, 1);
    // Puts all four keys on disk, so the deletions below have to remove stored rows and not merely
    // drop pending writes.
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::SetInt("b", 2);  // written again in the same frame: it stays
    PlayerPrefs::SetInt("e", 1);
    PlayerPrefs::DeleteKey("e");  // never reached the disk and never will
    PlayerPrefs::DeleteKey("no such key");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::CommitFrame());
    // A deletion applied to memory alone would show up here, with "a" coming back from the file.
    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));
    EXPECT_FALSE(PlayerPrefs::HasKey("e"));

    // At this point b, c and d are still on disk, and the commit must remove them while keeping
    // the later write.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 3);  // a write after DeleteAll in the same frame survives it
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    ASSERT_TRUE(PlayerPrefs::CommitFrame());
    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);

    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::DeleteAll();  // and left to Close to save
    // No CommitFrame or Save comes before this, so the clearing reaches the file only through
    // closing. It must take both the stored "after" and the still pending "x".
    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(PlayerPrefs::HasKey("after"));
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

TEST_F(PlayerPrefsTest, WritesReachTheDiskOnlyAtCommitFrameOrSave) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    // A second connection sees committed data only, which makes it the witness for what has
    // reached the disk.
    RawDb raw(DbFile());
    // In WAL mode readers and a writer do not block each other, so this connection can look on
    // while the store commits.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");

    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_EQ(raw.Value("k"), std::nullopt);
    ASSERT_TRUE(PlayerPrefs::CommitFrame());
    EXPECT_EQ(raw.Value("k"), "1");

    PlayerPrefs::SetInt("k", 2);
    PlayerPrefs::SetString("s", "text");
    // The old value is still there: an overwrite stays pending just as a first write does.
    EXPECT_EQ(raw.Value("k"), "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(raw.Value("k"), "2");
    EXPECT_EQ(raw.Value("s"), "text");

    EXPECT_TRUE(PlayerPrefs::CommitFrame());  // nothing pending is a success too
}

TEST_F(PlayerPrefsTest, FailedCommitKeepsTheChangesAndRetries) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    RawDb blocker(DbFile());
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write
    // and leave the store free to commit.
    ASSERT_TRUE(blocker.Exec("BEGIN IMMEDIATE"));  // another writer holds the file

    PlayerPrefs::SetInt("k", 1);
    LogRecorder log;
    EXPECT_FALSE(PlayerPrefs::CommitFrame());
    EXPECT_FALSE(PlayerPrefs::CommitFrame());
    EXPECT_EQ(log.Errors(), 1);  // reported once, not every frame
    EXPECT_NE(PlayerPrefs::LastError(), "");
    // The failed commits must not drop the value from memory, where the game goes on reading it.
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Errors(), 2);  // an explicit save always reports

    ASSERT_TRUE(blocker.Exec("ROLLBACK"));
    // No setter is called after the lock is released, so success here depends on the change having
    // stayed pending through three failures.
    EXPECT_TRUE(PlayerPrefs::CommitFrame());
    EXPECT_EQ(blocker.Value("k"), "1");
}

TEST_F(PlayerPrefsTest, UseBeforeOpenOpensTheDataFolder) {
    // The test does not create this folder; the first use of the store has to bring it into being
    // along with prefs.db.
    fs::path data = fallback_ / "data";
    engine::Paths::SetDataDirOverride(data);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    // A setter alone, with no Open before it, must open the store and still keep the value it was
    // given.
    PlayerPrefs::SetInt("first", 1);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(RawDb(data / "prefs.db").Value("first"), "1");
}

TEST_F(PlayerPrefsTest, OpeningAnotherFolderSavesTheFirst) {
    testsupport::TempDir other;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    PlayerPrefs::SetInt("here", 1);
    // "here" is still pending at this point, so reopening the same folder must not discard unsaved
    // changes.
    EXPECT_TRUE(PlayerPrefs::Open(dir_.path()));  // the same folder again changes nothing
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);

    // Switching folders has to save "here" first, although nothing has committed it; the return to
    // the first folder below proves that it did.
    ASSERT_TRUE(PlayerPrefs::Open(other.path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    PlayerPrefs::SetInt("there", 2);
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
    // Keys must not travel with the switch in either direction: "there" belongs to the other
    // folder alone.
    EXPECT_FALSE(PlayerPrefs::HasKey("there"));
    ASSERT_TRUE(PlayerPrefs::Open(other.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("there"), 2);
}

}  // namespace
