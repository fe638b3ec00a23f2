/*
 * Runs one voice: Play sets up the source and starts it, and LateUpdate then follows the target,
 * advances a fade and reapplies the volume each frame while it sounds. The volume heard is the
 * product of the requested volume, the fade factor and the manager's master, so a master change
 * reaches a playing voice on its next LateUpdate.
 */
#include "kits/audiokit/SoundGroupVariation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "kits/audiokit/AudioManager.h"

namespace kits::audiokit {

void SoundGroupVariation::Reflect(engine::TypeBuilder<SoundGroupVariation>& t) {
    t.Field("groupName", &SoundGroupVariation::groupName)
        .Field("baseVolume", &SoundGroupVariation::baseVolume)
        .Field("basePitch", &SoundGroupVariation::basePitch);
}

void SoundGroupVariation::Awake() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<engine::AudioSource>();
    source_->set_playOnAwake(false);
}

bool SoundGroupVariation::IsPlaying() const {
    return source_ && source_->isPlaying();
}

void SoundGroupVariation::Play(float volumePercentage, float pitch, float delay, bool spatial,
                               const engine::Vector3& position, engine::Transform* follow) {
    engine::AudioSource* s = source_.get();
    if (!s) return;
    // Negative percentages become 0, but values above 1 pass: base 0.5 at 1.5 requests 0.75.
    requested_ = baseVolume * std::max(0.0f, volumePercentage);
    // A reused voice may still be fading, so the old fade is cleared before the volume is applied.
    fade_ = 1.0f;
    fadeSpeed_ = 0.0f;
    follow_ = follow;
    s->set_spatialBlend(spatial ? 1.0f : 0.0f);
    if (spatial) transform()->set_position(follow ? follow->position() : position);
    s->set_pitch(pitch);
    AudioManager* m = AudioManager::Instance();
    ApplyVolume(m ? m->masterVolume() : 1.0f);
    // A clock reading, so the smaller value marks the older voice; the initial -1 ranks an
    // unplayed voice as oldest.
    playedAt_ = engine::Time::realtimeSinceStartupAsDouble();
    if (delay > 0)
        s->PlayDelayed(delay);
    else
        s->Play();
}

void SoundGroupVariation::Stop() {
    fadeSpeed_ = 0.0f;
    fade_ = 1.0f;
    follow_ = nullptr;
    if (source_) source_->Stop();
}

void SoundGroupVariation::FadeOut(float seconds) {
    if (!IsPlaying()) return;
    if (seconds <= 0) {
        Stop();
        return;
    }
    // Scaled by the fade left, so a repeated call still ends on time: at 0.4 with 2 seconds the
    // rate is 0.2 per second.
    fadeSpeed_ = fade_ / seconds;
}

void SoundGroupVariation::ApplyVolume(float master) {
    if (!source_) return;
    source_->set_volume(requested_ * fade_ * master);
    source_->set_mute(master <= 0.0f);
}

void SoundGroupVariation::LateUpdate() {
    if (!IsPlaying()) return;
    if (engine::Transform* f = follow_.get()) transform()->set_position(f->position());
    if (fadeSpeed_ > 0) {
        // Unscaled time lets a fade finish while the game's time scale is 0.
        fade_ -= fadeSpeed_ * engine::Time::unscaledDeltaTime();
        if (fade_ <= 0.0f) {
            Stop();
            return;
        }
    }
    AudioManager* m = AudioManager::Instance();
    ApplyVolume(m ? m->masterVolume() : 1.0f);
}

}  // namespace kits::audiokit
