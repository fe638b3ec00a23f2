/*
 * Drives audio sources through a test engine and checks the outcome from two sides: the source's
 * own state, and the event records and output peaks kept by the null backend. Playback moves
 * forward only as the tests run frames, each worth 1/60 s, so peaks and times describe the frames
 * run so far. The fixture builds its sources with play on awake turned off, which leaves the start
 * of playback to the test. Clips have a constant level of 0.5, so an expected peak can be worked
 * out from the volumes alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioEventKind;
using engine::AudioSource;
using engine::GameObject;
using engine::Vector3;

struct AudioFixture : ::testing::Test {
    testsupport::TestEngine env;
    // Looks the backend up again on each call and dereferences it at once, so it may be used only
    // while the null backend is the one in use.
    engine::NullAudioBackend& null() { return *engine::AudioSystem::Get()->nullBackend(); }
    // A tone-less clip of constant level: loud enough to see in the peaks.
    AudioClip* Clip(const char* name, float seconds, int rate = 22050) {
        // The fraction of a frame is cut off: 0.5 s at 22050 Hz gives 11025 frames. With one
        // channel the frame count is also the sample count.
        int frames = static_cast<int>(seconds * rate);
        return AudioClip::Create(name, frames, 1, rate, std::vector<float>(frames, 0.5f));
    }
    AudioSource* Source(const char* objectName, AudioClip* clip) {
        auto* go = GameObject::Create(objectName);
        auto* s = go->AddComponent<AudioSource>();
        // Without this the source could start by itself, and tests that count Play records would
        // see extra ones.
        s->set_playOnAwake(false);
        s->set_clip(clip);
        return s;
    }
};

TEST_F(AudioFixture, TheNullBackendRecordsA2DSoundByClipAndSource) {
    auto* s = Source("Menu", Clip("Menu_Click01", 0.2f));
    s->set_volume(0.7f);
    s->Play();
    const auto* e = null().Last(AudioEventKind::Play, "Menu_Click01");
    // The record is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->source, "Menu");
    EXPECT_FALSE(e->spatial);
    EXPECT_FLOAT_EQ(e->volume, 0.7f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioFixture, TheNullBackendRecordsA3DSoundAtItsPoint) {
    auto* s = Source("Horn", Clip("TruckSiren", 0.2f));
    s->transform()->set_position(Vector3(3, 0, 7));
    // Only the blend differs in kind from the 2D test, and it is what makes the record spatial;
    // the position comes from the object's transform.
    s->set_spatialBlend(1.0f);
    s->Play();
    const auto* e = null().Last(AudioEventKind::Play, "TruckSiren");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->spatial);
    EXPECT_EQ(e->position, Vector3(3, 0, 7));
}

TEST_F(AudioFixture, MutingIsRecordedAndSilencesTheSource) {
    auto* s = Source("Engine", Clip("EngineLoop", 1.0f));
    s->set_loop(true);
    s->Play();
    env.Frames(2);
    // The clip level is 0.5 at full volume, so 0.4 leaves a margin while still proving that the
    // loop is heard.
    EXPECT_GT(null().lastPeakLeft(), 0.4f);
    s->set_mute(true);
    s->set_mute(true);  // no change, no second record
    // Gain changes are ramped across a mixed block, so a second frame is run to get past the fade
    // before exact silence is expected.
    env.Frames(2);
    EXPECT_EQ(null().Count(AudioEventKind::Mute, "EngineLoop"), 1);
    EXPECT_EQ(null().lastPeakLeft(), 0.0f);
    // Muting takes away the sound, not the playback: the source still counts as playing.
    EXPECT_TRUE(s->isPlaying());
    s->set_mute(false);
    EXPECT_EQ(null().Count(AudioEventKind::Unmute, "EngineLoop"), 1);
}

TEST_F(AudioFixture, AClipPlaysToItsEndOnRealTimeAndTimeAdvances) {
    auto* s = Source("Door", Clip("Door_Open", 0.5f));
    s->Play();
    env.Frames(15);  // 0.25 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    engine::Time::set_timeScale(0.0f);  // sound does not stop with game time
    // 15 + 20 frames make about 0.58 s of real time, past the 0.5 s clip, although game time
    // stands still. At the end the position returns to 0.
    env.Frames(20);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioFixture, ALoopingClipKeepsPlayingAndPauseHoldsItsPlace) {
    auto* s = Source("Wind", Clip("WindLoop", 0.1f));
    s->set_loop(true);
    s->Play();
    // 30 frames are 0.5 s, about five passes of the 0.1 s clip, so without looping it would have
    // ended long before.
    env.Frames(30);
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    const float t = s->time();
    env.Frames(5);
    // Exact equality is right here, because a paused source must not advance at all.
    EXPECT_EQ(s->time(), t);
    s->UnPause();
    env.Frames(1);
    EXPECT_TRUE(s->isPlaying());
    // With no clip name given, the count covers the Pause records of all clips.
    EXPECT_EQ(null().Count(AudioEventKind::Pause), 1);
}

TEST_F(AudioFixture, ADisabledSourceDoesNotPlayAndSaysSo) {
    auto* s = Source("Off", Clip("BodyHit", 0.2f));
    s->set_enabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(env.log().Contains("Can not play a disabled audio source"));
    // A refused Play leaves no record in the backend, only the log message.
    EXPECT_EQ(null().Count(AudioEventKind::Play), 0);
}

TEST_F(AudioFixture, DisablingAPlayingSourceStopsIt) {
    auto* s = Source("Off", Clip("Explo", 1.0f));
    s->Play();
    // The object is switched off rather than the component, and that has to stop the sound as
    // well.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    env.Frames(1);
    EXPECT_EQ(null().lastPeakLeft(), 0.0f);
}

TEST_F(AudioFixture, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
    auto* go = GameObject::Create("Ambient");
    // The object is inactive while the source is added and given its clip, so the first enabling
    // happens with a clip in place. Play on awake is not set here: the test relies on it being on
    // by default.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->set_clip(Clip("Water_OceanLoop", 0.5f));
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioFixture, OneShotsPlayOverTheClipAndStopWithTheSource) {
    auto* s = Source("Buttons", Clip("Loop", 1.0f));
    s->set_loop(true);
    s->Play();
    s->PlayOneShot(Clip("Buy", 1.0f), 0.5f);
    const auto* e = null().Last(AudioEventKind::PlayOneShot, "Buy");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->volume, 0.5f);
    env.Frames(1);
    // The loop gives 0.5 and the one-shot 0.5 * 0.5 = 0.25, which add up to 0.75. The silence
    // after Stop shows that it ends both.
    EXPECT_NEAR(null().lastPeakLeft(), 0.75f, 1e-3f);
    s->Stop();
    env.Frames(1);
    EXPECT_EQ(null().lastPeakLeft(), 0.0f);
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(env.log().Contains("PlayOneShot was called with a null AudioClip."));
}

TEST_F(AudioFixture, PlayDelayedStartsAfterTheDelay) {
    auto* s = Source("Later", Clip("TimeOut", 1.0f));
    s->PlayDelayed(0.5f);
    // A source waiting out its delay already counts as playing, although the backend has no Play
    // record yet.
    EXPECT_TRUE(s->isPlaying());
    env.Frames(20);
    EXPECT_EQ(null().Count(AudioEventKind::Play, "TimeOut"), 0);
    // The first 20 frames reach 0.33 s, short of the 0.5 s delay; these 15 bring the total to 0.58
    // s.
    env.Frames(15);
    EXPECT_EQ(null().Count(AudioEventKind::Play, "TimeOut"), 1);
}

TEST_F(AudioFixture, ThreeDSoundIsPannedTowardTheListenersRight) {
    auto* ear = GameObject::Create("Camera");
    ear->AddComponent<engine::AudioListener>();
    ear->transform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));  // facing -z: right is -x
    auto* s = Source("Car", Clip("CarBackSound", 1.0f));
    s->set_spatialBlend(1.0f);
    s->transform()->set_position(Vector3(-3, 0, 0));
    s->Play();
    env.Frames(1);
    // At x = -3 the source lies exactly on the turned listener's right, so the left side gets
    // nothing at all.
    EXPECT_EQ(null().lastPeakLeft(), 0.0f);
    EXPECT_GT(null().lastPeakRight(), 0.1f);
    engine::AudioListener::set_volume(0.0f);
    // The listener volume is set class-wide and scales the whole output; the second frame lets the
    // gain ramp finish.
    env.Frames(2);
    EXPECT_EQ(null().lastPeakRight(), 0.0f);
}

TEST_F(AudioFixture, SettingTimeSeeksWithinTheClip) {
    auto* s = Source("Music", Clip("Song", 2.0f));
    s->Play();
    s->set_time(1.5f);
    env.Frames(1);
    EXPECT_NEAR(s->time(), 1.5f + 1.0f / 60.0f, 0.01f);
    // A time past the end is clamped to the clip length of 2 s.
    s->set_time(99.0f);
    EXPECT_FLOAT_EQ(s->time(), 2.0f);
}

}  // namespace
