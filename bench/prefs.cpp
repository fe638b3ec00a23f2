// 10,000 preference writes and one frame commit, against raw SQLite doing the same 10,000
// inserts in one transaction with one prepared statement. Compare the two times: the store
// should stay within twice the raw figure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWrites = 10000;

// A scratch directory for one benchmark run. The process id in the name keeps two concurrent runs
// apart, and the folder is emptied first so that rows left by an earlier process with the same id
// cannot turn inserts into replacements.
struct BenchFolder {
    fs::path path;
    explicit BenchFolder(const char* name)
        : path(fs::temp_directory_path() /
               ("cargotown-bench-" + std::string(name) + "-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() {
        // The error_code overload reports failure instead of throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i)
        keys.push_back("car" + std::to_string(i) + "_nowLevel");
    return keys;
}

void BM_PlayerPrefsWritesThenCommit(benchmark::State& state) {
    BenchFolder folder("prefs");
    if (!engine::PlayerPrefs::Open(folder.path)) {
        state.SkipWithError("could not open the store");
        return;
    }
    // Built before the loop so that string building is not timed.
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        // A new round shifts each value by one (key 0 gets 1, then 2), so a pass does not write
        // back what is already stored.
        ++round;
        for (int i = 0; i < kWrites; ++i)
            engine::PlayerPrefs::SetInt(keys[i], round + i);
        if (!engine::PlayerPrefs::CommitFrame()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
    // The store is closed before folder goes out of scope and deletes the directory under it.
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsWritesThenCommit)->Unit(benchmark::kMillisecond);

// The baseline: the same file layout and settings as the store, without the store.
void BM_RawSqliteInsertsInOneTransaction(benchmark::State& state) {
    BenchFolder folder("raw");
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "prefs.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, ?, ?)", -1,
                       &insert, nullptr);
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Without an explicit transaction SQLite would commit each insert separately, and the
        // baseline would measure 10,000 commits.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kWrites; ++i) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so keys
            // must stay alive and unchanged while the statement uses it.
            sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, 0);
            sqlite3_bind_int(insert, 3, round + i);
            sqlite3_step(insert);
            // A stepped statement must be reset before it accepts new bindings.
            sqlite3_reset(insert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("commit failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteInsertsInOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
