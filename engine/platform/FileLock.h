#pragma once
// An exclusive advisory lock (flock) on a lock file, held until Unlock or destruction. The
// kernel drops it when the process dies, so a crash never leaves a stale lock behind.
#include <filesystem>
#include <string>

namespace engine {

class FileLock {
  public:
    enum class Result { Locked, HeldElsewhere, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file when missing. On Failed, error says why.
    Result TryLock(const std::filesystem::path& file, std::string& error);
    void Unlock();
    bool IsLocked() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace engine
