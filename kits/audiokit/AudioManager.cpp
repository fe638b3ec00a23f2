/*
 * Plays named sounds and passes playlist calls to one controller. The static methods find the live
 * manager and do nothing, or return an empty result, when there is none. A play request goes to
 * Play, which builds the sound's group of voices on first use, picks a voice and starts it. Groups
 * come from setup_, which Awake reads from a text asset and UseSetup can replace; replacing it
 * drops the groups built from the old one.
 */
#include "kits/audiokit/AudioManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "kits/audiokit/PersistentAudioSettings.h"

namespace kits::audiokit {

namespace {
// The one reference behind Instance(): Awake sets it and OnDestroy clears it.
engine::Ref<AudioManager>& Live() {
    static engine::Ref<AudioManager> live;
    return live;
}
}  // namespace

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& t) {
    // Awake reads this path once, so a value set later has no effect on the set-up.
    t.Field("setupPath", &AudioManager::setupPath);
}

AudioManager* AudioManager::Instance() {
    return Live().get();
}

void AudioManager::Awake() {
    if (AudioManager* other = Live().get(); other && other != this)
        engine::Debug::LogWarning("Audio: a second audio manager takes over from the first", this);
    // The newest manager wins; the earlier one stays in place but the static methods no longer
    // reach it.
    Live() = this;
    if (!setupPath.empty()) {
        if (auto* text = engine::Resources::Load<engine::TextAsset>(setupPath)) {
            AudioSetup s;
            // Parsed into a local first, so a text that fails to parse leaves setup_ as it was.
            if (AudioSetup::Parse(text->text(), s, setupPath)) setup_ = std::move(s);
        } else {
            engine::Debug::LogError("Audio: no sound set-up at '" + setupPath + "'", this);
        }
    }
    auto* player = engine::GameObject::Create("PlaylistController");
    player->transform()->SetParent(transform(), false);
    playlist_ = player->AddComponent<PlaylistController>();
    // Full volume when the player has no stored setting.
    masterVolume_ = PersistentAudioSettings::MixerVolume().value_or(1.0f);
    playlistMasterVolume_ = PersistentAudioSettings::MusicVolume().value_or(1.0f);
}

void AudioManager::OnDestroy() {
    // A manager that was taken over must not clear the reference to its successor when it is
    // destroyed.
    if (Live().get() == this) Live() = nullptr;
}

void AudioManager::set_masterVolume(float v) {
    masterVolume_ = std::clamp(v, 0.0f, 1.0f);
}
void AudioManager::set_playlistMasterVolume(float v) {
    playlistMasterVolume_ = std::clamp(v, 0.0f, 1.0f);
    // The controller is told at once, so a change is passed on without restarting the playlist.
    if (playlist_) playlist_->ApplyVolume(playlistMasterVolume_);
}

void AudioManager::DropGroups() {
    for (auto& g : groups_)
        if (g.root) engine::Object::Destroy(g.root.get());
    groups_.clear();
}

void AudioManager::UseSetup(AudioSetup setup) {
    // The playlist stops and the old groups go while the old set-up is still in place; groups for
    // the new one are built when their sounds are next played.
    if (playlist_) playlist_->StopPlaylist();
    DropGroups();
    setup_ = std::move(setup);
}

// Returns null for a name the set-up doesn't have. The pointer is into groups_, so it must not be
// kept: adding a group or dropping them can leave it dangling.
AudioManager::Group* AudioManager::FindOrMakeGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.name == name && g.root) return &g;
    const SoundGroupSetup* s = setup_.FindGroup(name);
    if (!s) return nullptr;
    Group g;
    g.name = s->name;
    auto* root = engine::GameObject::Create(s->name);
    root->transform()->SetParent(transform(), false);
    g.root = root;
    for (const auto& var : s->variations) {
        engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(var.clip);
        if (!clip) {
            engine::Debug::LogError(
                "Audio: missing clip '" + var.clip + "' of sound '" + s->name + "'", this);
            // The other variations still get their voices. The group is kept even if none is left,
            // so the error is logged when it is built and not at each play.
            continue;
        }
        // Each variation gets its own set of voices: 2 variations with voices = 3 make 6, so up to
        // 6 can sound together.
        for (int k = 0; k < s->voices; ++k) {
            auto* go = engine::GameObject::Create(clip->name());
            go->transform()->SetParent(root->transform(), false);
            auto* v = go->AddComponent<SoundGroupVariation>();
            v->groupName = s->name;
            // A group volume of 0.5 and a variation volume of 0.8 give a base volume of 0.4.
            v->baseVolume = s->volume * var.volume;
            v->basePitch = var.pitch;
            v->VarAudio()->set_clip(clip);
            g.voices.push_back(v);
        }
    }
    groups_.push_back(std::move(g));
    return &groups_.back();
}

// Picks at random among the idle voices of all variations, which also chooses the variation.
// Returns null only when no voice is left alive.
SoundGroupVariation* AudioManager::PickVoice(Group& g) {
    std::vector<SoundGroupVariation*> free, all;
    for (auto& r : g.voices)
        if (SoundGroupVariation* v = r.get()) {
            all.push_back(v);
            if (!v->IsPlaying()) free.push_back(v);
        }
    if (all.empty()) return nullptr;
    if (!free.empty())
        return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    // Every voice sounds: the one that started first gives way.
    return *std::min_element(all.begin(), all.end(),
                             [](auto* a, auto* b) { return a->playedAt() < b->playedAt(); });
}

