/*
 * Holds the playback state of a source and turns calls on it into voices and events at the
 * AudioSystem. One main voice plays the source's clip, and one-shots each get a voice of their
 * own. Volume, pitch and distance setters only store values; the system's frame update passes them
 * to running voices and writes time and end of play back here. Starting uses AudioSystem::Get,
 * which adds the system if needed, while stopping and pausing use Find and do not.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"

namespace engine {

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
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}
void AudioSource::set_pitch(float p) {
    pitch_ = std::clamp(p, -3.0f, 3.0f);
}
void AudioSource::set_spatialBlend(float b) {
    spatialBlend_ = std::clamp(b, 0.0f, 1.0f);
}
void AudioSource::set_minDistance(float d) {
    minDistance_ = std::max(0.0f, d);
}
void AudioSource::set_maxDistance(float d) {
    maxDistance_ = std::max(0.0f, d);
}

void AudioSource::set_mute(bool m) {
    // Only real changes send an event. The sound itself changes at the next Sync, when ControlFor
    // sees the flag.
    if (m == mute_) return;
    mute_ = m;
    if (AudioSystem* sys = AudioSystem::Find())
        sys->Emit(m ? AudioEventKind::Mute : AudioEventKind::Unmute, *this, clip_.get());
}

void AudioSource::StopVoices() {
    AudioSystem* sys = AudioSystem::Find();
    if (sys) {
        if (voice_) sys->StopVoice(voice_);
        for (auto& o : oneShots_)
            sys->StopVoice(o.voice);
    }
    // The ids are cleared even when no system is left to stop the voices, so no stale id remains.
    voice_ = 0;
    voiceClip_ = nullptr;
    oneShots_.clear();
}

void AudioSource::ResetPlayback() {
    StopVoices();
    delay_ = -1.0f;
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

bool AudioSource::CanPlay() {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("Can not play a disabled audio source", this);
    return false;
}

void AudioSource::StartClip() {
    AudioClip* c = clip_.get();
    if (!c) {
        playing_ = false;
        return;
    }
    AudioSystem* sys = AudioSystem::Get();
    voice_ = sys->StartVoice(*this, *c, 0.0, 1.0f, loop_);
    voiceClip_ = c;
    // Voice id 0 means no voice, here and in the system's calls.
    playing_ = voice_ != 0;
    sys->Emit(AudioEventKind::Play, *this, c);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    ResetPlayback();
    StartClip();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    if (!CanPlay()) return;
    ResetPlayback();
    // The wait counts as playing, so Stop reports it and Pause can hold it. Sync starts the voice
    // later.
    playing_ = clip_.get() != nullptr;
    delay_ = playing_ ? seconds : -1.0f;
    // The system must exist, since its frame update counts the delay down.
    if (playing_) AudioSystem::Get();
}

void AudioSource::Stop() {
    // Read before the reset clears both, so a silent source sends no Stop event.
    const bool was = playing_ || !oneShots_.empty();
    ResetPlayback();
    if (was)
        if (AudioSystem* sys = AudioSystem::Find())
            sys->Emit(AudioEventKind::Stop, *this, clip_.get());
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // Only the flag changes here. Sync hands it to the mixer, for the one-shots too, and holds a
    // pending delay while it is set.
    paused_ = true;
    if (AudioSystem* sys = AudioSystem::Find())
        sys->Emit(AudioEventKind::Pause, *this, clip_.get());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* sys = AudioSystem::Find())
        sys->Emit(AudioEventKind::UnPause, *this, clip_.get());
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    if (!c) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.", this);
        return;
    }
    if (!CanPlay()) return;
    AudioSystem* sys = AudioSystem::Get();
    const float scale = std::max(0.0f, volumeScale);
    // The scale is kept with the voice because Sync works out the gain anew each frame from the
    // source's current volume.
    if (uint32_t v = sys->StartVoice(*this, *c, 0.0, scale, false)) oneShots_.push_back({v, scale});
    sys->Emit(AudioEventKind::PlayOneShot, *this, c, scale);
}

void AudioSource::set_time(float t) {
    // Prefers the clip the voice is playing, as clip_ may have been replaced since. The seek is in
    // that clip's frames: 1.5 s at 44100 Hz is frame 66150.
    AudioClip* c = voiceClip_ ? voiceClip_.get() : clip_.get();
    const float length = c ? c->length() : 0.0f;
    time_ = std::clamp(t, 0.0f, length);
    if (voice_ && c)
        if (AudioSystem* sys = AudioSystem::Find())
            sys->SeekVoice(voice_, static_cast<double>(time_) * c->frequency());
}

void AudioSource::OnEnable() {
    // Sync and ReadBack visit only the sources added here; a voice of an unlisted source would not
    // be updated.
    AudioSystem::Get()->Add(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    ResetPlayback();
    if (AudioSystem* sys = AudioSystem::Find()) sys->Remove(this);
}

void AudioSource::OnDestroy() {
    StopVoices();
}

}  // namespace engine
