#pragma once
// The manager's single music player. A playlist's songs play in order and the list starts
// over after its last song, so music never runs out; a one-song playlist loops that song.
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "kits/audiokit/AudioSetup.h"

namespace kits::audiokit {

class PlaylistController : public engine::MonoBehaviour {
    ENGINE_OBJECT(PlaylistController, engine::MonoBehaviour)
  public:
    // Makes the playlist current and plays its first song, at once. An unknown name logs an
    // error and changes nothing.
    bool StartPlaylist(std::string_view name);
    void PausePlaylist();
    // Goes on after a pause; a stopped player starts its current playlist again.
    void ResumePlaylist();
    void StopPlaylist();
    // Plays the song of the current playlist whose clip has that name.
    bool TriggerPlaylistClip(std::string_view clipName);

    const std::string& currentPlaylistName() const { return current_; }
    bool isPlaying() const { return source_ && source_->isPlaying(); }
    bool isPaused() const { return paused_; }
    const std::string& currentSongName() const { return songName_; }
    engine::AudioSource* audioSource() const { return source_.get(); }

    static void Reflect(engine::TypeBuilder<PlaylistController>& t);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    friend class AudioManager;
    void PlaySong(size_t index);
    void ApplyVolume(float playlistMaster);
    const PlaylistSetup* Current() const;

    engine::Ref<engine::AudioSource> source_;
    std::string current_;
    std::string songName_;
    size_t song_ = 0;
    float songVolume_ = 1.0f;
    bool wantPlaying_ = false;  // the player should be sounding (not paused, not stopped)
    bool paused_ = false;
};

}  // namespace kits::audiokit
