#pragma once
// The preference store's SQLite file: table prefs(key, type, value), WAL journal.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
  public:
    // Opens or creates the store and reads every value into `values`. A file that is not a
    // usable store (not SQLite, damaged, another schema, unreadable) is moved aside as
    // <file>.corrupt-<UTC time>, with its -wal, -shm and -journal, the fact is logged, and an
    // empty store takes its place. Null when no store could be opened; `error` says why.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefsMap& values,
                                               std::string& error);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: everything removed first when clearAll, then each of `keys` written
    // with its value from `values`, or removed when `values` has none. On failure nothing
    // of it is kept and `error` says why.
    bool Commit(bool clearAll, const PrefsKeySet& keys, const PrefsMap& values, std::string& error);

  private:
    struct Attempt;
    PrefsDatabase() = default;
    Attempt Load(const std::filesystem::path& file, PrefsMap& values);
    bool Prepare(const char* sql, sqlite3_stmt** statement);
    bool Step(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
