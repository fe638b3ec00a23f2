#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace engine {

// A first cut: the state only. The mixer that plays it comes with the sound system.
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("spatialBlend", &AudioSource::spatialBlend_)
        .Field("minDistance", &AudioSource::minDistance_)
        .Field("maxDistance", &AudioSource::maxDistance_)
        .Field("dopplerLevel", &AudioSource::dopplerLevel_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::set_volume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioSource::set_spatialBlend(float b) { spatialBlend_ = std::clamp(b, 0.0f, 1.0f); }

void AudioSource::Play() {
    playing_ = clip_.get() != nullptr;
    paused_ = false;
    time_ = 0;
}
void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}
void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() { paused_ = false; }
void AudioSource::PlayOneShot(AudioClip* c, float) { (void)c; }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}
void AudioSource::OnDisable() { playing_ = false; }

}  // namespace engine
