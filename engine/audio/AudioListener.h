#pragma once
// The ears of the scene, usually on the main camera. The first enabled listener hears the 3D
// sounds; without one they are heard from the world's origin. The global volume and pause
// act on every source.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
    ENGINE_OBJECT(AudioListener, Behaviour)
  public:
    static float volume();
    static void set_volume(float v);  // 0..1
    static bool pause();
    static void set_pause(bool p);

    // The listener that hears, or null.
    static AudioListener* Current();

    static void Reflect(TypeBuilder<AudioListener>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
