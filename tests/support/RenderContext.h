#pragma once
// Opt-in GL rendering for tests: swaps the engine's null render backend for EGL's surfaceless
// one at the given screen size. Tests that look at pixels use it; the rest stay on the null
// backend.
#include <string>

#include "engine/render/RenderSystem.h"

namespace testsupport {

// False (with the reason in `error`) when no EGL context can be made on this machine.
bool UseEglRendering(int width, int height, std::string* error = nullptr);

// One pixel of a captured picture (x, y from the bottom left).
struct Rgba {
    int r, g, b, a;
};
Rgba PixelAt(const engine::CapturedImage& img, int x, int y);

// Writes a picture as PNG; false when the file cannot be written.
bool WritePng(const engine::CapturedImage& img, const std::string& path);
// Keeps a test's picture for a person to look at, as <name>.png in the folder named by
// CARGOTOWN_TEST_PICTURES; nothing when that is not set.
void KeepPicture(const engine::CapturedImage& img, const std::string& name);

}  // namespace testsupport
