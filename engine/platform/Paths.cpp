/*
 * Works out the data, cache and pictures folders and makes sure each exists before returning it. A
 * folder set by SetDataDirOverride comes first; without one, an absolute path from the matching
 * XDG variable is used, and then a default below the home folder. Pictures has one more step
 * before its default, the user's user-dirs.dirs file. Everything is worked out again on each call,
 * so a path fetched earlier does not follow a later change of the override.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/File.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "cargotown";
constexpr const char* kPicturesFolder = "CargoTown";

std::optional<fs::path>& Override() {
    static std::optional<fs::path> dir;
    return dir;
}

// XDG variables must hold absolute paths; anything else is to be ignored.
std::optional<fs::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// Tries $HOME, then the user database, then the current folder. The last is logged as an error
// because the data then depends on where the program was started.
fs::path Home() {
    if (auto home = AbsoluteFromEnv("HOME")) return *home;
    // No usable $HOME (a service account, a stripped environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, so both are
    // checked. pw_dir points into buffer, so the path must be copied out before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return fs::path(found->pw_dir);
    }
    std::error_code ec;
    // The error_code form does not throw; on failure the path is empty.
    fs::path cwd = fs::current_path(ec);
    Debug::LogError("Paths: no home folder is known; using the current folder " + cwd.string());
    return cwd;
}

// Returns the path even when the folder could not be created.
fs::path Ensure(const fs::path& dir) {
    File::CreateDirectory(dir);  // logs its own failure; callers then fail on the file itself
    return dir;
}

// The result is a view into s and lives no longer than the text behind it. Blanks alone give an
// empty view.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// One value of user-dirs.dirs: "$HOME/Pictures" or "/an/absolute/path", shell-quoted.
std::optional<fs::path> ParseUserDir(std::string_view raw, const fs::path& home) {
    raw = Trim(raw);
    std::string value;
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') {
        raw = raw.substr(1, raw.size() - 2);
        for (size_t i = 0; i < raw.size(); ++i) {
            // Drops the backslash and keeps the next character as it is: a\"b becomes a"b. A lone
            // backslash at the end stays.
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            value += raw[i];
        }
    } else {
        value.assign(raw);
    }
    for (std::string_view var : {std::string_view("$HOME"), std::string_view("${HOME}")}) {
        // The variable must be the whole value or be followed by a slash, so $HOMEWORK/x is not
        // taken for $HOME.
        if (value.compare(0, var.size(), var) == 0 &&
            (value.size() == var.size() || value[var.size()] == '/')) {
            std::string rest = value.substr(var.size());
            // Joining paths drops the left side when the right side is absolute: home /
            // "/Pictures" would give just /Pictures.
            while (!rest.empty() && rest.front() == '/')
                rest.erase(0, 1);
            return rest.empty() ? home : home / rest;
        }
    }
    fs::path p(value);
    if (p.is_absolute()) return p;
    return std::nullopt;
}

// None when the file cannot be opened or no line gives a usable path. A line that cannot be used
// leaves an earlier good one in place.
std::optional<fs::path> PicturesFromUserDirs(const fs::path& home) {
    fs::path config = AbsoluteFromEnv("XDG_CONFIG_HOME").value_or(home / ".config");
    std::ifstream in(config / "user-dirs.dirs");
    if (!in) return std::nullopt;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::optional<fs::path> result;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view s = Trim(line);
        if (s.empty() || s.front() == '#') continue;
        if (s.compare(0, kKey.size(), kKey) != 0) continue;
        // The file is sourced by shells, so a later line wins.
        if (auto dir = ParseUserDir(s.substr(kKey.size()), home)) result = dir;
    }
    return result;
}

}  // namespace

fs::path Paths::DataDir() {
    if (Override()) return Ensure(*Override());
    fs::path base = AbsoluteFromEnv("XDG_DATA_HOME").value_or(Home() / ".local" / "share");
    return Ensure(base / kAppFolder);
}

fs::path Paths::CacheDir() {
    if (Override()) return Ensure(*Override() / "cache");
    fs::path base = AbsoluteFromEnv("XDG_CACHE_HOME").value_or(Home() / ".cache");
    return Ensure(base / kAppFolder);
}

fs::path Paths::PicturesDir() {
    if (Override()) return Ensure(*Override() / "pictures");
    fs::path home = Home();
    fs::path pictures;
    if (auto env = AbsoluteFromEnv("XDG_PICTURES_DIR")) {
        pictures = *env;
    } else if (auto configured = PicturesFromUserDirs(home)) {
        pictures = *configured;
    } else {
        pictures = home / "Pictures";
    }
    return Ensure(pictures / kPicturesFolder);
}

void Paths::SetDataDirOverride(const fs::path& dir) {
    if (dir.empty()) {
        ClearOverride();
        return;
    }
    // Made absolute now, so a later change of the working folder does not move the data.
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    fs::path normal = (ec ? dir : absolute).lexically_normal();
    // "/tmp/data/" keeps its trailing slash through lexically_normal and so has an empty file
    // name; parent_path turns it into "/tmp/data". The root has no relative part and stays as it
    // is.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    Override() = normal;
}

void Paths::ClearOverride() {
    Override().reset();
}

}  // namespace engine
