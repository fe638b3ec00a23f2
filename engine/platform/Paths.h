#pragma once
// The game's folders on this machine, in the XDG layout. Each folder is created the first
// time it is asked for.
#include <filesystem>

namespace engine {

class Paths {
  public:
    // $XDG_DATA_HOME/cargotown (default ~/.local/share/cargotown): preferences, analytics log.
    static std::filesystem::path DataDir();
    // $XDG_CACHE_HOME/cargotown (default ~/.cache/cargotown): downloads.
    static std::filesystem::path CacheDir();
    // The XDG pictures folder + /CargoTown: screenshots.
    static std::filesystem::path PicturesDir();

    // The --data-dir option: all three folders move under dir (dir, dir/cache, dir/pictures).
    // An empty dir clears the override.
    static void SetDataDirOverride(const std::filesystem::path& dir);
    static void ClearOverride();
};

}  // namespace engine
