/*
 * Switches the render system to an EGL backend and reads or saves the pictures captured from it.
 * Captured pixels are four bytes each, with the bottom row first.
 */
#include "tests/support/RenderContext.h"

#include "engine/render/EglBackend.h"

#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testsupport {

bool UseEglRendering(int width, int height, std::string* error) {
    auto backend = engine::EglBackend::Create(width, height, error);
    if (!backend) return false;
    engine::RenderSystem::Ensure().SetBackend(std::move(backend));
    return true;
}

Rgba PixelAt(const engine::CapturedImage& img, int x, int y) {
    // No byte can be -1, so a point outside the picture never equals a real colour.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {-1, -1, -1, -1};
    // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void KeepPicture(const engine::CapturedImage& img, const std::string& name) {
    const char* dir = std::getenv("CARGOTOWN_TEST_PICTURES");
    if (!dir || !*dir) return;
    WritePng(img, (std::filesystem::path(dir) / (name + ".png")).string());
}

bool WritePng(const engine::CapturedImage& img, const std::string& path) {
    // PNG stores the top row first, so the rows are flipped while writing.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) !=
           0;
}

}  // namespace testsupport
