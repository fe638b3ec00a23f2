/*
 * Keeps the preferences in an SQLite file and replaces a file that cannot be used. Open has Load
 * check the file, set it up and read its rows; Load's verdict decides whether the file stays put
 * with an error, or is renamed and Load runs a second and last time on a new file. Load also
 * prepares the statements Commit steps through, so Commit needs an object that came out of Open.
 * Commit works inside one transaction and stops at the first failure. The connection is opened
 * without a mutex, so calls must not overlap.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored in the file's user_version. Load accepts no other number, so raising this without a step
// that converts old files sends existing ones to MoveAside.
constexpr int kSchemaVersion = 1;
// Long enough to ride out a tool reading the file, short enough not to stall a frame badly.
constexpr int kBusyTimeoutMs = 250;

// The numbers are stored in the type column: renumbering them would make existing rows read as
// another type or be skipped.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool AnyExists(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(base, ec))) return true;
    for (const char* suffix : kSidecars) {
        if (fs::exists(fs::symlink_status(fs::path(base.string() + suffix), ec))) return true;
    }
    return false;
}

// Renames the file and its companions; nothing is deleted, so the player's old data can
// still be looked at or rescued by hand.
bool MoveAside(const fs::path& file, fs::path& moved, std::string& error) {
    fs::path base = file.string() + ".corrupt-" + UtcStamp();
    moved = base;
    // rename would silently replace an existing target, so a free name is looked for: base, then
    // base-2, base-3 and so on. The stamp counts whole seconds, so two moves can start from the
    // same base.
    for (int n = 2; AnyExists(moved); ++n)
        moved = base.string() + "-" + std::to_string(n);
    if (std::rename(file.c_str(), moved.c_str()) != 0) {
        error = std::system_category().message(errno);
        return false;
    }
    for (const char* suffix : kSidecars) {
        fs::path from = file.string() + suffix;
        fs::path to = moved.string() + suffix;
        if (std::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
            // A stale WAL left beside a new database would be replayed into it: stop here.
            error =
                "could not move " + from.string() + ": " + std::system_category().message(errno);
            return false;
        }
    }
    return true;
}

// Codes that mean the file itself is unusable, as opposed to a passing condition (busy,
// out of memory, disk full, an I/O error) that must not cost the player the file.
bool IsUnusableFile(int rc) {
    // The low byte is the primary code; extended codes put detail above it. 266, a read error,
    // gives 10 (SQLITE_IOERR) and is not held against the file; 779, a damaged index, gives 11
    // (SQLITE_CORRUPT).
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// The first bytes of the file, empty when the file is missing or empty.
bool ReadHeader(const fs::path& file, std::string& header) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code ec;
        return !fs::exists(fs::symlink_status(file, ec));
    }
    header.resize(sizeof kSqliteHeader);
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<size_t>(in.gcount()));
    // A file shorter than the header sets eof and fail but not bad, so this returns true with a
    // short header, which Load then rejects unless it is empty.
    return !in.bad();
}

// The text has to be fetched before the size, since sqlite3_column_text may convert the value and
// change its length. The explicit size keeps zero bytes inside a string; NULL becomes an empty
// string.
std::string ColumnString(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

}  // namespace

// Load's verdict. Unusable lets Open rename the file and start again; Failed leaves it where it
// is. A default Attempt means success.
struct PrefsDatabase::Attempt {
    enum Kind { Ok, Unusable, Failed } kind = Ok;
    std::string reason;
};

// Load may have stopped half way: finalizing a null statement and closing a null handle do
// nothing. Statements go first so that the close takes effect at once instead of waiting for them.
PrefsDatabase::~PrefsDatabase() {
    for (sqlite3_stmt* s : {upsert_, remove_, clear_, begin_, commit_, rollback_}) {
        sqlite3_finalize(s);
    }
    sqlite3_close_v2(db_);
}

bool PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
           SQLITE_OK;
}

bool PrefsDatabase::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

// The header, integrity and schema checks come before the WAL switch and the table creation, so a
// foreign or damaged database is rejected before those steps write to it. On an early return the
// handle stays in db_ for the destructor to close.
PrefsDatabase::Attempt PrefsDatabase::Load(const fs::path& file, PrefsMap& values) {
    auto fromCode = [this](int rc, const std::string& what) {
        std::string reason = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return Attempt{IsUnusableFile(rc) ? Attempt::Unusable : Attempt::Failed, reason};
    };
    // Runs a statement and collects the first column of each row.
    auto query = [this](const char* sql, std::vector<std::string>& rows) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
            rows.push_back(ColumnString(statement, 0));
            rc = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
    };

    // Anything that is not an SQLite file is turned away before SQLite opens it, so nothing
    // beside it (a -wal or -shm of whatever it is) gets touched.
    std::string header;
    if (!ReadHeader(file, header)) return {Attempt::Unusable, "it cannot be read"};
    if (!header.empty() && header != std::string_view(kSqliteHeader, sizeof kSqliteHeader)) {
        return {Attempt::Unusable, "it is not an SQLite database"};
    }

    int rc =
        sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fromCode(rc, "it could not be opened");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file has proved sound, closing it must not fold its WAL into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to read-only when a file is write-protected and still reports success, so
    // this has to be asked.
    if (sqlite3_db_readonly(db_, "main") == 1) return {Attempt::Unusable, "it is read-only"};

    std::vector<std::string> rows;
    if ((rc = query("PRAGMA integrity_check", rows)) != SQLITE_OK) {
        return fromCode(rc, "it failed the integrity check");
    }
    // A sound file gives the single row ok; otherwise the rows describe the damage and the first
    // goes into the reason.
    if (rows.size() != 1 || rows[0] != "ok") {
        return {Attempt::Unusable,
                "it failed the integrity check: " + (rows.empty() ? std::string("?") : rows[0])};
    }

    std::vector<std::string> tables, version;
    if ((rc = query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                    "'sqlite\\_%' ESCAPE '\\'",
                    tables)) != SQLITE_OK ||
        (rc = query("PRAGMA user_version", version)) != SQLITE_OK) {
        return fromCode(rc, "its schema could not be read");
    }
    // user_version is 0 in a new database. A run that ended between the WAL switch and the table
    // creation leaves this state too, and the next Load then creates the table. No tables but
    // version 1 is not fresh and fails the column check.
    bool fresh = tables.empty() && !version.empty() && version[0] == "0";
    if (!fresh) {
        std::vector<std::string> columns;
        if ((rc = query("SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns)) !=
            SQLITE_OK) {
            return fromCode(rc, "its schema could not be read");
        }
        if (columns != std::vector<std::string>{"key", "type", "value"}) {
            return {Attempt::Unusable, "it has no table prefs(key, type, value)"};
        }
        if (version.empty() || version[0] != std::to_string(kSchemaVersion)) {
            return {Attempt::Unusable, "it has schema version " +
                                           (version.empty() ? std::string("?") : version[0]) +
                                           " instead of " + std::to_string(kSchemaVersion)};
        }
    }

    rows.clear();
    if ((rc = query("PRAGMA journal_mode = WAL", rows)) != SQLITE_OK) {
        return fromCode(rc, "it could not be switched to WAL");
    }
    if (rows.empty() || rows[0] != "wal") {
        return {Attempt::Failed, "it could not be switched to WAL"};
    }
    // In WAL mode NORMAL still puts every commit into the WAL before returning, so a killed
    // process loses nothing committed; only a power cut can cost the last commits.
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        return fromCode(rc, "it could not be set up");
    }
    if (fresh) {
        // Table and version commit together; a table with version 0 would be turned away at the
        // next open. value has no declared type, so SQLite converts nothing on storing and the
        // string 12 stays text, as the storage checks below need.
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
            "WITHOUT ROWID;"
            "PRAGMA user_version = " +
            std::to_string(kSchemaVersion) + ";COMMIT;";
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Attempt failed = fromCode(rc, "its table could not be created");
            if (!sqlite3_get_autocommit(db_)) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return failed;
        }
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        std::string key = ColumnString(select, 0);
        int storage = sqlite3_column_type(select, 2);
        // An accepted row continues the loop, so reaching ++skipped means its type and storage did
        // not fit. Type 0 with 3000000000 is above INT_MAX and is skipped rather than cut down.
        switch (sqlite3_column_int(select, 1)) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (storage == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX) {
                    values[std::move(key)] = static_cast<int>(v);
                    continue;
                }
                break;
            }
            case kFloat:
                // SQLite keeps a NaN as NULL.
                if (storage == SQLITE_NULL) {
                    values[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
                    continue;
                }
                if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                    values[std::move(key)] = static_cast<float>(sqlite3_column_double(select, 2));
                    continue;
                }
                break;
            case kString:
                if (storage == SQLITE_TEXT) {
                    values[std::move(key)] = ColumnString(select, 2);
                    continue;
                }
                break;
            default:
                break;
        }
        ++skipped;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        values.clear();
        return fromCode(sqlite3_extended_errcode(db_), "its values could not be read");
    }
    if (skipped > 0) {
        // Left in the file untouched; a later write of the same key replaces them.
        Debug::LogWarning("PlayerPrefs: " + std::to_string(skipped) + " stored value(s) in " +
                          file.string() + " have an unknown type and are ignored");
    }

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, ?, ?)", &upsert_) ||
        !Prepare("DELETE FROM prefs WHERE key = ?", &remove_) ||
        !Prepare("DELETE FROM prefs", &clear_) || !Prepare("BEGIN IMMEDIATE", &begin_) ||
        !Prepare("COMMIT", &commit_) || !Prepare("ROLLBACK", &rollback_)) {
        return fromCode(sqlite3_extended_errcode(db_), "its statements could not be prepared");
    }
    return {};
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefsMap& values,
                                                   std::string& error) {
    values.clear();
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase);
    Attempt attempt = store->Load(file, values);
    if (attempt.kind == Attempt::Ok) return store;
    // The connection is closed before the files are renamed; still open, it would go on using them
    // under their new names.
    store.reset();
    values.clear();
    std::error_code ec;
    // With no file there is nothing to move, for instance when the folder does not let one be
    // made, so that case ends as an error.
    bool fileThere = fs::exists(fs::symlink_status(file, ec));
    if (attempt.kind == Attempt::Failed || !fileThere) {
        error = "The preferences file " + file.string() + " could not be opened: " + attempt.reason;
        return nullptr;
    }

    fs::path moved;
    std::string moveError;
    if (!MoveAside(file, moved, moveError)) {
        error = "The preferences file " + file.string() + " cannot be used (" + attempt.reason +
                ") and could not be moved aside: " + moveError;
        return nullptr;
    }
    Debug::LogError("The preferences file " + file.string() + " cannot be used (" + attempt.reason +
                    "); it was moved to " + moved.string() + " and the preferences start empty");

    // There is only one retry: a second bad verdict of either kind is returned as an error, so
    // files are not moved aside in a loop.
    store.reset(new PrefsDatabase);
    attempt = store->Load(file, values);
    if (attempt.kind != Attempt::Ok) {
        values.clear();
        error = "A new preferences file " + file.string() + " could not be made: " + attempt.reason;
        return nullptr;
    }
    return store;
}

bool PrefsDatabase::Commit(bool clearAll, const PrefsKeySet& keys, const PrefsMap& values,
                           std::string& error) {
    if (!clearAll && keys.empty()) return true;
    // BEGIN IMMEDIATE takes the write lock now, so a file locked by another writer shows up here
    // before any row is changed.
    bool ok = Step(begin_);
    if (ok && clearAll) ok = Step(clear_);
    for (auto key = keys.begin(); ok && key != keys.end(); ++key) {
        auto found = values.find(*key);
        if (found == values.end()) {
            // SQLITE_STATIC makes no copy: key and value must stay in place until Step has run,
            // which they do as both sit in the caller's containers.
            sqlite3_bind_text64(remove_, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
            ok = Step(remove_);
            continue;
        }
        sqlite3_bind_text64(upsert_, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8);
        const PrefsValue& value = found->second;
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, kInt);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert_, 2, kFloat);
            if (std::isnan(*f)) {
                sqlite3_bind_null(upsert_, 3);
            } else {
                // Widening a float to double is exact, so Load gets the same float back.
                sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
            }
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_int(upsert_, 2, kString);
            sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        ok = Step(upsert_);
    }
    if (ok) ok = Step(commit_);
    if (ok) return true;

    // The message is read before the rollback can replace it. With autocommit on, no transaction
    // is open, because BEGIN failed or SQLite already rolled back, and a ROLLBACK would itself
    // fail.
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Step(rollback_);
    return false;
}

}  // namespace engine
