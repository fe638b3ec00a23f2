/*
 * Creates clips and copies samples in and out of them. A write copies the whole vector, edits the
 * copy and swaps the shared pointer, so a holder of the earlier pointer keeps reading unchanged
 * data. Create fixes the size at frames * channels and SetData keeps it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

AudioClip* AudioClip::Create(std::string name, int frames, int channels, int frequency,
                             std::vector<float> samples) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->frames_ = std::max(0, frames);
    clip->channels_ = std::max(1, channels);
    clip->frequency_ = std::max(1, frequency);
    const size_t n = static_cast<size_t>(clip->frames_) * clip->channels_;
    if (samples.size() == n) {
        clip->data_ = std::make_shared<const std::vector<float>>(std::move(samples));
    } else {
        // A wrong sample count is no error. With 4 frames of 2 channels, 6 values leave the last
        // frame silent and 10 values lose the final two.
        clip->data_ = std::make_shared<const std::vector<float>>(n, 0.0f);
        if (!samples.empty()) clip->SetData(samples, 0);
    }
    return Engine::Get().Adopt(std::move(clip));
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetFrames) {
    if (offsetFrames < 0) return false;
    size_t start = static_cast<size_t>(offsetFrames) * channels_;
    // An offset exactly at the end passes and copies nothing.
    if (start > data_->size()) return false;
    auto copy = std::make_shared<std::vector<float>>(*data_);
    size_t n = std::min(data.size(), copy->size() - start);
    std::copy_n(data.begin(), n, copy->begin() + static_cast<std::ptrdiff_t>(start));
    data_ = std::move(copy);
    return true;
}

bool AudioClip::GetData(std::vector<float>& out, int offsetFrames) const {
    if (offsetFrames < 0) return false;
    size_t start = static_cast<size_t>(offsetFrames) * channels_;
    if (start > data_->size()) return false;
    // Values of out past the clip's end keep their old contents.
    size_t n = std::min(out.size(), data_->size() - start);
    std::copy_n(data_->begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
    return true;
}

}  // namespace engine