// The common path of the three static play methods. An empty name gives no result and no warning,
// while an unknown name is logged.
std::optional<PlaySoundResult> AudioManager::Play(std::string_view name, float volumePercentage,
                                                  std::optional<float> pitch, float delay,
                                                  bool spatial, const engine::Vector3& position,
                                                  engine::Transform* follow) {
    if (name.empty()) return std::nullopt;
    Group* g = FindOrMakeGroup(name);
    if (!g) {
        engine::Debug::LogWarning("Audio: no sound named '" + std::string(name) + "'", this);
        return std::nullopt;
    }
    SoundGroupVariation* v = PickVoice(*g);
    if (!v) return std::nullopt;
    // A given pitch replaces the variation's own: with a base pitch of 0.9, no pitch plays at 0.9
    // and 1.2 plays at 1.2.
    v->Play(volumePercentage, pitch.value_or(v->basePitch), delay, spatial, position, follow);
    PlaySoundResult r;
    // A delayed sound reports scheduled and never played; without a delay, played depends on
    // whether the voice really started.
    r.soundPlayed = delay <= 0 && v->IsPlaying();
    r.soundScheduled = delay > 0;
    r.actingVariation = v;
    return r;
}

std::optional<PlaySoundResult> AudioManager::PlaySound(std::string_view name,
                                                       float volumePercentage,
                                                       std::optional<float> pitch, float delay) {
    AudioManager* m = Instance();
    if (!m) return std::nullopt;
    return m->Play(name, volumePercentage, pitch, delay, false, {}, nullptr);
}

std::optional<PlaySoundResult> AudioManager::PlaySound3DFollowTransform(std::string_view name,
                                                                        engine::Transform* at,
                                                                        float volumePercentage,
                                                                        std::optional<float> pitch,
                                                                        float delay) {
    AudioManager* m = Instance();
    if (!m) return std::nullopt;
    // Without a transform the sound is still spatial, but it plays at the default position and
    // follows nothing.
    engine::Vector3 p = at ? at->position() : engine::Vector3();
    return m->Play(name, volumePercentage, pitch, delay, true, p, at);
}

std::optional<PlaySoundResult> AudioManager::PlaySound3DAtVector3(std::string_view name,
                                                                  const engine::Vector3& position,
                                                                  float volumePercentage,
                                                                  std::optional<float> pitch,
                                                                  float delay) {
    AudioManager* m = Instance();
    if (!m) return std::nullopt;
    return m->Play(name, volumePercentage, pitch, delay, true, position, nullptr);
}

void AudioManager::StopAllOfSound(std::string_view name) {
    AudioManager* m = Instance();
    if (!m) return;
    // Only groups already built are searched, so stopping a sound that was never played builds
    // nothing. The walk goes on after a match, as a group that lost its root can share the name
    // with its replacement.
    for (auto& g : m->groups_)
        if (g.name == name)
            for (auto& v : g.voices)
                if (v) v->Stop();
}

void AudioManager::FadeOutAllOfSound(std::string_view name, float fadeTime) {
    AudioManager* m = Instance();
    if (!m) return;
    for (auto& g : m->groups_)
        if (g.name == name)
            for (auto& v : g.voices)
                if (v) v->FadeOut(fadeTime);
}

void AudioManager::StopEverything() {
    AudioManager* m = Instance();
    if (!m) return;
    for (auto& g : m->groups_)
        for (auto& v : g.voices)
            if (v) v->Stop();
    // Music is not part of groups_, so it has to be stopped separately.
    StopAllPlaylists();
}

bool AudioManager::IsSoundPlaying(std::string_view name) {
    AudioManager* m = Instance();
    if (!m) return false;
    for (auto& g : m->groups_)
        if (g.name == name)
            for (auto& v : g.voices)
                if (v && v->IsPlaying()) return true;
    return false;
}

PlaylistController* AudioManager::Playlist() {
    AudioManager* m = Instance();
    return m ? m->playlist_.get() : nullptr;
}

bool AudioManager::StartPlaylist(std::string_view playlistName) {
    PlaylistController* p = Playlist();
    // An empty name is refused here and returns false without reaching the controller.
    return p && !playlistName.empty() && p->StartPlaylist(playlistName);
}
void AudioManager::PauseAllPlaylists() {
    if (PlaylistController* p = Playlist()) p->PausePlaylist();
}
void AudioManager::ResumeAllPlaylists() {
    if (PlaylistController* p = Playlist()) p->ResumePlaylist();
}
void AudioManager::StopAllPlaylists() {
    if (PlaylistController* p = Playlist()) p->StopPlaylist();
}
bool AudioManager::TriggerPlaylistClip(std::string_view clipName) {
    PlaylistController* p = Playlist();
    return p && p->TriggerPlaylistClip(clipName);
}

}  // namespace kits::audiokit
