#pragma once
// Interface drawing over the finished 3D picture, in screen pixels with the origin at the
// bottom left: textured and coloured rectangles, texts, and clip rectangles (scissor). Calls
// draw in order; runs of the same texture go to the card together. The canvas walker feeds it.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class RenderSystem;
class Texture;

class UiDrawList {
  public:
    UiDrawList(RenderSystem& system, int screenWidth, int screenHeight);
    ~UiDrawList() { Flush(); }

    // uv is the part of the texture to show (0..1); a null texture draws plain colour.
    void Image(Rect rect, Texture* texture, Rect uv, Color color);
    // Four corners (bottom left, top left, top right, bottom right) for rotated or filled
    // shapes, with their uvs.
    void Quad(const Vector2 corners[4], const Vector2 uvs[4], Texture* texture, Color color);
    // Text laid out inside the rect (screen pixels). Sizes in the settings are in units of
    // `scale` pixels (a canvas's scale factor); glyphs are made at the pixel size.
    void Text(Rect rect, std::string_view text, const TextSettings& settings, float scale = 1.0f);
    // Clips what follows to the intersection with the current clip rectangle.
    void PushClip(Rect rect);
    void PopClip();
    void Flush();

  private:
    void Use(unsigned texture, bool alphaOnly);
    void ApplyClip();

    RenderSystem& system_;
    GLRenderer* gl_;
    int w_, h_;
    std::vector<GLRenderer::UiVertex> verts_;
    unsigned texture_ = 0;
    bool alphaOnly_ = false;
    std::vector<Rect> clips_;
};

}  // namespace engine
