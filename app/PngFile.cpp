/*
 * Encodes a captured four-byte-per-pixel image as a PNG through stb_image_write, whose
 * implementation is compiled privately here.
 */
#include "app/PngFile.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace app {

bool WritePng(const engine::CapturedImage& img, const std::string& path) {
    if (img.width <= 0 || img.height <= 0) return false;
    // The captured rows run bottom to top, so stb reverses them while writing.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) !=
           0;
}

}  // namespace app
