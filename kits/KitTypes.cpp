#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/carphysics/CarPhysicsTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
    carphysics::RegisterCarPhysicsTypes();
}

}  // namespace kits
