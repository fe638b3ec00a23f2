/*
 * Reads, writes, lists and inspects files through POSIX calls and std::filesystem, logging most
 * failures and reporting them in the return value. Both readers share one loop, and both writers
 * go through a temporary file that is renamed over the target, so a reader finds the old content
 * or the new, not a mixture.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

void LogFailure(std::string_view what, const fs::path& path, const std::string& reason) {
    Debug::LogError("File: could not " + std::string(what) + " " + path.string() + ": " + reason);
}

// A signal can interrupt open before it does anything, so EINTR means try again.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Appends to out, which callers pass in empty. On failure it may hold part of the file, so they
// discard it.
template <typename Buffer>
bool ReadInto(const fs::path& path, Buffer& out) {
    int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("read", path, ErrnoText(errno));
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) == 0) {
        // Opening a folder for reading succeeds, so it has to be turned away here.
        if (S_ISDIR(st.st_mode)) {
            ::close(fd);
            LogFailure("read", path, "it is a folder");
            return false;
        }
        // Only a hint to save regrowth. The loop reads to the end whatever the size says, so a
        // file that grows or reports 0 is still read whole.
        if (S_ISREG(st.st_mode)) out.reserve(static_cast<size_t>(st.st_size));
    }
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved because close may overwrite errno.
            int error = errno;
            ::close(fd);
            LogFailure("read", path, ErrnoText(error));
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

// write may take fewer bytes than asked, so the rest is offered again until nothing is left. On
// false, errno holds the reason.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The order matters: write, sync, close, rename, sync the folder. Renaming before the data is
// synced could leave an empty or partial file under the real name after a crash.
bool WriteAtomically(const fs::path& path, const char* data, size_t size) {
    std::string name = path.filename().string();
    // A path ending in a slash has an empty filename.
    if (name.empty() || name == "." || name == "..") {
        LogFailure("write", path, "it names no file");
        return false;
    }
    fs::path dir = path.parent_path();
    // A bare "save.txt" has no parent, and the temporary file and the folder sync need a real one.
    if (dir.empty()) dir = ".";

    // Our own unique name with O_EXCL rather than mkstemp, so the new file gets the usual
    // permissions (0666 less the umask) instead of 0600.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Placed beside the target because rename can't cross file systems. The process id and
        // counter keep writers apart: ".save.txt.tmp-4242-0", then "-1".
        temp = dir / ("." + name + ".tmp-" + std::to_string(getpid()) + "-" +
                      std::to_string(counter.fetch_add(1)));
        fd = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; a missing folder or denied permission
        // would fail each time.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        LogFailure("write", path, ErrnoText(errno));
        return false;
    }

    // Takes the error by value, read before close and unlink can change errno.
    auto fail = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        LogFailure("write", path, ErrnoText(error));
        return false;
    };
    if (!WriteAll(fd, data, size)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    int closed = ::close(fd);
    // Marks it closed even if close failed, so fail doesn't close a number that another thread may
    // have reused.
    fd = -1;
    if (closed != 0) return fail(errno);
    // Replaces an existing target in one step. If the target is a symbolic link, the link itself
    // is replaced.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);

    // The rename itself must reach the disk too, or a crash could bring back the old file.
    int dirFd = OpenRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to sync the folder isn't reported, as the new file is already in place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadInto(path, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> File::ReadAllText(const fs::path& path) {
    std::string text;
    if (!ReadInto(path, text)) return std::nullopt;
    return text;
}

bool File::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool File::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAtomically(path, text.data(), text.size());
}

// Follows links, so a dangling one counts as missing, and so does a path that can't be examined.
bool File::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A file that is already gone counts as deleted. lstat doesn't follow links, so a link to a folder
// is removed like a file.
bool File::Delete(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        LogFailure("delete", path, ErrnoText(errno));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        LogFailure("delete", path, "it is a folder");
        return false;
    }
    // ENOENT here means someone else deleted it after the lstat.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogFailure("delete", path, ErrnoText(errno));
        return false;
    }
    return true;
}

// Makes missing parents too, and succeeds if the folder already exists.
bool File::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) return true;
    LogFailure("create the folder", path, ec ? ec.message() : "a file of that name is in the way");
    return false;
}

// Lists the folder itself, not its subfolders. A missing folder gives an empty list without a log
// line.
std::vector<fs::path> File::ListFiles(const fs::path& dir, std::string_view extension) {
    std::vector<fs::path> files;
    std::string wanted(extension);
    // Both "json" and ".json" work; the match is case-sensitive, and an empty extension takes
    // every regular file.
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(0, 1, '.');

    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        if (ec != std::errc::no_such_file_or_directory) LogFailure("list", dir, ec.message());
        return files;
    }
    // A failed increment turns the iterator into the end one, so the loop stops, ec is logged
    // below and the files found so far are still returned.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (!wanted.empty() && it->path().extension().string() != wanted) continue;
        files.push_back(it->path());
    }
    if (ec) LogFailure("list", dir, ec.message());
    // Directory order is unspecified; sorting makes results repeatable.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::optional<double> File::GetLastWriteTime(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        LogFailure("read the time of", path, ErrnoText(errno));
        return std::nullopt;
    }
    // Seconds since the Unix epoch with the fraction kept: 1000 s and 500000000 ns give 1000.5.
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
}

std::optional<std::uint64_t> File::GetFileSize(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        LogFailure("read the size of", path, ErrnoText(errno));
        return std::nullopt;
    }
    // A folder's st_size says nothing about its contents.
    if (S_ISDIR(st.st_mode)) {
        LogFailure("read the size of", path, "it is a folder");
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace engine
