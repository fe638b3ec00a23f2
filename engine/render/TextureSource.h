#pragma once
// How the renderer reads the pixels of a texture object it is given (a material's _MainTex, an
// interface image's sprite texture): RGBA8, rows from the bottom up, and a version that
// changes with the pixels.
#include <cstdint>

namespace engine {

class Object;

struct TexturePixels {
    int width = 0, height = 0;
    const uint8_t* rgba = nullptr;
    uint64_t version = 0;
    bool repeat = true;
    bool point = false;  // nearest-pixel sampling
};

class TextureSource {
  public:
    // False when the object is no texture the renderer knows.
    static bool Describe(Object* texture, TexturePixels& out);
};

}  // namespace engine
