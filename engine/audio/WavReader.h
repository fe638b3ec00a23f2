#pragma once
// Reading RIFF/WAVE files into float samples: PCM of 8, 16, 24 or 32 bits and 32-bit float,
// plain or in the extensible format. Files come from the package or a download, so every
// size in them is checked against the bytes that are really there.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;  // interleaved, frames * channels
    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
};

// False with a reason in `error` when the bytes are no WAV file this reader understands.
bool ReadWav(std::span<const std::uint8_t> bytes, WavData& out, std::string& error);

// A clip named `name` from a WAV file; null (and a logged error) when it cannot be read.
AudioClip* LoadWavClip(const std::filesystem::path& file, std::string name);
// The same from bytes already in memory (`where` names them in the log).
AudioClip* LoadWavClip(std::span<const std::uint8_t> bytes, std::string name,
                       const std::string& where);

}  // namespace engine
