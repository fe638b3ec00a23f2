/*
 * Turns playing voices into interleaved stereo blocks. Start puts a clip and its controls into a
 * voice, later calls look that voice up by id, and Mix adds the unpaused voices to the buffer and
 * drops those that ran out. New gains are not applied at once but reached over the next mixed
 * block. Changing a voice whose id is gone does nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

StereoGain Spatialize(float volume, float spatialBlend, float minDistance, float maxDistance,
                      const Vector3& source, const Vector3& listener,
                      const Vector3& listenerRight) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    volume = std::max(0.0f, volume);
    if (blend <= 0.0f) return {volume, volume};
    const Vector3 offset = source - listener;
    const float distance = offset.magnitude();
    // The floor keeps the division below defined. With a range of 1 to 10, a source at distance 4
    // gets 1 / 4 = 0.25, and one at 50 stays at 1 / 10 = 0.1.
    const float minD = std::max(minDistance, 1e-4f);
    const float maxD = std::max(maxDistance, minD);
    const float attenuation = minD / std::clamp(distance, minD, maxD);
    float pan = 0.0f;
    // A source on top of the listener has no direction; it stays centred instead of being divided
    // by a zero distance.
    if (distance > 1e-4f) pan = Vector3::Dot(offset / distance, listenerRight.normalized());
    pan = std::clamp(pan, -1.0f, 1.0f) * blend;
    // With volume 1, blend 0.5 and attenuation 0.25 this gives 0.5 + 0.125 = 0.625.
    const float gain = volume * ((1.0f - blend) + blend * attenuation);
    // Balance law: the centre keeps both sides at full gain, a hard side silences the other.
    return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

uint32_t Mixer::Start(const ClipSamples& clip, double startFrame, const VoiceControl& control) {
    if (clip.frames() <= 0) return 0;
    uint32_t id = nextId_++;
    // 0 means "no voice" to callers, so the counter skips it when it wraps.
    if (nextId_ == 0) nextId_ = 1;
    const double start = std::clamp(startFrame, 0.0, static_cast<double>(clip.frames()));
    // Current gains begin at their targets, so a new voice does not fade in. The copied clip
    // shares ownership of the samples and keeps them alive while the voice exists.
    voices_.push_back(Voice{id, clip, start, control, control.gainLeft, control.gainRight});
    return id;
}

Mixer::Voice* Mixer::Find(uint32_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}
const Mixer::Voice* Mixer::Find(uint32_t id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void Mixer::Set(uint32_t id, const VoiceControl& control) {
    if (Voice* v = Find(id)) v->control = control;
}

void Mixer::Seek(uint32_t id, double frame) {
    if (Voice* v = Find(id))
        v->position = std::clamp(frame, 0.0, static_cast<double>(v->clip.frames()));
}

void Mixer::Stop(uint32_t id) {
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
        voices_.end());
}

double Mixer::Position(uint32_t id) const {
    const Voice* v = Find(id);
    return v ? v->position : -1.0;
}

bool Mixer::MixVoice(Voice& v, float* out, int frames) {
    const std::vector<float>& data = *v.clip.data;
    const int channels = v.clip.channels;
    const int total = v.clip.frames();
    // Negative pitch is not supported; the voice holds still at 0.
    const double step = static_cast<double>(v.clip.frequency) *
                        std::clamp(v.control.pitch, 0.0f, 3.0f) / outputRate_;
    const float targetL = v.control.gainLeft, targetR = v.control.gainRight;
    // Spreading a gain change over the block avoids a click. Mix returns early for zero frames, so
    // the division is defined.
    const float dL = (targetL - v.currentLeft) / static_cast<float>(frames);
    const float dR = (targetR - v.currentRight) / static_cast<float>(frames);
    auto sampleAt = [&](int frame, int channel) -> float {
        // Interpolation reads one frame ahead: at the end of the clip it blends into silence, or
        // into the first frame when looping.
        if (frame >= total) {
            if (!v.control.loop) return 0.0f;
            frame %= total;
        }
        return data[static_cast<size_t>(frame) * channels + channel];
    };
    for (int i = 0; i < frames; ++i) {
        v.currentLeft += dL;
        v.currentRight += dR;
        // The position is fractional: a 44100 Hz clip at pitch 1 on a 48000 Hz output moves
        // 0.91875 source frames per output frame.
        const int f = static_cast<int>(v.position);
        const float frac = static_cast<float>(v.position - f);
        float left, right;
        if (channels == 1) {
            float s = sampleAt(f, 0) + (sampleAt(f + 1, 0) - sampleAt(f, 0)) * frac;
            left = right = s;
        } else {
            // Of a clip with more than two channels, only the first two are heard.
            left = sampleAt(f, 0) + (sampleAt(f + 1, 0) - sampleAt(f, 0)) * frac;
            right = sampleAt(f, 1) + (sampleAt(f + 1, 1) - sampleAt(f, 1)) * frac;
        }
        out[2 * i] += left * v.currentLeft;
        out[2 * i + 1] += right * v.currentRight;
        v.position += step;
        if (v.position >= total) {
            if (!v.control.loop) return false;
            // Keeping the overshoot holds the loop in time: with 100 frames, 101.5 becomes 1.5.
            v.position = std::fmod(v.position, static_cast<double>(total));
        }
    }
    // Removes the rounding error gathered by adding the small steps.
    v.currentLeft = targetL;
    v.currentRight = targetR;
    return true;
}

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // A paused voice is passed over whole, so its position and gain ramp wait unchanged.
        if (v.control.paused || MixVoice(v, out, frames)) {
            ++i;
        } else {
            // The next voice slides into slot i, so i must not advance here.
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Limited only after summing, since voices that are each in range can exceed it together.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
