#pragma once
// Sound through SDL2: a device opened with a callback that mixes on SDL's audio thread. The
// main thread hands its changes to the mixer under SDL's audio lock. On a machine without
// sound, SDL's "dummy" driver (SDL_AUDIODRIVER=dummy) serves as the device.
#include <atomic>
#include <cstdint>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override { Close(); }
    const char* name() const override { return "sdl"; }
    bool Open() override;
    void Close() override;
    bool isOpen() const override { return device_ != 0; }
    void Lock() override;
    void Unlock() override;

    // SDL's name of the driver in use ("pulseaudio", "alsa", "dummy", ...).
    const char* driver() const;
    // Output frames the device has asked for so far.
    uint64_t framesMixed() const { return framesMixed_.load(); }

  private:
    static void Callback(void* self, uint8_t* stream, int length);
    uint32_t device_ = 0;
    bool initedSubsystem_ = false;
    std::atomic<uint64_t> framesMixed_{0};
};

}  // namespace engine
