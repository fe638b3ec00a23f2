#pragma once
// The player's key-value preference store. Reads come from memory; writes go to memory at
// once and reach the disk at the end of the frame (CommitFrame), or at once on Save and
// Close. A killed process loses nothing from frames that had ended. Main thread only.
//
// Values are typed: a key read as another type than it was stored with gives the default.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes everything not yet on disk now. False when that failed; the changes are then
    // kept and tried again by the next commit.
    static bool Save();

    // Called by the frame loop at the end of every frame.
    static bool CommitFrame();

    // Opens the store in dataDir (prefs.db, prefs.lock). Used before any Open, the store
    // opens Paths::DataDir() itself. False when the store cannot be had, for instance while
    // another instance of the game holds the same folder; LastError() says why.
    static bool Open(const std::filesystem::path& dataDir);
    // Saves and closes; the next use opens Paths::DataDir() again.
    static void Close();
    static bool IsOpen();
    static std::string LastError();
};

}  // namespace engine
