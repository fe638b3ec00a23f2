/*
 * Answers questions about the machine through POSIX calls, with a fallback value where a call
 * fails. The device id is the one answer kept on disk: it is read back, checked, and replaced when
 * missing or damaged.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

// Accepts lower-case digits only, just as NewId writes them.
bool ValidId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += hex[rd() & 15];
    return id;
}

}  // namespace

std::string DeviceInfo::deviceUniqueIdentifier() {
    const auto file = Paths::DataDir() / "device-id";
    if (File::Exists(file)) {
        if (auto text = File::ReadAllText(file)) {
            std::string id = *text;
            // Drops the newline added on writing, which would fail the length check.
            while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
                id.pop_back();
            if (ValidId(id)) return id;
        }
        Debug::LogWarning("Device id file is damaged; a new id is made");
    }
    std::string id = NewId();
    if (!File::WriteAllText(file, id + "\n")) Debug::LogWarning("Device id could not be stored");
    // Returned even if storing failed; the next call then makes a different one.
    return id;
}

std::string DeviceInfo::deviceModel() {
    return "PC";
}

std::string DeviceInfo::deviceName() {
    char name[256] = {};
    // The spared last byte stays zero, so a cut-off name still ends.
    if (gethostname(name, sizeof(name) - 1) != 0 || !name[0]) return "localhost";
    return name;
}

std::string DeviceInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

int DeviceInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Multiplied as long long: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

int DeviceInfo::processorCount() {
    // The library may report 0 when it can't tell.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace engine
