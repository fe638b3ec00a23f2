/*
 * Keeps the preferences in one process-wide Store: a map that answers reads, plus marks for what
 * has changed since the last commit. The first read or write opens the default folder if nothing
 * is open; setters and deletes then change the map and mark the key, and Commit hands marks and
 * map to PrefsDatabase in one call. Commit drops the marks only when that call succeeds, so a
 * failed commit is repeated whole by the next one. Opening takes the folder lock before the
 * database file is touched.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/File.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    PrefsMap values;
    // Keys changed since the last commit; a key missing from values is to be removed.
    PrefsKeySet pending;
    bool clearAll = false;
    std::unique_ptr<PrefsDatabase> db;
    FileLock lock;
    fs::path dir;
    // After a failed Open the store keeps working in memory and does not open another
    // folder on its own.
    bool attempted = false;
    bool commitFailing = false;
    std::string lastError;

    ~Store() {
        // A normal exit that skipped Close still keeps the last frame. No logging here: the
        // log may already be gone.
        std::string ignored;
        if (db) db->Commit(clearAll, pending, values, ignored);
    }
};

Store& State() {
    static Store store;
    return store;
}

void EnsureOpen() {
    Store& s = State();
    if (s.db || s.attempted) return;
    PlayerPrefs::Open(Paths::DataDir());
}

// The lookup comes first so that a key already pending, say one set many times in a frame, costs
// no new std::string.
void MarkChanged(Store& s, std::string_view key) {
    if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
}

// EnsureOpen has to run before the map is touched: Open replaces values and clears pending, so a
// value put in earlier would be lost.
void Put(std::string_view key, PrefsValue value) {
    EnsureOpen();
    Store& s = State();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    MarkChanged(s, key);
}

// Null both for a missing key and for one of another type: a stored float 2.5 looked up as int
// gives null. The pointer leads into the map and holds only until that entry is changed or erased,
// so the getters copy the value out at once.
template <typename T>
const T* Find(std::string_view key) {
    EnsureOpen();
    Store& s = State();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// With nothing changed this succeeds even without a database. With changes but no database it
// fails without a log line and leaves lastError alone, so LastError still gives the reason Open
// failed.
bool Commit(bool explicitSave) {
    Store& s = State();
    if (!s.clearAll && s.pending.empty()) return true;
    if (!s.db) return false;
    std::string error;
    if (s.db->Commit(s.clearAll, s.pending, s.values, error)) {
        s.pending.clear();
        s.clearAll = false;
        if (s.commitFailing) Debug::Log("PlayerPrefs: the preferences are saved again");
        s.commitFailing = false;
        return true;
    }
    s.lastError = "The preferences could not be saved: " + error;
    // Once per run of failures, not every frame; an explicit Save always reports.
    if (explicitSave || !s.commitFailing) {
        Debug::LogError(s.lastError + "; the changes are kept and saving is tried again");
    }
    s.commitFailing = true;
    return false;
}

bool Fail(Store& s, std::string message) {
    s.lastError = std::move(message);
    Debug::LogError(s.lastError);
    return false;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    EnsureOpen();
    const Store& s = State();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    EnsureOpen();
    Store& s = State();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    // Marked even when not in memory: the file may hold a row that could not be read.
    MarkChanged(s, key);
}

// The pending marks can go because clearing the table covers them. SetInt a, DeleteAll, SetInt b
// ends as clearAll with only b pending, and b is written after the clearing.
void PlayerPrefs::DeleteAll() {
    EnsureOpen();
    Store& s = State();
    s.values.clear();
    s.pending.clear();
    s.clearAll = true;
}

bool PlayerPrefs::Save() {
    return Commit(true);
}

bool PlayerPrefs::CommitFrame() {
    return Commit(false);
}

// Reopening the same folder keeps the map and its pending changes. Another folder first saves and
// closes the current one; after a failed Open, the values held in memory are dropped here.
bool PlayerPrefs::Open(const fs::path& dataDir) {
    Store& s = State();
    if (s.db) {
        std::error_code ec;
        if (fs::equivalent(s.dir, dataDir, ec)) return true;
        Close();
    }
    s.values.clear();
    s.pending.clear();
    s.clearAll = false;
    s.commitFailing = false;
    s.attempted = true;
    s.lastError.clear();

    if (!File::CreateDirectory(dataDir)) {
        return Fail(s, "The data folder " + dataDir.string() + " could not be created");
    }
    std::string error;
    switch (s.lock.TryLock(dataDir / "prefs.lock", error)) {
        case FileLock::Result::Locked:
            break;
        case FileLock::Result::HeldElsewhere:
            return Fail(s, "Another Cargo Town is already running with the data folder " +
                               dataDir.string());
        case FileLock::Result::Failed:
            return Fail(s, error);
    }
    PrefsMap loaded;
    std::unique_ptr<PrefsDatabase> db = PrefsDatabase::Open(dataDir / "prefs.db", loaded, error);
    if (!db) {
        s.lock.Unlock();
        return Fail(s, error);
    }
    // The store takes the new state only here, once lock and file are both in hand; a failure
    // above leaves db null and the map empty.
    s.db = std::move(db);
    s.values = std::move(loaded);
    s.dir = dataDir;
    return true;
}

// lastError is left for the caller to read; resetting attempted is what lets the next use open a
// folder again.
void PlayerPrefs::Close() {
    Store& s = State();
    if (s.db) {
        size_t unsaved = s.pending.size();
        if (!Commit(true)) {
            Debug::LogError("PlayerPrefs: " + std::to_string(unsaved) +
                            " unsaved change(s) are lost on closing");
        }
        s.db.reset();
    }
    // The database is closed before the lock goes, so no second instance can slip in.
    s.lock.Unlock();
    s.values.clear();
    s.pending.clear();
    s.clearAll = false;
    s.commitFailing = false;
    s.attempted = false;
    s.dir.clear();
}

bool PlayerPrefs::IsOpen() {
    return State().db != nullptr;
}

std::string PlayerPrefs::LastError() {
    return State().lastError;
}

}  // namespace engine
