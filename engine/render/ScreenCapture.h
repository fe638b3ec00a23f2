#pragma once
// Pictures of what the player sees. A screen capture waits for the end of the frame's drawing
// (the interface included) and completes then; a camera capture draws the given cameras into
// an off-screen target at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Texture2D;

class ScreenCapture {
  public:
    // A new RGB24 texture of the finished frame, handed to `done` once this frame is drawn.
    static void CaptureScreenshotAsTexture(std::function<void(Texture2D*)> done);
    // The finished frame as a PNG file; logs when it cannot be written.
    static void CaptureScreenshot(const std::string& path);

    // Copies pixels of the active target (RenderTexture::active(), or the screen) from `source`
    // into the texture at (destX, destY), as reading pixels into a texture does. The part that
    // falls outside either is left out. Call Apply to show the result.
    static void ReadPixels(Texture2D& into, Rect source, int destX, int destY);

    // Draws the cameras in list order into a width x height target with a depth buffer (later
    // ones over earlier ones as their clearing allows), points them back at their own targets
    // and returns the picture as a new RGB24 texture.
    static Texture2D* RenderCameras(const std::vector<Camera*>& cameras, int width, int height);
};

}  // namespace engine
