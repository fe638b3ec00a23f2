/*
 * Plays one playlist's songs in turn through a single 2D audio source. StartPlaylist and
 * TriggerPlaylistClip choose a song and PlaySong starts it; LateUpdate then watches the source and
 * moves on when it falls silent. Silence alone does not tell an ended song from a paused or
 * stopped one, so wantPlaying_ and paused_ carry that difference and must be kept in step with the
 * source.
 */
#include "kits/audiokit/PlaylistController.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "kits/audiokit/AudioManager.h"

namespace kits::audiokit {

void PlaylistController::Reflect(engine::TypeBuilder<PlaylistController>& t) {
    t.Method("PausePlaylist", &PlaylistController::PausePlaylist)
        .Method("ResumePlaylist", &PlaylistController::ResumePlaylist)
        .Method("StopPlaylist", &PlaylistController::StopPlaylist);
}

void PlaylistController::Awake() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<engine::AudioSource>();
    source_->set_playOnAwake(false);
    source_->set_spatialBlend(0.0f);
}

// Looked up by name on each call rather than kept as a pointer, because the manager's set-up can
// be replaced. The result is null if the new set-up lacks the name.
const PlaylistSetup* PlaylistController::Current() const {
    AudioManager* m = AudioManager::Instance();
    return m && !current_.empty() ? m->setup().FindPlaylist(current_) : nullptr;
}

bool PlaylistController::StartPlaylist(std::string_view name) {
    AudioManager* m = AudioManager::Instance();
    const PlaylistSetup* list = m ? m->setup().FindPlaylist(name) : nullptr;
    if (!list) {
        engine::Debug::LogError("Audio: no playlist named '" + std::string(name) + "'", this);
        return false;
    }
    current_ = list->name;
    PlaySong(0);
    return true;
}

void PlaylistController::PlaySong(size_t index) {
    const PlaylistSetup* list = Current();
    engine::AudioSource* s = source_.get();
    if (!s || !list) return;
    paused_ = false;
    if (list->songs.empty()) {
        s->Stop();
        wantPlaying_ = false;
        songName_.clear();
        return;
    }
    // Wraps past the end: after the last of three songs LateUpdate asks for index 3, and 3 % 3
    // gives song 0.
    song_ = index % list->songs.size();
    const SongSetup& song = list->songs[song_];
    engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(song.clip);
    if (!clip) engine::Debug::LogError("Audio: missing song '" + song.clip + "'", this);
    s->set_clip(clip);
    // A lone song loops in the source itself, so LateUpdate does not have to restart it.
    s->set_loop(list->songs.size() == 1);
    songVolume_ = song.volume;
    songName_ = clip ? clip->name() : std::string();
    AudioManager* m = AudioManager::Instance();
    ApplyVolume(m ? m->playlistMasterVolume() : 1.0f);
    // With a missing clip this stays false; otherwise LateUpdate would see a silent source and run
    // on to another song every frame.
    wantPlaying_ = clip != nullptr;
    s->Play();
}

void PlaylistController::PausePlaylist() {
    // wantPlaying_ stays true during a pause; paused_ is what holds LateUpdate back.
    if (!wantPlaying_ || !source_) return;
    source_->Pause();
    paused_ = true;
}

void PlaylistController::ResumePlaylist() {
    if (!source_) return;
    if (paused_) {
        source_->UnPause();
        paused_ = false;
    } else if (!wantPlaying_ && Current()) {
        // After a stop, song_ still names the last song chosen, so that song starts from its
        // beginning, not the list's first.
        PlaySong(song_);
    }
}

void PlaylistController::StopPlaylist() {
    // Cleared along with stopping the source, or LateUpdate would take the silence for a finished
    // song and start the next.
    wantPlaying_ = false;
    paused_ = false;
    if (source_) source_->Stop();
}

bool PlaylistController::TriggerPlaylistClip(std::string_view clipName) {
    const PlaylistSetup* list = Current();
    if (!list) return false;
    for (size_t i = 0; i < list->songs.size(); ++i) {
        const std::string& path = list->songs[i].clip;
        std::string_view file = path;
        if (auto slash = file.rfind('/'); slash != std::string_view::npos)
            file = file.substr(slash + 1);
        // Either form matches: "Sounds/Music_Cover" is found by its full path or by "Music_Cover".
        // The first match in list order wins.
        if (file == clipName || path == clipName) {
            PlaySong(i);
            return true;
        }
    }
    engine::Debug::LogWarning(
        "Audio: playlist '" + current_ + "' has no song '" + std::string(clipName) + "'", this);
    return false;
}

void PlaylistController::ApplyVolume(float playlistMaster) {
    if (!source_) return;
    source_->set_volume(songVolume_ * playlistMaster);
    source_->set_mute(playlistMaster <= 0.0f);
}

void PlaylistController::LateUpdate() {
    engine::AudioSource* s = source_.get();
    if (!s) return;
    AudioManager* m = AudioManager::Instance();
    ApplyVolume(m ? m->playlistMasterVolume() : 1.0f);
    // A song that ended on its own hands over to the next.
    if (wantPlaying_ && !paused_ && !s->isPlaying()) PlaySong(song_ + 1);
}

}  // namespace kits::audiokit
