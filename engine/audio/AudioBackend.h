#pragma once
// Where the mixed sound goes. The SDL backend feeds a sound device from its own thread; the
// null backend plays nothing, moves the mixer on with game frames and records what played.
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause, Mute, Unmute };

// One thing a source did, as the mixer was told of it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;      // clip name
    std::string source;    // name of the source's object
    bool spatial = false;  // placed in 3D (spatialBlend > 0)
    Vector3 position;      // the source's world position at the time
    float volume = 1.0f;   // the source's volume (times the one-shot scale)
    float pitch = 1.0f;
    int frame = 0;  // Time::frameCount
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // False with a reason in lastError() when there is no device.
    virtual bool Open() = 0;
    virtual void Close() {}
    virtual bool isOpen() const = 0;
    const std::string& lastError() const { return lastError_; }

    // The mixer may only be touched between Lock and Unlock.
    Mixer& mixer() { return mixer_; }
    virtual void Lock() {}
    virtual void Unlock() {}

    // Once a frame with the frame's real seconds: a backend without a device mixes that much
    // itself, so headless runs hear the same time pass as the game.
    virtual void Advance(double seconds) { (void)seconds; }
    virtual void OnEvent(const AudioEvent& e) { (void)e; }

  protected:
    Mixer mixer_;
    std::string lastError_;
};

// Holds the backend's lock for a scope.
class AudioLock {
  public:
    explicit AudioLock(AudioBackend& b) : b_(b) { b_.Lock(); }
    ~AudioLock() { b_.Unlock(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

  private:
    AudioBackend& b_;
};

}  // namespace engine
