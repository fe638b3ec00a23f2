/*
 * Makes a folder of its own for each instance and deletes it with everything inside when the
 * instance goes.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
    // The process id separates test programs running at once, the counter the folders within one.
    static std::atomic<int> counter{0};
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        std::string name = "cargotown-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        path_ = base / name;
        std::error_code ec;
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
