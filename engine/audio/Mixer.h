#pragma once
// The software mixer: voices of clip samples resampled to the output rate (pitch by
// resampling), with a stereo gain each, mixed into interleaved stereo floats. It holds no lock
// of its own: the backend that owns it takes one around every call when a device thread mixes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct ClipSamples {
    std::shared_ptr<const std::vector<float>> data;
    int channels = 1;
    int frequency = 44100;
    int frames() const {
        return data && channels > 0 ? static_cast<int>(data->size() / channels) : 0;
    }
};

struct VoiceControl {
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
};

struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

// Loudness and pan of a source heard by a listener. Rolloff is the original engine's
// logarithmic one: full volume within minDistance, minDistance / distance beyond it, and no
// further fall past maxDistance. The pan follows the listener's right vector; spatialBlend
// mixes between the plain 2D sound (0) and the placed one (1).
StereoGain Spatialize(float volume, float spatialBlend, float minDistance, float maxDistance,
                      const Vector3& source, const Vector3& listener, const Vector3& listenerRight);

class Mixer {
  public:
    explicit Mixer(int outputRate = 48000) : outputRate_(outputRate) {}
    int outputRate() const { return outputRate_; }
    void set_outputRate(int rate) { outputRate_ = rate > 0 ? rate : 48000; }

    // A new voice from `startFrame` (source frames); 0 when the clip has no samples.
    uint32_t Start(const ClipSamples& clip, double startFrame, const VoiceControl& control);
    void Set(uint32_t id, const VoiceControl& control);
    void Seek(uint32_t id, double frame);
    void Stop(uint32_t id);
    void StopAll() { voices_.clear(); }
    // False once the voice has played to its end (not looping) or was stopped.
    bool Active(uint32_t id) const { return Find(id) != nullptr; }
    // The voice's place in its clip, in source frames; -1 when it is not active.
    double Position(uint32_t id) const;
    int activeVoices() const { return static_cast<int>(voices_.size()); }

    // Adds `frames` frames of stereo into `out` (which the caller cleared) and moves every
    // voice on. Output is limited to [-1, 1].
    void Mix(float* out, int frames);

  private:
    struct Voice {
        uint32_t id;
        ClipSamples clip;
        double position;
        VoiceControl control;
        float currentLeft, currentRight;  // ramped toward the control's gains per block
    };
    Voice* Find(uint32_t id);
    const Voice* Find(uint32_t id) const;
    // Returns false when the voice reached its end.
    bool MixVoice(Voice& v, float* out, int frames);

    int outputRate_;
    uint32_t nextId_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace engine
