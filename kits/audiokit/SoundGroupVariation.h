#pragma once
// One voice of a sound group: an object under the audio manager with its own audio source.
// It follows the transform it was played at, fades out on request, and applies the manager's
// master volume while it plays.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kits::audiokit {

class SoundGroupVariation : public engine::MonoBehaviour {
    ENGINE_OBJECT(SoundGroupVariation, engine::MonoBehaviour)
  public:
    std::string groupName;
    float baseVolume = 1.0f;  // group volume x variation volume
    float basePitch = 1.0f;

    engine::AudioSource* VarAudio() const { return source_.get(); }
    bool IsPlaying() const;
    // Seconds since it was last played, for taking the oldest voice.
    double playedAt() const { return playedAt_; }

    // volumePercentage 1 is the set-up's volume; follow may be null.
    void Play(float volumePercentage, float pitch, float delay, bool spatial,
              const engine::Vector3& position, engine::Transform* follow);
    void Stop();
    void FadeOut(float seconds);

    static void Reflect(engine::TypeBuilder<SoundGroupVariation>& t);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    friend class AudioManager;
    void ApplyVolume(float master);
    engine::Ref<engine::AudioSource> source_;
    engine::Ref<engine::Transform> follow_;
    float requested_ = 1.0f;
    float fade_ = 1.0f;
    float fadeSpeed_ = 0.0f;  // fade lost per second; 0 when not fading
    double playedAt_ = -1;
};

}  // namespace kits::audiokit
