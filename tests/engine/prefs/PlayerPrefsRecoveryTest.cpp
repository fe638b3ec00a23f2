// A preferences file that cannot be used is moved aside, never deleted, and the game starts
// with an empty store.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogRecorder.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::File;
using engine::PlayerPrefs;

// A linear congruential generator: the same size and seed give the same bytes on each run, so
// failures repeat. Unsigned overflow wraps by definition. The byte is taken from bit 16 upwards
// because the low bits of such a generator repeat after short periods.
std::string Garbage(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(seed >> 16);
    }
    return bytes;
}

class PlayerPrefsRecoveryTest : public testutil::PrefsTest {
  protected:
    // The moved-aside databases in the data folder (their -wal and -shm not counted).
    std::vector<fs::path> MovedAside() const {
        // The name check also drops the companions: in "prefs.db.corrupt-20240102T030405Z-wal" the
        // part after the Z is "-wal", which is not a dash followed by digits.
        std::vector<fs::path> found;
        for (const auto& f : File::ListFiles(dir_.path())) {
            if (IsMovedAsideName(f.filename().string())) found.push_back(f);
        }
        return found;
    }

    // prefs.db.corrupt-YYYYMMDDTHHMMSSZ, with -N added when that name was taken.
    static bool IsMovedAsideName(const std::string& name) {
        const std::string prefix = "prefs.db.corrupt-";
        const std::string pattern = "########T######Z";  // # is a digit
        // The prefix has 17 characters and the pattern 16, so names under 33 are turned away here;
        // the loop below can then index without a further bounds check.
        if (name.size() < prefix.size() + pattern.size()) return false;
        if (name.compare(0, prefix.size(), prefix) != 0) return false;
        for (size_t i = 0; i < pattern.size(); ++i) {
            char c = name[prefix.size() + i];
            // The cast matters: isdigit is undefined for negative values, which a plain char can
            // hold for bytes above 127.
            bool ok = pattern[i] == '#' ? std::isdigit(static_cast<unsigned char>(c)) != 0
                                        : c == pattern[i];
            if (!ok) return false;
        }
        // What follows the Z may be nothing or a number such as "-1". A lone "-" fails on the
        // size, and "-1x" fails on the digit search that starts behind the dash.
        std::string rest = name.substr(prefix.size() + pattern.size());
        return rest.empty() || (rest.size() >= 2 && rest[0] == '-' &&
                                rest.find_first_not_of("0123456789", 1) == std::string::npos);
    }

    // A real store with values, closed (so checkpointed into the main file).
    void MakeStore(int keys) {
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
        for (int i = 0; i < keys; ++i) {
            // Values are 100 copies of a letter that follows the index: key0 holds a's, key2 holds
            // c's, and key26 starts again at a. The other tests rely on both the names and the
            // letters.
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        }
        PlayerPrefs::Close();
    }
};

