#pragma once
// Plays a clip, in 2D or at the object's place in 3D. The mixer (AudioSystem) hears it; without
// a sound device the null backend records what played.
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
    void set_volume(float v);
    float pitch() const { return pitch_; }
    void set_pitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void set_mute(bool m) { mute_ = m; }
    // 0 is 2D, 1 is fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float b);
    float minDistance() const { return minDistance_; }
    void set_minDistance(float d) { minDistance_ = d; }
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float d) { maxDistance_ = d; }
    float dopplerLevel() const { return dopplerLevel_; }
    void set_dopplerLevel(float d) { dopplerLevel_ = d; }
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool p) { playOnAwake_ = p; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void set_time(float t) { time_ = t; }

    static void Reflect(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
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
};

}  // namespace engine
