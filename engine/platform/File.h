#pragma once
// Whole-file reads and writes and a few folder operations. Failures are logged and reported
// through the result; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
  public:
    // None when the file is missing or cannot be read; the reason is logged.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Atomic: the data goes to a temporary file in the same folder, is synced, then renamed
    // over the target, so a reader sees the old file or the new one and never a part.
    static bool WriteAllBytes(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);

    static bool Exists(const std::filesystem::path& path);
    // Removes a file (not a folder). A file that is already gone counts as deleted.
    static bool Delete(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);
    // Regular files directly inside dir, sorted by name. The extension filter (".png" or "png")
    // matches exactly; empty takes every file. A missing folder gives an empty list.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dir,
                                                        std::string_view extension = {});
    // Seconds since the epoch (UTC), with the sub-second part.
    static std::optional<double> GetLastWriteTime(const std::filesystem::path& path);
    static std::optional<std::uint64_t> GetFileSize(const std::filesystem::path& path);
};

}  // namespace engine
