#pragma once
// The headless engine every test runs on: null backends, a fixed frame time, a temporary data
// folder with its own preference store, every class registered, and the log recorded.
//
//     testsupport::TestEngine env;
//     auto* go = engine::GameObject::Create("Car");
//     env.Frames(3);
//     EXPECT_TRUE(env.log().Contains("..."));
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"

namespace testsupport {

struct TestEngineOptions {
    double frameSeconds = 1.0 / 60.0;
    // Open the preference store in the temporary data folder.
    bool preferences = true;
    // Echo the log to standard error (off keeps test output short; failures dump the log).
    bool echoLog = false;
    // Where the data folder lives; empty makes a temporary one.
    std::filesystem::path dataDir;
};

class TestEngine {
public:
    explicit TestEngine(TestEngineOptions options = {});
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::FixedStepClock& clock() { return *clock_; }
    LogRecorder& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Frames(int n) { engine_->RunFrames(n); }
    // Runs frames until `seconds` of scaled game time have passed (at most maxFrames).
    void RunSeconds(double seconds, int maxFrames = 100000);
    // Runs frames until `seconds` of real time have passed, whatever the time scale.
    void RunRealSeconds(double seconds);
    // Runs frames until the condition holds; false when it did not within maxFrames.
    template <class F>
    bool RunUntil(F condition, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine_->RunFrame();
        }
        return condition();
    }

    // Ends the engine as a quitting program does (quit callbacks, preferences saved).
    void Shutdown();

private:
    LogRecorder log_;
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path dataDir_;
    engine::FixedStepClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    bool prefs_ = false;
    bool echo_ = true;
};

// Registers every class of the engine, the kits and the game once per process.
void RegisterAllTypes();

}  // namespace testsupport
