#include "kits/KitTypes.h"

#include "kits/audiokit/AudioKitTypes.h"

namespace kits {

void RegisterKitTypes() {
    audiokit::RegisterAudioKitTypes();
}

}  // namespace kits
