// Plays frames on the game data the way the game does: each frame sets values through the
// records, the frame ends (the preference store commits), and the frame number is printed
// once it is on disk. Tests kill it at an arbitrary moment and check that every printed frame
// was kept.
//
// Usage: gamedata_writer DATA_DIR [FRAMES]
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "game/core/GDELevelDataData.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/Main.h"
#include "tests/support/TestEngine.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gamedata_writer DATA_DIR [FRAMES]\n");
        return 2;
    }
    // Never outlive the test that started us.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGPIPE, SIG_DFL);
    engine::Debug::SetEchoLevel(engine::LogType::Error);

    using engine::PlayerPrefs;
    engine::Paths::SetDataDirOverride(argv[1]);
    if (!PlayerPrefs::Open(argv[1])) return 1;
    testsupport::RegisterAllTypes();
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    engine::Engine engine(std::move(options));
    engine.GetOrAddSystem<engine::PrefsSystem>(engine::kOrderPrefs);

    game::Main* main = game::Main::Sington();
    const long frames = argc > 2 ? std::atol(argv[2]) : 100000;
    for (long n = 1; n <= frames; ++n) {
        const int value = static_cast<int>(n);
        main->GetUserData()->set_money(value);
        main->GetModeData(3)->set_nowlevel(value);
        main->GetNowLevelData(value)->set_best(static_cast<float>(value));
        engine.RunFrame();
        // The frame's commit ran at its end; a failed one is still pending and retried here.
        if (!PlayerPrefs::Save()) return 1;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    PlayerPrefs::Close();
    return 0;
}
