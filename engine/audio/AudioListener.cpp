/*
 * Keeps the global volume, the pause flag and the list of enabled listeners in one function-local
 * static, so they outlive any single listener. Enabling appends and disabling removes, which keeps
 * the earliest enabled listener at the front.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
    std::vector<Ref<AudioListener>> enabled;  // in the order they were enabled
};
ListenerState& L() {
    static ListenerState s;
    return s;
}
}  // namespace

void AudioListener::Reflect(TypeBuilder<AudioListener>& t) {
    (void)t;
}

float AudioListener::volume() {
    return L().volume;
}
void AudioListener::set_volume(float v) {
    L().volume = std::clamp(v, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return L().pause;
}
void AudioListener::set_pause(bool p) {
    L().pause = p;
}

// Drops dead entries first so that the front is live. With A enabled before B, A is returned; once
// A is disabled and enabled again, it is B.
AudioListener* AudioListener::Current() {
    auto& list = L().enabled;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const Ref<AudioListener>& r) { return !r; }),
        list.end());
    return list.empty() ? nullptr : list.front().get();
}

void AudioListener::OnEnable() {
    L().enabled.push_back(this);
}

void AudioListener::OnDisable() {
    auto& list = L().enabled;
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [this](const Ref<AudioListener>& r) { return !r || r.get() == this; }),
        list.end());
}

}  // namespace engine
