#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/inputkit/InputKitTypes.h"
#include "kits/tween/TweenTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
    inputkit::RegisterInputKitTypes();
    tween::RegisterTweenTypes();
}

}  // namespace kits
