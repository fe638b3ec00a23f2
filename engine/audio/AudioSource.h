#pragma once
// Plays a clip, in 2D or at the object's place in 3D. The mixer (AudioSystem) hears it; without
// a sound device the null backend records what played. Playback runs on real time: a time
// scale of 0 does not stop sound (pause screens pause their sources themselves).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_OBJECT(AudioSource, Behaviour)
  public:
    AudioClip* clip() const { return clip_.get(); }
    void set_clip(AudioClip* c) { clip_ = c; }
    float volume() const { return volume_; }
    void set_volume(float v);  // 0..1
    float pitch() const { return pitch_; }
    void set_pitch(float p);  // -3..3; the mixer plays below 0 as 0
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void set_mute(bool m);
    // 0 is 2D, 1 is fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float b);
    float minDistance() const { return minDistance_; }
    void set_minDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float d);
    // Kept for the scene data; the mixer applies no Doppler shift.
    float dopplerLevel() const { return dopplerLevel_; }
    void set_dopplerLevel(float d) { dopplerLevel_ = d; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool p) { playOnAwake_ = p; }

    // From the start of the clip. A source that is disabled or on an inactive object does not
    // play (a warning is logged), as in the original engine.
    void Play();
    void PlayDelayed(float seconds);
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever this source plays, with this source's settings.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // The source's own clip is playing (one-shots do not count), or waiting on PlayDelayed.
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void set_time(float t);

    static void Reflect(TypeBuilder<AudioSource>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    void StopVoices();
    // Not playing: voices stopped, no delay pending, not paused, back at the start.
    void ResetPlayback();
    // False, with a warning, for a source that is disabled or on an inactive object.
    bool CanPlay();
    // Starts the source's own clip from the beginning; not playing when there is no clip.
    void StartClip();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    float dopplerLevel_ = 1.0f;
    bool playOnAwake_ = true;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float delay_ = -1.0f;  // seconds left of a PlayDelayed; < 0 when none
    uint32_t voice_ = 0;
    Ref<AudioClip> voiceClip_;  // the clip the voice plays (the clip field may change meanwhile)
    struct OneShot {
        uint32_t voice;
        float volumeScale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
