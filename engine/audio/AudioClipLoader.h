#pragma once
// Sound resources by path ("Sounds/Menu_Click01" is Resources/Sounds/Menu_Click01.wav under the
// asset root). Clips are loaded once and shared until destroyed.
#include <string_view>

namespace engine {

class AudioClip;

class AudioClipLoader {
  public:
    // Null, with a logged error for a bad path or an unreadable file, when there is no clip.
    static AudioClip* Load(std::string_view resourcePath);
};

}  // namespace engine
