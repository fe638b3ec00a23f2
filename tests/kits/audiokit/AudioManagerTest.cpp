/*
 * Drives the audio manager through its static calls and checks the outcome in two places: the
 * variations and playlist player the calls hand back, and the event log of the null backend, which
 * records plays and mutes by clip name. The fixture gives each of its tests a fresh engine and a
 * manager, which has to exist before a sound or playlist can start. Frames are stepped by hand, so
 * following, fades, song changes and mutes show up only after the test has run some. Setups parsed
 * from inline JSON replace the manager's own where a test needs exact voices or songs, and the
 * last test checks that parser alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/EventSounds.h"
#include "kits/audiokit/PersistentAudioSettings.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioEventKind;
using engine::GameObject;
using engine::Vector3;
using kits::audiokit::AudioManager;
using kits::audiokit::AudioSetup;
using kits::audiokit::PersistentAudioSettings;

// The engine is a member, so it exists before SetUp creates objects in it and is torn down after
// each test. The manager is a plain pointer that dangles once a test destroys its game object.
struct AudioKitFixture : ::testing::Test {
    testsupport::TestEngine env;
    AudioManager* manager = nullptr;
    void SetUp() override {
        // A fixed seed makes the random choice of variations the same on each run, so the test
        // that expects to hear both variations of a sound cannot fail by chance.
        engine::Random::InitState(7);
        manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }
    // Dereferences the backend without a check, so it relies on the engine running on the null
    // backend.
    engine::NullAudioBackend& null() { return *engine::AudioSystem::Get()->nullBackend(); }
};

TEST_F(AudioKitFixture, EverySoundAndPlaylistTheGameNamesIsThereAndPlays) {
    // Nothing has played yet, so an error counted here comes from setting up the engine or the
    // manager. The same check at the end covers the playing.
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
    for (const char* name : {"Menu_Click01",
                             "Water_OceanLoop",
                             "TruckSiren",
                             "CarBackSound",
                             "Door_Open",
                             "AirCraftOpenDoor",
                             "TimeOut",
                             "LevelComplete",
                             "level_star1",
                             "level_star2",
                             "level_star3",
                             "CraneModeGetNewCollect",
                             "Buy",
                             "Checkpoint",
                             "BodyConnect",
                             "ForkLiftEnter",
                             "ForkLiftExit",
                             "BusDriverGoodBye",
                             "BodyHit",
                             "Explo",
                             "upgrade",
                             "Paint",
                             "WheelUpdate",
                             "GetReward",
                             "EngineLoop_Car",
                             "EngineLoop_Truck",
                             "WindLoop"}) {
        SCOPED_TRACE(name);
        auto r = AudioManager::PlaySound(name);
        // An assertion rather than an expectation, since the result is dereferenced next. The
        // traced name tells which sound of the list stopped the test.
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->soundPlayed);
        ASSERT_TRUE(r->actingVariation);
        EXPECT_TRUE(r->actingVariation->VarAudio()->isPlaying());
    }
    // The lists are started one after another without a stop between them, so each start must also
    // take over from the list that is still playing.
    for (const char* list :
         {"Cover", "InGame", "InGame_CareerMode", "InGame_SmallCar", "InGame_Truck",
          "InGame_Forklift", "InGame_Plane", "InGame_ConstructionCrane"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(AudioManager::StartPlaylist(list));
        EXPECT_EQ(AudioManager::Playlist()->currentPlaylistName(), list);
        EXPECT_TRUE(AudioManager::Playlist()->isPlaying());
    }
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(AudioKitFixture, ANamed2DSoundIsRecordedWithItsVolume) {
    auto r = AudioManager::PlaySound("Menu_Click01", 0.5f);
    ASSERT_TRUE(r);
    // Last gives null when no such event was recorded, hence the assertion before the fields are
    // read.
    const auto* e = null().Last(AudioEventKind::Play, "Menu_Click01");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->spatial);
    // The volume asked for arrives unscaled under the default setup: 0.5 goes in and 0.5 is
    // recorded.
    EXPECT_FLOAT_EQ(e->volume, 0.5f);
    EXPECT_EQ(e->source, "Menu_Click01");
}

TEST_F(AudioKitFixture, A3DSoundSitsAtItsPointOrFollowsItsTransform) {
    ASSERT_TRUE(AudioManager::PlaySound3DAtVector3("CarBackSound", Vector3(5, 1, -2)));
    const auto* e = null().Last(AudioEventKind::Play, "CarBackSound");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->spatial);
    EXPECT_EQ(e->position, Vector3(5, 1, -2));

    auto* truck = GameObject::Create("Truck");
    truck->transform()->set_position(Vector3(10, 0, 0));
    auto r = AudioManager::PlaySound3DFollowTransform("TruckSiren", truck->transform());
    ASSERT_TRUE(r);
    // The recorded event keeps the position at the moment of the start, so it is checked before
    // the truck moves.
    EXPECT_EQ(null().Last(AudioEventKind::Play, "TruckSiren")->position, Vector3(10, 0, 0));
    truck->transform()->set_position(Vector3(20, 0, 0));
    // Following happens as frames run, so one frame has to pass before the variation can be at x =
    // 20 instead of 10.
    env.Frames(1);
    EXPECT_EQ(r->actingVariation->transform()->position(), Vector3(20, 0, 0));
}

TEST_F(AudioKitFixture, UnknownNamesPlayNothingAndGiveNoResult) {
    EXPECT_FALSE(AudioManager::PlaySound("NoSuchSound"));
    // An empty name is treated like an unknown one: no result and no play.
    EXPECT_FALSE(AudioManager::PlaySound(""));
    EXPECT_FALSE(AudioManager::StartPlaylist("NoSuchList"));
    EXPECT_TRUE(env.log().Contains("no playlist named 'NoSuchList'"));
    // Without a clip name the count covers plays of every clip, so this shows that none of the
    // three calls above started something else instead.
    EXPECT_EQ(null().Count(AudioEventKind::Play), 0);
    GameObject* go = manager->gameObject();
    // Destroyed at once and not at the end of the frame, so the static calls below already run
    // without a manager. They must answer with an empty result or null, even for "Buy", which
    // exists in the normal setup.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_FALSE(AudioManager::PlaySound("Buy"));
    EXPECT_EQ(AudioManager::Playlist(), nullptr);
}

TEST_F(AudioKitFixture, VariationsArePickedAtRandomAndBusyVoicesGiveWay) {
    std::set<std::string> heard;
    // Twelve draws from two variations, gathered in a set, so the order and the number of repeats
    // do not matter. Only a variation that is never picked, or an unexpected clip, changes the
    // result.
    for (int i = 0; i < 12; ++i) {
        auto r = AudioManager::PlaySound("BodyHit");
        ASSERT_TRUE(r);
        heard.insert(r->actingVariation->VarAudio()->clip()->name());
        // Stopping the sound frees its voice before the next draw, so a busy voice does not
        // influence which variation is picked.
        AudioManager::StopAllOfSound("BodyHit");
    }
    EXPECT_EQ(heard, (std::set<std::string>{"BodyHit_1", "BodyHit_2"}));

    // A group with a single voice and a single variation leaves the second play no free voice,
    // which forces it to take the one already in use.
    AudioSetup one;
    AudioSetup::Parse(
        R"({"groups":[{"name":"Horn","voices":1,"variations":[{"clip":"Sounds/TruckSiren"}]}]})",
        one, "test");
    manager->UseSetup(one);
    auto first = AudioManager::PlaySound("Horn");
    // The frame moves the first play away from time 0. Without it the time check below would pass
    // even if the second play had not restarted the clip.
    env.Frames(1);
    auto second = AudioManager::PlaySound("Horn");
    ASSERT_TRUE(first && second);
    // Both results point to the same variation object: the voice is reused and not added to.
    EXPECT_EQ(first->actingVariation.get(), second->actingVariation.get());
    EXPECT_NEAR(second->actingVariation->VarAudio()->time(), 0.0f, 1e-6f);
}

TEST_F(AudioKitFixture, StopAndFadeOutActOnEveryInstanceOfAName) {
    auto a = AudioManager::PlaySound("Water_OceanLoop");
    // A second instance of the same name, so that a stop which reaches just the latest one leaves
    // the sound playing and fails.
    auto b = AudioManager::PlaySound("Water_OceanLoop");
    auto other = AudioManager::PlaySound("WindLoop");
    ASSERT_TRUE(a && b && other);
    AudioManager::StopAllOfSound("Water_OceanLoop");
    EXPECT_FALSE(AudioManager::IsSoundPlaying("Water_OceanLoop"));
    EXPECT_TRUE(AudioManager::IsSoundPlaying("WindLoop"));

    auto loop = AudioManager::PlaySound("EngineLoop_Car");
    AudioManager::FadeOutAllOfSound("EngineLoop_Car", 0.5f);
    // At 60 frames a second, 15 frames are 0.25 s, half of the 0.5 s fade, so the volume is near
    // 0.5. The 20 frames after that bring the total to about 0.58 s, past the end of the fade,
    // where the source must have stopped.
    env.Frames(15);
    // The source is read again after the fade has ended, so it has to outlive its own stop.
    auto* src = loop->actingVariation->VarAudio();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->volume(), 0.5f, 0.05f);
    env.Frames(20);
    EXPECT_FALSE(src->isPlaying());

    AudioManager::StartPlaylist("Cover");
    // "WindLoop" still plays from the start of the test, so this one call has to end both a sound
    // and the playlist.
    AudioManager::StopEverything();
    EXPECT_FALSE(AudioManager::IsSoundPlaying("WindLoop"));
    EXPECT_FALSE(AudioManager::Playlist()->isPlaying());
}

TEST_F(AudioKitFixture, APlaylistStartIsRecordedAndThePlayerFollowsPauseResumeStop) {
    ASSERT_TRUE(AudioManager::StartPlaylist("Cover"));
    // The backend logs the song's clip, "Music_Cover", and not the playlist's name, "Cover".
    const auto* e = null().Last(AudioEventKind::Play, "Music_Cover");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->source, "PlaylistController");
    EXPECT_FALSE(e->spatial);
    auto* p = AudioManager::Playlist();
    AudioManager::PauseAllPlaylists();
    EXPECT_FALSE(p->isPlaying());
    AudioManager::ResumeAllPlaylists();
    EXPECT_TRUE(p->isPlaying());
    AudioManager::StopAllPlaylists();
    EXPECT_FALSE(p->isPlaying());
    // A stop keeps the current playlist's name, which is what lets the resume below start it
    // again.
    EXPECT_EQ(p->currentPlaylistName(), "Cover");
    AudioManager::ResumeAllPlaylists();  // a stopped player starts its playlist again
    EXPECT_TRUE(p->isPlaying());
    // The pointer taken earlier is used on purpose: a new playlist runs on the same player and
    // does not create another.
    ASSERT_TRUE(AudioManager::StartPlaylist("InGame_Truck"));
    EXPECT_EQ(p->currentPlaylistName(), "InGame_Truck");
    EXPECT_EQ(p->currentSongName(), "Music_InGame_Truck");
}

TEST_F(AudioKitFixture, APlaylistPlaysItsSongsInOrderAndStartsOver) {
    AudioSetup s;
    AudioSetup::Parse(R"({"playlists":[{"name":"Short","songs":[
        {"clip":"Sounds/Menu_Click01"},{"clip":"Sounds/Checkpoint"}]}]})",
                      s, "test");
    manager->UseSetup(s);
    auto* p = AudioManager::Playlist();
    ASSERT_TRUE(AudioManager::StartPlaylist("Short"));
    // A song goes by its clip's name without the folder, so "Sounds/Menu_Click01" is reported as
    // "Menu_Click01".
    EXPECT_EQ(p->currentSongName(), "Menu_Click01");
    ASSERT_TRUE(env.RunUntil([&] { return p->currentSongName() == "Checkpoint"; }, 60));
    // Coming back to the first song shows the wrap at the end of the list. The limits keep a
    // playlist that never moves on from hanging the test.
    ASSERT_TRUE(env.RunUntil([&] { return p->currentSongName() == "Menu_Click01"; }, 120));
    // Jumps straight to a song of the playlist in use. A name the list does not hold gives false.
    EXPECT_TRUE(AudioManager::TriggerPlaylistClip("Checkpoint"));
    EXPECT_EQ(p->currentSongName(), "Checkpoint");
    EXPECT_FALSE(AudioManager::TriggerPlaylistClip("Nope"));
}

TEST_F(AudioKitFixture, VolumesArePersistedAndAZeroVolumeMutesWhatPlays) {
    // Before a volume is saved there is no value at all, which keeps "never set" apart from a
    // stored 0.
    EXPECT_FALSE(PersistentAudioSettings::MixerVolume().has_value());
    EXPECT_FALSE(PersistentAudioSettings::MusicVolume().has_value());
    ASSERT_TRUE(AudioManager::PlaySound("WindLoop"));
    AudioManager::StartPlaylist("InGame");
    PersistentAudioSettings::set_MixerVolume(0.0f);
    PersistentAudioSettings::set_MusicVolume(0.0f);
    env.Frames(2);  // the first block ramps down
    EXPECT_EQ(manager->masterVolume(), 0.0f);
    // One mute event for each playing clip although two frames have run, so it is logged at the
    // change to zero and not on every silent frame.
    EXPECT_EQ(null().Count(AudioEventKind::Mute, "WindLoop"), 1);
    EXPECT_EQ(null().Count(AudioEventKind::Mute, "Music_InGame"), 1);
    EXPECT_EQ(null().lastPeakLeft(), 0.0f);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(PersistentAudioSettings::kMixerVolumeKey, -1), 0.0f);
    ASSERT_TRUE(PersistentAudioSettings::MusicVolume().has_value());
    EXPECT_EQ(*PersistentAudioSettings::MusicVolume(), 0.0f);

    // The next scene's manager starts with the stored volumes.
    engine::Object::DestroyImmediate(manager->gameObject());
    // The old manager pointer is dead from here on, so the new one is kept separately.
    auto* next = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    EXPECT_EQ(next->masterVolume(), 0.0f);
    EXPECT_EQ(next->playlistMasterVolume(), 0.0f);
    PersistentAudioSettings::set_MixerVolume(1.0f);
    // No frame runs in between: the setter has to reach the living manager directly as well as the
    // store.
    EXPECT_EQ(next->masterVolume(), 1.0f);
}

TEST_F(AudioKitFixture, TheEventSoundComponentAnswersShowAndHideWhenSwitchedOn) {
    auto* panel = GameObject::Create("Panel");
    auto* ev = panel->AddComponent<kits::audiokit::EventSounds>();
    ev->useUIShowSound = true;
    ev->uiShowSound.soundType = "Menu_Click01";
    ev->uiHideSound.soundType = "Buy";  // switched off
    // The component is reached by message name alone, so these strings must match its handlers
    // exactly.
    panel->SendMessage("VESKUIShow");
    panel->SendMessage("VESKUIHide");
    EXPECT_EQ(null().Count(AudioEventKind::Play, "Menu_Click01"), 1);
    EXPECT_EQ(null().Count(AudioEventKind::Play, "Buy"), 0);
    // The switch is looked at when the message arrives: the hide sound that stayed silent above
    // now plays with no other change.
    ev->useUIHideSound = true;
    panel->SendMessage("VESKUIHide");
    EXPECT_EQ(null().Count(AudioEventKind::Play, "Buy"), 1);
}

// Needs no manager, but the engine must be up, since the skipped entries are reported through its
// log.
TEST(AudioSetup, SkipsEntriesThatDoNotFitAndKeepsTheRest) {
    testsupport::TestEngine env;
    AudioSetup s;
    // Parsing succeeds as long as the document itself is usable, even though several of its
    // entries are dropped.
    ASSERT_TRUE(AudioSetup::Parse(R"({
        "groups": [
            {"name": "Good", "volume": 5, "voices": 0, "variations": [{"clip": "Sounds/Buy"}]},
            {"variations": [{"clip": "Sounds/Buy"}]},
            {"name": "Empty", "variations": []},
            {"name": "Good", "variations": [{"clip": "Sounds/Paint"}]},
            {"name": "HalfGood", "variations": [{"volume": 1}, {"clip": "Sounds/Paint"}]}
        ],
        "playlists": [{"name": "P", "songs": [{"clip": "Sounds/Music_Cover"}]}, {"songs": []}]
    })",
                                  s, "setup"));
    // Of the five groups, the nameless one, the one without variations and the second "Good" go,
    // which leaves "Good" and "HalfGood".
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].volume, 1.0f);  // clamped
    // Zero voices would leave the group unable to play, so the count is raised to 1.
    EXPECT_EQ(s.groups[0].voices, 1);
    // "Sounds/Buy" and not "Sounds/Paint" shows that the first of two groups with the same name
    // wins.
    EXPECT_EQ(s.groups[0].variations[0].clip, "Sounds/Buy");
    // A variation without a clip costs the group only that variation, so one of the two remains.
    EXPECT_EQ(s.groups[1].variations.size(), 1u);
    EXPECT_EQ(s.playlists.size(), 1u);
    for (const char* msg :
         {"a sound group without a name is skipped",
          "sound group 'Empty' has no variations and is skipped",
          "sound group 'Good' is listed twice; the first is kept",
          "a variation of 'HalfGood' has no clip", "a playlist without a name is skipped"})
        EXPECT_TRUE(env.log().Contains(msg)) << msg;
    AudioSetup none;
    // Valid JSON that is not an object is refused as a whole, just like the text below that is not
    // JSON.
    EXPECT_FALSE(AudioSetup::Parse("[1, 2]", none, "setup"));
    EXPECT_FALSE(AudioSetup::Parse("{nope", none, "setup"));
}

}  // namespace
