#pragma once
#include <string>

#include "engine/render/RenderSystem.h"

namespace app {

// Writes a captured frame as a PNG file (top row first, as image files go).
bool WritePng(const engine::CapturedImage& img, const std::string& path);

}  // namespace app
