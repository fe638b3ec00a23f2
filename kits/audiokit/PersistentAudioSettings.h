#pragma once
// The player's two sound volumes, kept in the preference store: the effects (mixer) volume
// and the music volume. Reading gives no value while none is stored; writing stores the value
// and applies it at once to the live audio manager.
#include <optional>

namespace kits::audiokit {

class PersistentAudioSettings {
  public:
    static constexpr const char* kMixerVolumeKey = "AudioKit_MixerVolume";
    static constexpr const char* kMusicVolumeKey = "AudioKit_MusicVolume";

    static std::optional<float> MixerVolume();
    static void set_MixerVolume(float volume);
    static std::optional<float> MusicVolume();
    static void set_MusicVolume(float volume);
};

}  // namespace kits::audiokit
