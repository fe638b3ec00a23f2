/*
 * Plays a configured sound when the object receives the show or hide message. Both handlers check
 * their own switch and pass their record to PlayEvent, which hands it to the static AudioManager.
 */
#include "kits/audiokit/EventSounds.h"

#include "engine/core/Reflect.h"
#include "kits/audiokit/AudioManager.h"

namespace kits::audiokit {

void EventSoundSetup::Reflect(engine::TypeBuilder<EventSoundSetup>& t) {
    t.Field("soundType", &EventSoundSetup::soundType)
        .Field("volume", &EventSoundSetup::volume)
        .Field("pitch", &EventSoundSetup::pitch)
        .Field("delaySound", &EventSoundSetup::delaySound);
}

void EventSounds::Reflect(engine::TypeBuilder<EventSounds>& t) {
    t.Field("useUIShowSound", &EventSounds::useUIShowSound)
        .Field("uiShowSound", &EventSounds::uiShowSound)
        .Field("useUIHideSound", &EventSounds::useUIHideSound)
        .Field("uiHideSound", &EventSounds::uiHideSound)
        .Method("VESKUIShow", &EventSounds::VESKUIShow)
        .Method("VESKUIHide", &EventSounds::VESKUIHide);
}

void EventSounds::PlayEvent(const EventSoundSetup& e) {
    if (e.soundType.empty()) return;
    // The record's pitch is a plain float, so it is passed even at 1 and replaces the variation's
    // own pitch. The result is dropped.
    AudioManager::PlaySound(e.soundType, e.volume, e.pitch, e.delaySound);
}

void EventSounds::VESKUIShow() {
    if (useUIShowSound) PlayEvent(uiShowSound);
}

void EventSounds::VESKUIHide() {
    if (useUIHideSound) PlayEvent(uiHideSound);
}

}  // namespace kits::audiokit
