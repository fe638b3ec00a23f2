#pragma once
// The audio manager: named sound groups (each a set of variations picked at random) played in
// 2D or 3D, and one playlist player for the music. One instance sits in each scene that has
// sound (Instance() is null in a scene without one); it reads its set-up from a data file.
// Volumes are 0..1; the effects master and the music master come from the player's saved
// settings (PersistentAudioSettings).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "kits/audiokit/AudioSetup.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/SoundGroupVariation.h"

namespace kits::audiokit {

struct PlaySoundResult {
    bool soundPlayed = false;     // sounding now
    bool soundScheduled = false;  // waits for its delay
    engine::Ref<SoundGroupVariation> actingVariation;
};

class AudioManager : public engine::MonoBehaviour {
    ENGINE_OBJECT(AudioManager, engine::MonoBehaviour)
  public:
    // Resource path of the set-up data file.
    std::string setupPath = "Sounds/AudioSetup";

    // The live manager, or null.
    static AudioManager* Instance();

    // Plays a variation of the named group. volumePercentage 1 plays at the set-up's volume;
    // without a pitch the variation's own is used. No result for a name the manager does not
    // hold (nothing plays), or without a manager.
    static std::optional<PlaySoundResult> PlaySound(std::string_view name,
                                                    float volumePercentage = 1.0f,
                                                    std::optional<float> pitch = std::nullopt,
                                                    float delaySoundTime = 0.0f);
    // In 3D, following the transform while it plays.
    static std::optional<PlaySoundResult> PlaySound3DFollowTransform(
        std::string_view name, engine::Transform* at, float volumePercentage = 1.0f,
        std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f);
    // In 3D at a fixed point.
    static std::optional<PlaySoundResult> PlaySound3DAtVector3(
        std::string_view name, const engine::Vector3& position, float volumePercentage = 1.0f,
        std::optional<float> pitch = std::nullopt, float delaySoundTime = 0.0f);

    static void StopAllOfSound(std::string_view name);
    static void FadeOutAllOfSound(std::string_view name, float fadeTime);
    // Every group and the music.
    static void StopEverything();
    static bool IsSoundPlaying(std::string_view name);

    static bool StartPlaylist(std::string_view playlistName);
    static void PauseAllPlaylists();
    static void ResumeAllPlaylists();
    static void StopAllPlaylists();
    static bool TriggerPlaylistClip(std::string_view clipName);
    // The single playlist player, or null without a manager.
    static PlaylistController* Playlist();

    float masterVolume() const { return masterVolume_; }
    void set_masterVolume(float v);
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void set_playlistMasterVolume(float v);

    const AudioSetup& setup() const { return setup_; }
    // Replaces the set-up (tests, tools): voices already made are dropped.
    void UseSetup(AudioSetup setup);

    static void Reflect(engine::TypeBuilder<AudioManager>& t);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Group {
        std::string name;
        engine::Ref<engine::GameObject> root;
        std::vector<engine::Ref<SoundGroupVariation>> voices;
    };
    std::optional<PlaySoundResult> Play(std::string_view name, float volumePercentage,
                                        std::optional<float> pitch, float delay, bool spatial,
                                        const engine::Vector3& position, engine::Transform* follow);
    Group* FindOrMakeGroup(std::string_view name);
    SoundGroupVariation* PickVoice(Group& g);
    void DropGroups();

    AudioSetup setup_;
    std::vector<Group> groups_;
    engine::Ref<PlaylistController> playlist_;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
};

}  // namespace kits::audiokit
