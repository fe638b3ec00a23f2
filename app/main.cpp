// cargotown: the game's program. Headless for now: boots the engine, runs frames of an empty
// scene and reports what it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "kits/KitTypes.h"

namespace {

void PrintHelp() {
    std::puts(
        "Usage: cargotown [options]\n"
        "\n"
        "  --headless         run without a window\n"
        "  --frames N         stop after N frames\n"
        "  --seconds T        stop after T seconds of game time\n"
        "  --data-dir DIR     keep preferences, downloads and screenshots under DIR\n"
        "  --seed N           seed the random numbers (runs are repeatable)\n"
        "  --help             show this text");
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    double seconds = -1;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "cargotown: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        double n = 0;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--headless") {
        } else if (a == "--frames") {
            if (!ParseNumber(value("--frames"), n) || n < 0) {
                std::fprintf(stderr, "cargotown: --frames needs a whole number of frames\n");
                return 2;
            }
            frames = static_cast<long>(n);
        } else if (a == "--seconds") {
            if (!ParseNumber(value("--seconds"), n) || n < 0) {
                std::fprintf(stderr, "cargotown: --seconds needs a number of seconds\n");
                return 2;
            }
            seconds = n;
        } else if (a == "--data-dir") {
            dataDir = value("--data-dir");
        } else if (a == "--seed") {
            if (!ParseNumber(value("--seed"), n)) {
                std::fprintf(stderr, "cargotown: --seed needs a number\n");
                return 2;
            }
            engine::Random::InitState(static_cast<int>(n));
        } else {
            std::fprintf(stderr, "cargotown: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (frames < 0 && seconds < 0) frames = 600;

    engine::RegisterEngineTypes();
    kits::RegisterKitTypes();
    game::RegisterGameTypes();
    if (!dataDir.empty()) engine::Paths::SetDataDirOverride(dataDir);
    if (!engine::PlayerPrefs::Open(engine::Paths::DataDir())) {
        std::fprintf(stderr, "cargotown: %s\n", engine::PlayerPrefs::LastError().c_str());
        return 1;
    }

    int ran = 0;
    {
        engine::Engine eng;
        eng.GetOrAddSystem<engine::PrefsSystem>(engine::kOrderPrefs);
        while (!eng.quitRequested()) {
            if (frames >= 0 && ran >= frames) break;
            if (seconds >= 0 && engine::Time::timeAsDouble() >= seconds) break;
            eng.RunFrame();
            ++ran;
        }
        eng.SendApplicationQuit();
        std::printf("cargotown: %d frames, %.2f s of game time, scene '%s'\n", ran,
                    engine::Time::timeAsDouble(),
                    eng.activeScene() ? eng.activeScene()->name().c_str() : "");
    }
    engine::PlayerPrefs::Close();
    return 0;
}
