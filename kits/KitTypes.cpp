#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/tween/TweenTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
    tween::RegisterTweenTypes();
}

}  // namespace kits
