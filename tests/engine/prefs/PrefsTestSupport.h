#pragma once
// What the preference tests share: a fixture with a data folder of its own, and a second,
// independent look at the database file through SQLite itself.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace testutil {

// A plain connection to a prefs.db, as a tool or a second program would have it.
class RawDb {
  public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_busy_timeout(db_, 1000);
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool Exec(const std::string& sql) {
        char* message = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (message ? message : "?");
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    // The stored value of a key as text, or none when the key has no row.
    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?", -1, &s,
                           nullptr);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(s);
        return result;
    }

    std::string Text(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Each test has its own data folder; the fallback override makes sure that nothing a test
// does can reach the real player's folder.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        engine::Paths::SetDataDirOverride(fallback_.path());
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::Paths::ClearOverride();
    }
    bool Reopen() {
        engine::PlayerPrefs::Close();
        return engine::PlayerPrefs::Open(dir_.path());
    }
    std::filesystem::path DbFile() const { return dir_ / "prefs.db"; }

    testsupport::TempDir dir_;
    testsupport::TempDir fallback_;
};

}  // namespace testutil
