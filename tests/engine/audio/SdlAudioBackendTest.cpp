/*
 * Runs the SDL backend with its real device thread, using SDL's dummy driver so that no sound
 * hardware is needed. The driver is picked through an environment variable, which has to be set
 * before the backend opens. The device thread mixes in real time while the test thread sleeps and
 * polls, and the test thread reaches the mixer only under an AudioLock. A driver that does not
 * exist shows the fall back to the null backend.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(SdlAudioBackend, OpensWithTheDummyDriverAndMixesOnItsThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioBackend backend;
    ASSERT_TRUE(backend.Open()) << backend.lastError();
    EXPECT_STREQ(backend.driver(), "dummy");
    engine::ClipSamples clip{std::make_shared<const std::vector<float>>(48000, 0.5f), 1, 48000};
    // Declared outside the block so that the id outlives the lock, which must be released before
    // the wait or the device thread could not mix.
    uint32_t voice;
    {
        engine::AudioLock lock(backend);
        voice = backend.mixer().Start(clip, 0, {});
    }
    // The dummy device pulls in real time; wait (bounded) until it has mixed something.
    double position = 0;
    // 500 rounds of 10 ms bound the wait to about 5 s. The lock is taken after the sleep and let
    // go at the end of each round.
    for (int i = 0; i < 500 && position <= 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::AudioLock lock(backend);
        position = backend.mixer().Position(voice);
    }
    EXPECT_GT(backend.framesMixed(), 0u);
    EXPECT_GT(position, 0.0);
    backend.Close();
    EXPECT_FALSE(backend.isOpen());
}

TEST(SdlAudioBackend, TheSoundSystemFallsBackToSilenceWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::TestEngine env;
    auto* sys = engine::AudioSystem::Get();
    // A failed switch returns false but still leaves the sound system with a working null backend.
    EXPECT_FALSE(sys->UseBackend(std::make_unique<engine::SdlAudioBackend>()));
    EXPECT_NE(sys->nullBackend(), nullptr);
    EXPECT_TRUE(env.log().Contains("Audio: no sound device"));
    // The environment belongs to the whole process, so the value would carry over into later
    // tests.
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioBackend, ASourcePlaysThroughTheDeviceToItsEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TestEngine env;
    auto* sys = engine::AudioSystem::Get();
    ASSERT_TRUE(sys->UseBackend(std::make_unique<engine::SdlAudioBackend>()));
    auto* go = engine::GameObject::Create("Beeper");
    auto* s = go->AddComponent<engine::AudioSource>();
    s->set_playOnAwake(false);
    // 2400 frames at 48000 Hz last 50 ms, far less than the 5 s the loop below may wait.
    s->set_clip(engine::AudioClip::Create("Beep", 2400, 1, 48000, std::vector<float>(2400, 0.25f)));
    s->Play();
    ASSERT_TRUE(s->isPlaying());
    // The device's thread plays it while the game's frames go on; wait (bounded) for the end.
    for (int i = 0; i < 500 && s->isPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        env.Frames(1);
    }
    EXPECT_FALSE(s->isPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
