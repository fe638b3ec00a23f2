// Writes one frame after another into the preference store of the data folder given, the
// way the game does, and prints each frame number once its commit has returned. Tests kill
// it at an arbitrary moment and check that every printed frame is on disk.
//
// Usage: prefs_writer DATA_DIR [FRAMES]
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_writer DATA_DIR [FRAMES]\n");
        return 2;
    }
    // Never outlive the test that started us, and stop with it if it stops reading.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_DFL);

    using engine::PlayerPrefs;
    if (!PlayerPrefs::Open(argv[1])) return 1;  // the reason is already on stderr
    long frames = argc > 2 ? std::atol(argv[2]) : 100000;
    for (long n = 1; n <= frames; ++n) {
        std::string number = std::to_string(n);
        PlayerPrefs::SetInt("frame", static_cast<int>(n));
        PlayerPrefs::SetString("k" + number, "value " + number);
        PlayerPrefs::SetFloat("time", static_cast<float>(n) * 0.02f);
        if (!PlayerPrefs::CommitFrame()) return 1;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    PlayerPrefs::Close();
    return 0;
}
