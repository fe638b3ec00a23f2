/*
 * Takes and drops a flock lock through one file descriptor that stands for the lock: fd_ is set
 * only once flock has succeeded, is -1 otherwise, and passes to the new owner on a move.
 */
#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

FileLock::~FileLock() {
    Unlock();
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Drops this object's own lock before taking over the other's; the self check keeps a self-move
// from releasing it.
FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Unlock();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::Result FileLock::TryLock(const std::filesystem::path& file, std::string& error) {
    // A lock already held is given up first, so after a failed call this object holds none.
    Unlock();
    // Close-on-exec: programs we start (a browser for a link) must not inherit the lock.
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = "could not open the lock file " + file.string() + ": " +
                std::system_category().message(errno);
        return Result::Failed;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close may overwrite errno, so the reason is saved before it.
        int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) return Result::HeldElsewhere;
        error =
            "could not lock " + file.string() + ": " + std::system_category().message(lockError);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void FileLock::Unlock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
