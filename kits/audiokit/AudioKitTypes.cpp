/*
 * Makes one engine::Register call per component class; a class added to the kit needs its own line
 * here to be registered with them.
 */
#include "kits/audiokit/AudioKitTypes.h"

#include "engine/core/Reflect.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/EventSounds.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/SoundGroupVariation.h"

namespace kits::audiokit {

void RegisterAudioKitTypes() {
    engine::Register<AudioManager>();
    engine::Register<SoundGroupVariation>();
    engine::Register<PlaylistController>();
    engine::Register<EventSounds>();
}

}  // namespace kits::audiokit
