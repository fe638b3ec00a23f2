/*
 * Drives the mixer from elapsed seconds instead of a device, measures the peaks of what was mixed,
 * and answers queries by searching the recorded events in order.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioBackend::Advance(double seconds) {
    if (seconds <= 0) return;
    pending_ += seconds * mixer_.outputRate();
    const int frames = static_cast<int>(pending_);
    // The leftover fraction carries into the next call, so time is not lost: at 22050 Hz, 1/60 s
    // is 367.5 frames, mixed as 367 and then 368.
    pending_ -= frames;
    // Cleared before the early return, so a step too short for one frame reports silence.
    peakLeft_ = peakRight_ = 0;
    if (frames <= 0) return;
    scratch_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    mixer_.Mix(scratch_.data(), frames);
    for (int i = 0; i < frames; ++i) {
        peakLeft_ = std::max(peakLeft_, std::fabs(scratch_[2 * i]));
        peakRight_ = std::max(peakRight_, std::fabs(scratch_[2 * i + 1]));
    }
}

namespace {
bool Matches(const AudioEvent& e, AudioEventKind kind, std::string_view clip) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
}
}  // namespace

// The returned pointer refers into events_ and goes stale when another event is added or the list
// is cleared.
const AudioEvent* NullAudioBackend::First(AudioEventKind kind, std::string_view clip) const {
    for (const auto& e : events_)
        if (Matches(e, kind, clip)) return &e;
    return nullptr;
}

const AudioEvent* NullAudioBackend::Last(AudioEventKind kind, std::string_view clip) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (Matches(*it, kind, clip)) return &*it;
    return nullptr;
}

int NullAudioBackend::Count(AudioEventKind kind, std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return Matches(e, kind, clip);
    }));
}

}  // namespace engine
