/*
 * Decodes WAV bytes into interleaved floats and wraps them in a clip. ReadWav walks the chunks to
 * find the format and the data, validates the format fields, and only then converts sample by
 * sample. Output is written after the last check, so a failed read leaves it untouched. The file
 * overload of LoadWavClip reads the bytes and hands them to the in-memory one, which logs the
 * reason for a rejection.
 */
#include "engine/audio/WavReader.h"

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Longer than any sound of the game; guards against absurd headers.
constexpr size_t kMaxSamples = size_t(1) << 28;

// Assembling the value byte by byte reads little-endian data on any host and needs no alignment.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Integer samples are divided by half their range, so the lowest value maps to exactly -1 and the
// highest falls just short of 1.
float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        uint32_t u = U32(p);
        std::memcpy(&f, &u, 4);
        // NaN is the one value unequal to itself; let through, it would spoil every sum it is
        // mixed into.
        if (!(f == f)) return 0.0f;  // NaN
        return f < -1.0f ? -1.0f : (f > 1.0f ? 1.0f : f);
    }
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 192 becomes
            // 0.5.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // The three bytes go to the top of the word so that the shift back down extends the
            // sign: 00 00 80 becomes -8388608, which is -1.0.
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) |
                                             (static_cast<uint32_t>(p[2]) << 24));
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default:
            // Divided as double, since a float cannot hold every 32-bit integer exactly.
            return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

}  // namespace

bool ReadWav(std::span<const std::uint8_t> bytes, WavData& out, std::string& error) {
    const uint8_t* b = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Needing 8 bytes for the chunk header also keeps the subtraction for `available` from
    // wrapping below zero.
    while (pos + 8 <= size) {
        const uint8_t* chunk = b + pos;
        size_t chunkSize = U32(chunk + 4);
        size_t bodyStart = pos + 8;
        size_t available = size - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) {
                error = "format chunk is cut short";
                return false;
            }
            const uint8_t* f = b + bodyStart;
            format = U16(f);
            channels = U16(f + 2);
            rate = U32(f + 4);
            blockAlign = U16(f + 12);
            bits = U16(f + 14);
            if (format == kFormatExtensible) {
                if (chunkSize < 40) {
                    error = "extensible format chunk is cut short";
                    return false;
                }
                // From here on an extensible file is treated like a plain one of the format it
                // wraps.
                format = U16(f + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b + bodyStart;
            // Writers that stream sometimes leave the size open or too large: take what is there.
            dataSize = chunkSize > available ? available : chunkSize;
            // Data met before the format is remembered, and the walk goes on to look for the
            // format.
            if (haveFormat) break;
        }
        // A chunk that claims more than is left has no successor to step to.
        if (chunkSize > available) break;
        // Chunks are padded to even length: a body of 5 bytes moves the position by 6.
        pos = bodyStart + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    const bool isFloat = format == kFormatFloat;
    if (format != kFormatPcm && !isFloat) {
        error = "unsupported sample format " + std::to_string(format);
        return false;
    }
    // Accepting whole-byte sizes only, together with the channel check, keeps frameBytes above
    // zero for the division below.
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    if (channels < 1 || channels > 8) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    if (rate < 1000 || rate > 384000) {
        error = "unsupported sample rate " + std::to_string(rate);
        return false;
    }
    const size_t bytesPerSample = bits / 8;
    const size_t frameBytes = bytesPerSample * channels;
    // A block size of 0 counts as not given; any other must match, so 16-bit stereo needs 4.
    if (blockAlign != 0 && blockAlign != frameBytes) {
        error = "block size does not match the sample format";
        return false;
    }
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo give 2 frames.
    const size_t frames = dataSize / frameBytes;
    if (frames * channels > kMaxSamples) {
        error = "sound too long";
        return false;
    }
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.samples.resize(frames * channels);
    for (size_t i = 0; i < frames * channels; ++i)
        out.samples[i] = Sample(data + i * bytesPerSample, bits, isFloat);
    return true;
}

AudioClip* LoadWavClip(std::span<const std::uint8_t> bytes, std::string name,
                       const std::string& where) {
    WavData wav;
    std::string error;
    if (!ReadWav(bytes, wav, error)) {
        Debug::LogError("Audio: cannot read " + where + ": " + error);
        return nullptr;
    }
    // Counted before the call, because moving the samples out as an argument could empty them
    // first.
    const int frames = wav.frames();
    return AudioClip::Create(std::move(name), frames, wav.channels, wav.frequency,
                             std::move(wav.samples));
}

AudioClip* LoadWavClip(const std::filesystem::path& file, std::string name) {
    auto bytes = File::ReadAllBytes(file);
    if (!bytes) return nullptr;
    return LoadWavClip(*bytes, std::move(name), file.filename().string());
}

}  // namespace engine
