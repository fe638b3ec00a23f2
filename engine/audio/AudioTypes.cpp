/*
 * Registers the audio types, then ties ".wav" resources to the clip type, so that loading one runs
 * LoadWavClip with the file's stem as clip name and yields null when the data is rejected.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Reflect.h"

namespace engine {

void RegisterAudioTypes() {
    Register<AudioClip>();
    Register<AudioSource>();
    Register<AudioListener>();
    // Sounds by path: "Sounds/Buy" is Resources/Sounds/Buy.wav.
    Resources::RegisterLoader(
        {&AudioClip::StaticType(), {".wav"}, [](const ResourceRequest& r) -> Object* {
             return LoadWavClip(r.file, r.file.stem().string());
         }});
}

}  // namespace engine
