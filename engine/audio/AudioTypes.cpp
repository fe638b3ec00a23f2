#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"

namespace engine {

void RegisterAudioTypes() {
    Register<AudioClip>();
    Register<AudioSource>();
    Register<AudioListener>();
}

}  // namespace engine
