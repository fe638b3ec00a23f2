/*
 * Checks a link, then hands it to the installed handler or, when there is none, to xdg-open in a
 * child process. The check comes first in both cases, so a handler sees only links that passed.
 * The handler is one slot for the whole process, which RecordingUrlOpener fills when built and
 * empties when destroyed.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Debug.h"

extern char** environ;

namespace engine {

namespace {

constexpr size_t kMaxUrl = 4096;

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler h;
    return h;
}

// True means that xdg-open was started, not that the link was opened; its exit status is collected
// but not looked at.
bool SpawnXdgOpen(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Gives the child an empty standard input, so it cannot read from the game's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    // Reap it in the background; the game does not wait on the browser.
    std::thread([pid] {
        int status = 0;
        // Without this wait the finished child would stay a zombie until the game ends.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

std::string UrlOpener::Check(std::string_view url) {
    if (url.empty()) return "empty link";
    if (url.size() > kMaxUrl) return "link too long";
    // The unsigned type matters: as negative chars, UTF-8 bytes would fall below 0x21 and be
    // refused.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return "link holds spaces or control characters";
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "link has no scheme";
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.substr(0, 2) != "//") return "web link has no host";
        return "";
    }
    if (scheme == "mailto" || scheme == "market")
        return rest.empty() ? "link is empty after its scheme" : "";
    return "scheme '" + scheme + "' is not allowed";
}

bool UrlOpener::Open(std::string_view url) {
    const std::string why = Check(url);
    if (!why.empty()) {
        Debug::LogWarning("OpenURL refused: " + why);
        return false;
    }
    const std::string u(url);
    if (const Handler& h = CurrentHandler()) return h(u);
    if (!SpawnXdgOpen(u)) {
        Debug::LogWarning("OpenURL: xdg-open could not be started");
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

RecordingUrlOpener::RecordingUrlOpener() {
    // The handler holds a pointer to this object, so the object must not be copied and must clear
    // the handler before it goes.
    UrlOpener::SetHandler([this](const std::string& url) {
        opened_.push_back(url);
        return true;
    });
}

RecordingUrlOpener::~RecordingUrlOpener() {
    UrlOpener::SetHandler(nullptr);
}

}  // namespace engine
