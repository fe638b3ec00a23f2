/*
 * Builds a headless engine for a test and takes it down again. The constructor sets the
 * process-wide switches and the data folder before it creates the engine, then adds input and, if
 * asked, preferences. Shutdown may be called by the test or left to the destructor, which also
 * puts back the path override and log echo.
 */
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include "engine/assets/SceneFile.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "game/GameTypes.h"
#include "kits/KitTypes.h"

namespace testsupport {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    kits::RegisterKitTypes();
    game::RegisterGameTypes();
}

TestEngine::TestEngine(TestEngineOptions options) {
    // Kept so that the destructor can restore the caller's setting.
    echo_ = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(options.echoLog);
    RegisterAllTypes();
    // In tests an unknown field or a value that does not fit fails the load.
    engine::SceneFile::set_strict(true);
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    // Has to come before the engine and the preference store are created, so that both see the
    // test's folder.
    engine::Paths::SetDataDirOverride(dataDir_);
    engine::EngineOptions eo;
    auto clock = std::make_unique<engine::FixedStepClock>(options.frameSeconds, 1798761600000LL);
    // The engine options take ownership of the clock; clock_ is a borrowed pointer for reading and
    // steering it.
    clock_ = clock.get();
    eo.clock = std::move(clock);
    eo.headless = true;
    engine_ = std::make_unique<engine::Engine>(std::move(eo));
    engine_->GetOrAddSystem<engine::InputSystem>(engine::kOrderInput);
    if (options.preferences) {
        prefs_ = engine::PlayerPrefs::Open(dataDir_);
        if (!prefs_) ADD_FAILURE() << "preferences: " << engine::PlayerPrefs::LastError();
        engine_->GetOrAddSystem<engine::PrefsSystem>(engine::kOrderPrefs);
    }
}

void TestEngine::Shutdown() {
    // A second call, such as the destructor's after an explicit Shutdown, does nothing.
    if (!engine_) return;
    engine_->SendApplicationQuit();
    engine_.reset();
    // The store closes last, so quit callbacks and the engine's teardown still find it open.
    if (prefs_) engine::PlayerPrefs::Close();
    prefs_ = false;
}

TestEngine::~TestEngine() {
    Shutdown();
    engine::Paths::ClearOverride();
    if (::testing::Test::HasFailure() && !log_.entries().empty())
        std::fprintf(stderr, "---- engine log ----\n%s--------------------\n", log_.Dump().c_str());
    engine::Debug::SetEchoToStderr(echo_);
}

void TestEngine::RunSeconds(double seconds, int maxFrames) {
    const double end = engine::Time::timeAsDouble() + seconds;
    // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1.0, which
    // would otherwise cost a 61st frame. The frame limit ends the loop when scaled time stands
    // still.
    for (int i = 0; i < maxFrames && engine::Time::timeAsDouble() + 1e-9 < end; ++i) engine_->RunFrame();
}

void TestEngine::RunRealSeconds(double seconds) {
    // Measured on the clock itself, which the time scale does not touch.
    const double end = clock_->Now() + seconds;
    while (clock_->Now() + 1e-9 < end) engine_->RunFrame();
}

}  // namespace testsupport
