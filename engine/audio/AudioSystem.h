#pragma once
// The sound system: keeps the mixer in step with the audio sources once a frame (after
// LateUpdate, so that it hears where things ended up), and owns the backend. Headless engines
// use the null backend; a windowed engine opens SDL's device and falls back to the null
// backend, with a warning, when there is none.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class NullAudioBackend;

class AudioSystem final : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    // The running engine's sound system, added when missing.
    static AudioSystem* Get();
    // The same without adding it; null when there is none.
    static AudioSystem* Find();

    AudioBackend& backend() { return *backend_; }
    // The null backend when it is the one in use, else null.
    NullAudioBackend* nullBackend();
    // Opens and uses `backend`; when it cannot open, logs why and keeps a null backend.
    bool UseBackend(std::unique_ptr<AudioBackend> backend);

    void AfterLateUpdate() override;
    void OnApplicationQuit() override;

    // ---- used by AudioSource ----
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    uint32_t StartVoice(AudioSource& s, AudioClip& clip, double startFrame, float volumeScale,
                        bool loop);
    void StopVoice(uint32_t voice);
    void SeekVoice(uint32_t voice, double frame);
    void Emit(AudioEventKind kind, const AudioSource& s, const AudioClip* clip,
              float volumeScale = 1.0f);

  private:
    struct Ear;
    Ear Listener() const;
    VoiceControl ControlFor(const AudioSource& s, const Ear& ear, float volumeScale,
                            bool loop) const;
    void Sync(const Ear& ear, float dt);
    void ReadBack();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
