#pragma once
// Sound data: interleaved float samples in [-1, 1]. The samples are shared with the mixer
// (which may run on the sound device's thread) and replaced, never changed in place, so a
// playing voice keeps a consistent copy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
    ENGINE_OBJECT(AudioClip, Object)
  public:
    AudioClip() = default;
    // A clip made from samples (frames * channels values).
    static AudioClip* Create(std::string name, int frames, int channels, int frequency,
                             std::vector<float> samples = {});

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return frames_; }  // frames per channel, as the original engine counts
    float length() const {
        return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f;
    }
    const std::vector<float>& data() const { return *data_; }
    std::shared_ptr<const std::vector<float>> sharedData() const { return data_; }
    bool SetData(const std::vector<float>& data, int offsetFrames);
    bool GetData(std::vector<float>& out, int offsetFrames) const;

  private:
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    std::shared_ptr<const std::vector<float>> data_ = std::make_shared<const std::vector<float>>();
};

}  // namespace engine
