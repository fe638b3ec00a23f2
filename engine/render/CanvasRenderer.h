#pragma once
// Draws the interface canvases over the finished 3D picture, in their draw order: images
// (whole, nine-sliced when the sprite has a border, filled horizontally, vertically or
// radially), raw images (textures and camera pictures), texts, mask clipping and canvas-group
// alpha. Screen-space canvases give their corners in screen pixels; world-space canvases are
// placed through the main camera.
namespace engine {

class RenderSystem;
class Text;
struct Vector2;

class CanvasRenderer {
  public:
    static void Draw(RenderSystem& system, int screenWidth, int screenHeight);
    // The text's own size as laid out (unwrapped width; height at a wrap width), in canvas
    // units; the interface's layouts use it through Text's measure hook.
    static Vector2 MeasureText(const Text& text, float wrapWidth);
    // Hands MeasureText to the interface (done when the render types are registered).
    static void InstallTextMeasure();
};

}  // namespace engine
