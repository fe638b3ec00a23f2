/*
 * Batches interface geometry into one vertex list and hands it to the GL renderer whenever
 * something that affects the whole batch changes. Image and Quad reach the list through Use, which
 * flushes on a texture change, while Text manages the font atlas itself. Clip changes also flush
 * first, so the order of calls is the order of drawing. Without a renderer no vertices are
 * gathered, though the clip stack is still kept.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/render/FontFace.h"
#include "engine/render/RenderSystem.h"

namespace engine {

UiDrawList::UiDrawList(RenderSystem& system, int w, int h)
    : system_(system), gl_(system.gl()), w_(w), h_(h) {
    if (gl_) {
        gl_->BindTarget(system.backend().screenFramebuffer(),
                        Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        gl_->SetScissor(false);
    }
}

void UiDrawList::Use(unsigned texture, bool alphaOnly) {
    // A batch carries a single texture and mode, so waiting vertices must be drawn before either
    // changes, or they would be drawn with the new one.
    if (texture != texture_ || alphaOnly != alphaOnly_) Flush();
    texture_ = texture;
    alphaOnly_ = alphaOnly;
}

void UiDrawList::Flush() {
    if (gl_ && !verts_.empty()) gl_->DrawUi(verts_, texture_, alphaOnly_, w_, h_);
    verts_.clear();
}

void UiDrawList::Quad(const Vector2 c[4], const Vector2 uv[4], Texture* texture, Color color) {
    // Invisible quads are dropped before Use, so they do not split a run of one texture.
    if (!gl_ || color.a <= 0.0f) return;
    Use(system_.TextureHandle(texture), false);
    auto v = [&](int i) {
        // Texture rows go bottom first, so v = 0 is the bottom of the picture.
        return GLRenderer::UiVertex{c[i].x,  c[i].y,  uv[i].x, uv[i].y,
                                    color.r, color.g, color.b, color.a};
    };
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // shape in order.
    verts_.insert(verts_.end(), {v(0), v(1), v(2), v(0), v(2), v(3)});
}

void UiDrawList::Image(Rect r, Texture* texture, Rect uv, Color color) {
    const Vector2 c[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 t[4] = {{uv.xMin(), uv.yMin()},
                          {uv.xMin(), uv.yMax()},
                          {uv.xMax(), uv.yMax()},
                          {uv.xMax(), uv.yMin()}};
    Quad(c, t, texture, color);
}

void UiDrawList::Text(Rect rect, std::string_view text, const TextSettings& settings, float scale) {
    if (!gl_ || text.empty()) return;
    // The layout size is divided by the scale: a rect 300 pixels wide at scale 2 is laid out 150
    // units wide, and the quads are multiplied back below.
    if (scale <= 0) scale = 1;
    TextSettings s = settings;
    s.pixelScale = scale;
    TextLayoutResult layout = TextLayout::Layout(text, s, rect.size() / scale);
    FontFace* face = nullptr;
    for (const GlyphQuad& q : layout.quads) {
        // The face starts as null, so the first glyph sets the atlas; a change of face in the run
        // flushes what the previous atlas still has to draw.
        if (q.face != face) {
            face = q.face;
            Flush();
            texture_ = gl_->FontTexture(*face);
            alphaOnly_ = true;
        }
        const float x0 = rect.x + q.rect.xMin() * scale, x1 = rect.x + q.rect.xMax() * scale;
        const float y0 = rect.y + q.rect.yMin() * scale, y1 = rect.y + q.rect.yMax() * scale;
        // Only the top corners move, by a fifth of the glyph's height: an italic glyph 20 pixels
        // high leans 4 pixels to the right.
        const float slant = q.italic ? q.rect.height * scale * 0.2f : 0.0f;
        const Color c = q.color;
        // The atlas is stored top row first, so the glyph's top is at v0.
        GLRenderer::UiVertex bl{x0, y0, q.u0, q.v1, c.r, c.g, c.b, c.a};
        GLRenderer::UiVertex tl{x0 + slant, y1, q.u0, q.v0, c.r, c.g, c.b, c.a};
        GLRenderer::UiVertex tr{x1 + slant, y1, q.u1, q.v0, c.r, c.g, c.b, c.a};
        GLRenderer::UiVertex br{x1, y0, q.u1, q.v1, c.r, c.g, c.b, c.a};
        verts_.insert(verts_.end(), {bl, tl, tr, bl, tr, br});
    }
    // The atlas texture must be current when these glyphs draw; upload now if it grew.
    if (face) texture_ = gl_->FontTexture(*face);
    Flush();
}

void UiDrawList::PushClip(Rect r) {
    // The scissor applies when vertices are drawn, so those already waiting must go out under the
    // old clip.
    Flush();
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
        float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
        // Pushing (80, 80, 50, 50) inside (0, 0, 100, 100) leaves (80, 80, 20, 20). Rectangles
        // that do not meet get a size of zero rather than a negative one.
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(r);
    ApplyClip();
}

void UiDrawList::PopClip() {
    Flush();
    // Each entry is already an intersection with those below it, so removing the last one restores
    // the outer clip as it was.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void UiDrawList::ApplyClip() {
    if (!gl_) return;
    if (clips_.empty())
        gl_->SetScissor(false);
    else
        gl_->SetScissor(true, clips_.back());
}

}  // namespace engine
