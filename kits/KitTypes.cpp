#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"
#include "kits/inputkit/InputKitTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
    inputkit::RegisterInputKitTypes();
}

}  // namespace kits
