#pragma once
// Sounds of an interface element: played when its tween shows or hides it (the messages
// "VESKUIShow" and "VESKUIHide"), each only while that event is switched on.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace kits::audiokit {

struct EventSoundSetup {
    ENGINE_RECORD(EventSoundSetup)
    std::string soundType;  // the sound group's name
    float volume = 1.0f;
    float pitch = 1.0f;
    float delaySound = 0.0f;

    static void Reflect(engine::TypeBuilder<EventSoundSetup>& t);
};

class EventSounds : public engine::MonoBehaviour {
    ENGINE_OBJECT(EventSounds, engine::MonoBehaviour)
  public:
    bool useUIShowSound = false;
    EventSoundSetup uiShowSound;
    bool useUIHideSound = false;
    EventSoundSetup uiHideSound;

    void VESKUIShow();
    void VESKUIHide();

    static void Reflect(engine::TypeBuilder<EventSounds>& t);

  private:
    void PlayEvent(const EventSoundSetup& e);
};

}  // namespace kits::audiokit
