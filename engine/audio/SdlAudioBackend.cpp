/*
 * Opens an SDL output device whose callback pulls audio from the mixer on SDL's own thread. Open
 * starts the audio subsystem if needed, then the device; Close undoes both in reverse. Once the
 * device runs, other threads must hold Lock around mixer calls.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool SdlAudioBackend::Open() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            lastError_ = std::string("SDL audio: ") + SDL_GetError();
            return false;
        }
        // Remembered so that only a subsystem started here is shut down here.
        initedSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device wants behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        // The message is fetched first, because shutting the subsystem down could replace it.
        lastError_ = std::string("SDL audio device: ") + SDL_GetError();
        if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
        return false;
    }
    // SDL opens devices paused, so the rate is set before the callback can run.
    mixer_.set_outputRate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (initedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initedSubsystem_ = false;
    }
}

void SdlAudioBackend::Lock() {
    // Without a device there is no callback to keep out, so locking does nothing.
    if (device_) SDL_LockAudioDevice(device_);
}
void SdlAudioBackend::Unlock() {
    if (device_) SDL_UnlockAudioDevice(device_);
}

const char* SdlAudioBackend::driver() const {
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

void SdlAudioBackend::Callback(void* userdata, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioBackend*>(userdata);
    // Mix adds to what the buffer holds, so it must start as silence.
    std::memset(stream, 0, static_cast<size_t>(length));
    // A stereo float frame takes 8 bytes: 8192 bytes are 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    // SDL holds the device lock while it calls us, so the mixer is ours here.
    self->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
    self->framesMixed_ += static_cast<uint64_t>(frames);
}

}  // namespace engine