TEST_F(PlayerPrefsRecoveryTest, UnusableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // Each spoil function must leave a file at the given path, because its contents are read back
    // before the store opens.
    struct Case {
        const char* name;
        std::function<void(const fs::path& db)> spoil;
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& db) { File::WriteAllText(db, Garbage(8192, 1)); }},
        {"a text file", [](const fs::path& db) { File::WriteAllText(db, "UserData_money=100\n"); }},
        {"another program's database",
         [](const fs::path& db) {
             testutil::RawDb(db).Exec("CREATE TABLE settings(name TEXT, val TEXT)");
         }},
        {"the table with other columns",
         [](const fs::path& db) {
             // The version is set to 1, unlike the 2 of the newer-schema case below, which leaves
             // the column layout as the thing under test.
             testutil::RawDb raw(db);
             raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
             raw.Exec("PRAGMA user_version = 1");
         }},
        {"a newer schema version",
         [this](const fs::path& db) {
             // The file stays a well-formed store with a readable key; the version number alone
             // must be enough to set it aside.
             MakeStore(1);
             testutil::RawDb(db).Exec("PRAGMA user_version = 2");
         }},
        {"damaged pages",
         [this](const fs::path& db) {
             MakeStore(400);
             auto bytes = File::ReadAllText(db).value();
             // The overwrite covers bytes 4096 to 16383, so the file must be longer than 16384 for
             // the damage to fall inside it. The 400 keys with 100-byte values are there to reach
             // that size.
             ASSERT_GT(bytes.size(), 4 * 4096u);
             // Past the header page: the file still looks like SQLite at a glance.
             bytes.replace(4096, 3 * 4096, Garbage(3 * 4096, 2));
             File::WriteAllText(db, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files moved aside by the previous case would otherwise spoil the count of exactly one
        // below.
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        c.spoil(DbFile());
        // Taken before Open, which moves the file away; the moved copy must match it byte for
        // byte.
        const std::string original = File::ReadAllText(DbFile()).value();

        // Recording starts after the spoiling, so the errors counted come from opening the bad
        // file and not from preparing it.
        testsupport::LogRecorder log;
        ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
        // Two of the cases did store key0, so finding it here would mean that old contents leaked
        // into the new store.
        EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
        EXPECT_TRUE(log.Count("moved to", engine::LogType::Error) > 0);
        EXPECT_TRUE(log.Count(DbFile().string(), engine::LogType::Error) > 0);
        auto moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(File::ReadAllText(moved[0]), original);

        // The new store works and is kept.
        PlayerPrefs::SetInt("fresh", 1);
        ASSERT_TRUE(Reopen());
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        // Still one: the replacement store must be accepted on the second opening, not set aside
        // in its turn.
        EXPECT_EQ(MovedAside().size(), 1u);
        // Closed before the next case deletes the folder under it.
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsRecoveryTest, WalAndShmMoveWithTheFileAndNothingIsOverwritten) {
    File::WriteAllText(DbFile(), Garbage(4096, 3));
    // SQLite looks for a journal under the database's own name, so a -wal left behind would sit
    // beside the new store.
    File::WriteAllText(dir_ / "prefs.db-wal", "wal of the broken file");
    File::WriteAllText(dir_ / "prefs.db-shm", "shm of the broken file");
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    auto first = MovedAside();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(File::ReadAllText(first[0].string() + "-wal"), "wal of the broken file");
    EXPECT_EQ(File::ReadAllText(first[0].string() + "-shm"), "shm of the broken file");
    // The new store did not pick up the old WAL.
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    PlayerPrefs::Close();

    // A second breakage within the same second must not replace the first one's files.
    File::WriteAllText(DbFile(), Garbage(4096, 4));
    // This time there is no -shm, so a missing companion must not stop the move.
    File::WriteAllText(dir_ / "prefs.db-wal", "second wal");
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    auto both = MovedAside();
    // Holds whether or not the clock has moved on: within one second the second name gets a number
    // added, otherwise the time differs.
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(File::ReadAllText(first[0].string() + "-wal"), "wal of the broken file");
    // The listing does not say which file is the newer one, so the matches are counted over both.
    int secondWal = 0;
    for (const auto& f : both)
        secondWal += File::ReadAllText(f.string() + "-wal") == "second wal";
    EXPECT_EQ(secondWal, 1);
}

TEST_F(PlayerPrefsRecoveryTest, EmptyFileIsAnEmptyStoreNotACorruptOne) {
    // SQLite itself takes a zero-length file for a new, empty database, so no error and no moved
    // file are expected.
    File::WriteAllText(DbFile(), "");
    testsupport::LogRecorder log;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(MovedAside().empty());
    PlayerPrefs::SetInt("k", 1);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

TEST_F(PlayerPrefsRecoveryTest, RowsOfUnknownTypeAreSkippedAndTheRestLoads) {
    MakeStore(3);
    {
        testutil::RawDb raw(DbFile());
        // The first row has a type code the store does not know; the second has a known code with
        // a value that does not fit it. Both go in through raw SQL, and the block ends that
        // connection object before the store opens.
        raw.Exec("INSERT INTO prefs VALUES ('from the future', 9, x'00')");
        raw.Exec("INSERT INTO prefs VALUES ('int as text', 0, 'seven')");
    }
    testsupport::LogRecorder log;
    ASSERT_TRUE(PlayerPrefs::Open(dir_.path()));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(PlayerPrefs::GetString("key2"), std::string(100, 'c'));
    EXPECT_FALSE(PlayerPrefs::HasKey("from the future"));
    // A default of -1 tells a skipped row from one that was loaded as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("int as text", -1), -1);
    // Skipping must leave a trace in the log, but as a warning: the error count above has to stay
    // at zero.
    bool warned = false;
    for (const auto& e : log.entries())
        warned |= e.type == engine::LogType::Warning;
    EXPECT_TRUE(warned);

    // Writing the key again replaces the odd row.
    PlayerPrefs::SetInt("int as text", 7);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(PlayerPrefs::GetInt("int as text"), 7);
}

}  // namespace
