/*
 * Registers the classes of the four kits by calling each kit's own function, so another kit needs
 * its call added here.
 */
#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/carphysics/CarPhysicsTypes.h"
#include "kits/inputkit/InputKitTypes.h"
#include "kits/tween/TweenTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
    carphysics::RegisterCarPhysicsTypes();
    inputkit::RegisterInputKitTypes();
    tween::RegisterTweenTypes();
}

}  // namespace kits
