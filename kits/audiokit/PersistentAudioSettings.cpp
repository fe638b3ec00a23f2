/*
 * Stores the two volumes under their own preference keys and pushes a new value to the live
 * manager, if there is one. Without a manager the value is only stored.
 */
#include "kits/audiokit/PersistentAudioSettings.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "kits/audiokit/AudioManager.h"

namespace kits::audiokit {

namespace {
std::optional<float> Read(const char* key) {
    // Checking the key first keeps "not stored" apart from a stored 1.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetFloat(key, 1.0f);
}
}  // namespace

std::optional<float> PersistentAudioSettings::MixerVolume() {
    return Read(kMixerVolumeKey);
}
std::optional<float> PersistentAudioSettings::MusicVolume() {
    return Read(kMusicVolumeKey);
}

void PersistentAudioSettings::set_MixerVolume(float volume) {
    // Clamped before both uses, so the stored and the applied volume agree.
    volume = std::clamp(volume, 0.0f, 1.0f);
    engine::PlayerPrefs::SetFloat(kMixerVolumeKey, volume);
    if (AudioManager* m = AudioManager::Instance()) m->set_masterVolume(volume);
}

void PersistentAudioSettings::set_MusicVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    engine::PlayerPrefs::SetFloat(kMusicVolumeKey, volume);
    if (AudioManager* m = AudioManager::Instance()) m->set_playlistMasterVolume(volume);
}

}  // namespace kits::audiokit
