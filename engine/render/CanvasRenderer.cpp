/*
 * Turns the graphics of the interface canvases into quads and text calls on one UiDrawList. Draw
 * is the entry: it walks the canvases, collects their items, puts world-space corners through the
 * main camera, keeps the clip in step with the items and hands each drawable one to the image, raw
 * image or text path. The image path ends in a single quad, a nine-part grid or a partial fill.
 * These helpers work in 0..1 units of the element, and Frame turns such units into screen points.
 * MeasureText and Draw both take their text style from SettingsOf, so measuring and drawing read
 * it the same way.
 */
#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

TextSettings SettingsOf(const Text& t, Color color) {
    TextSettings s;
    // The cast goes through int, so both enums must give the same number to the same alignment.
    s.anchor = static_cast<TextSettings::Anchor>(static_cast<int>(t.alignment()));
    s.fontSize = t.fontSize();
    // A font whose name contains "Bold" counts as bold whatever its style says; the match is
    // case-sensitive.
    s.bold = t.fontStyle() == FontStyle::Bold || t.fontStyle() == FontStyle::BoldAndItalic ||
             t.font().find("Bold") != std::string::npos;
    s.italic = t.fontStyle() == FontStyle::Italic || t.fontStyle() == FontStyle::BoldAndItalic;
    s.lineSpacing = t.lineSpacing();
    s.richText = t.supportRichText();
    s.wrap = t.horizontalOverflow() == HorizontalWrapMode::Wrap;
    s.truncateVertical = t.verticalOverflow() == VerticalWrapMode::Truncate;
    s.bestFit = t.resizeTextForBestFit();
    s.minSize = t.resizeTextMinSize();
    s.maxSize = t.resizeTextMaxSize();
    // The colour comes from the caller: Draw passes the item's colour, not the text's own.
    s.color = color;
    return s;
}

// Bilinear placement inside the element's four corners (u, v in 0..1 across it), so rotated
// and scaled elements keep their shape.
struct Frame {
    Vector2 c[4];  // lower left, upper left, upper right, lower right
    // Goes along the bottom and top edges by u, then between those two points by v. With corners
    // (0,0), (0,10), (20,10), (20,0), At(0.25, 0.5) gives (5, 5).
    Vector2 At(float u, float v) const {
        const Vector2 bottom = c[0] + (c[3] - c[0]) * u, top = c[1] + (c[2] - c[1]) * u;
        return bottom + (top - bottom) * v;
    }
};

Rect SpriteUv(const Sprite* s) {
    const Texture2D* t = s ? s->texture() : nullptr;
    if (!t || t->width() <= 0 || t->height() <= 0) return Rect(0, 0, 1, 1);
    const Rect r = s->textureRect();
    return Rect(r.x / t->width(), r.y / t->height(), r.width / t->width(), r.height / t->height());
}

// A part of the element [u0,u1] x [v0,v1] showing the part [s0,s1] x [t0,t1] of the texture.
void Part(UiDrawList& ui, const Frame& f, float u0, float v0, float u1, float v1, float s0,
          float t0, float s1, float t1, Texture* tex, Color color) {
    // Empty parts are dropped here, so callers may pass zero-width borders or middles without
    // checking.
    if (u1 <= u0 || v1 <= v0) return;
    const Vector2 corners[4] = {f.At(u0, v0), f.At(u0, v1), f.At(u1, v1), f.At(u1, v0)};
    // Must follow the same corner order as the points above, or the picture turns or mirrors.
    const Vector2 uvs[4] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
    ui.Quad(corners, uvs, tex, color);
}

// Cuts the element at us/vs and the texture at ss/ts, then pairs the cells of the two 3x3 grids.
// Corners keep their border size on screen while the edges and the middle stretch. A 20-pixel
// border on both sides of a 100-pixel element gives us = 0, 0.2, 0.8, 1.
void DrawSliced(UiDrawList& ui, const Frame& f, const Image& img, const Sprite& sprite,
                Texture* tex, Color color, float pixelsPerCanvasUnit, Vector2 sizePx) {
    const Rect uv = SpriteUv(&sprite);
    const Vector4 b = sprite.border();  // left, bottom, right, top in sprite pixels
    const Rect r = sprite.textureRect();
    // The floor keeps the divisions below finite when the multiplier is zero.
    const float ppu = img.pixelsPerUnit() * std::max(0.01f, img.pixelsPerUnitMultiplier());
    // Border sizes on screen, shrunk together when the element is smaller than both borders.
    float l = b.x / ppu * pixelsPerCanvasUnit, rr = b.z / ppu * pixelsPerCanvasUnit;
    float bo = b.y / ppu * pixelsPerCanvasUnit, tp = b.w / ppu * pixelsPerCanvasUnit;
    // Two 30-pixel borders in a 40-pixel element give k = 2/3, so each becomes 20 and the middle
    // column vanishes.
    if (l + rr > sizePx.x && l + rr > 0) {
        const float k = sizePx.x / (l + rr);
        l *= k, rr *= k;
    }
    if (bo + tp > sizePx.y && bo + tp > 0) {
        const float k = sizePx.y / (bo + tp);
        bo *= k, tp *= k;
    }
    const float us[4] = {0, sizePx.x > 0 ? l / sizePx.x : 0, sizePx.x > 0 ? 1 - rr / sizePx.x : 1,
                         1};
    const float vs[4] = {0, sizePx.y > 0 ? bo / sizePx.y : 0, sizePx.y > 0 ? 1 - tp / sizePx.y : 1,
                         1};
    // Texture cuts use the full sprite border, not the shrunk screen size, so a shrunk corner
    // still shows its whole artwork.
    const float ss[4] = {uv.xMin(), uv.xMin() + uv.width * (r.width > 0 ? b.x / r.width : 0),
                         uv.xMax() - uv.width * (r.width > 0 ? b.z / r.width : 0), uv.xMax()};
    const float ts[4] = {uv.yMin(), uv.yMin() + uv.height * (r.height > 0 ? b.y / r.height : 0),
                         uv.yMax() - uv.height * (r.height > 0 ? b.w / r.height : 0), uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !img.fillCenter()) continue;
            Part(ui, f, us[i], vs[j], us[i + 1], vs[j + 1], ss[i], ts[j], ss[i + 1], ts[j + 1], tex,
                 color);
        }
}

// A point on the element's edge in the direction of `angle` (radians, 0 = up, clockwise)
// from the centre (cx, cy), all in 0..1 units of the element.
Vector2 EdgePoint(float cx, float cy, float angle) {
    // Sine for x and cosine for y make 0 point up and angles grow clockwise. The angle lives in
    // the element's unit square, so 45 degrees from the middle reaches the corner (1, 1) even on a
    // 200x100 element.
    const float dx = std::sin(angle), dy = std::cos(angle);
    float t = 1e9f;
    // t becomes the distance to the nearest side ahead. The threshold matters when the centre lies
    // on an edge: at a quarter turn the cosine is a tiny rounding error rather than 0, and without
    // the threshold that edge would give t = 0 and collapse the point onto the centre.
    if (dx > 1e-6f) t = std::min(t, (1 - cx) / dx);
    if (dx < -1e-6f) t = std::min(t, -cx / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - cy) / dy);
    if (dy < -1e-6f) t = std::min(t, -cy / dy);
    return Vector2(std::clamp(cx + dx * t, 0.0f, 1.0f), std::clamp(cy + dy * t, 0.0f, 1.0f));
}

void DrawFilled(UiDrawList& ui, const Frame& f, const Image& img, Texture* tex, Rect uv,
                Color color) {
    const float amount = std::clamp(img.fillAmount(), 0.0f, 1.0f);
    if (amount <= 0) return;
    // Texture coordinates follow the element position, so a partial fill cuts the picture instead
    // of squeezing it.
    auto tex01 = [&](Vector2 p) { return Vector2(uv.x + p.x * uv.width, uv.y + p.y * uv.height); };
    switch (img.fillMethod()) {
        case Image::FillMethod::Horizontal: {
            const bool fromRight = img.fillOrigin() == 1;
            // An amount of 0.3 covers 0.7..1 from the right and 0..0.3 from the left.
            const float u0 = fromRight ? 1 - amount : 0, u1 = fromRight ? 1 : amount;
            Part(ui, f, u0, 0, u1, 1, tex01({u0, 0}).x, uv.yMin(), tex01({u1, 0}).x, uv.yMax(), tex,
                 color);
            return;
        }
        case Image::FillMethod::Vertical: {
            const bool fromTop = img.fillOrigin() == 1;
            const float v0 = fromTop ? 1 - amount : 0, v1 = fromTop ? 1 : amount;
            Part(ui, f, 0, v0, 1, v1, uv.xMin(), tex01({0, v0}).y, uv.xMax(), tex01({0, v1}).y, tex,
                 color);
            return;
        }
        default:
            break;
    }
    // Radial fills: a fan around the centre (360), an edge's middle (180) or a corner (90).
    float cx = 0.5f, cy = 0.5f, start = 0, sweep = 2 * kPi;
    // The mask keeps the origin a valid index into the four-entry tables below.
    const int o = img.fillOrigin() & 3;
    if (img.fillMethod() == Image::FillMethod::Radial360) {
        const float st[4] = {kPi, 1.5f * kPi, 0, 0.5f * kPi};  // Bottom, Right, Top, Left
        start = st[o];
    } else if (img.fillMethod() == Image::FillMethod::Radial180) {
        sweep = kPi;
        const float ex[4] = {0.5f, 0, 0.5f, 1}, ey[4] = {0, 0.5f, 1, 0.5f};
        const float st[4] = {1.5f * kPi, 0, 0.5f * kPi, kPi};  // sweep across the inside
        cx = ex[o], cy = ey[o], start = st[o];
    } else {
        sweep = kPi / 2;
        const float ex[4] = {0, 0, 1, 1}, ey[4] = {0, 1, 1, 0};
        const float st[4] = {0, 0.5f * kPi, kPi, 1.5f * kPi};
        cx = ex[o], cy = ey[o], start = st[o];
    }
    const float dir = img.fillClockwise() ? 1.0f : -1.0f;
    // Counter-clockwise fills begin at the far end of the same sector and run back. For a quarter
    // fill from the lower left at amount 0.5, the angle goes from 90 to 45 degrees instead of 0 to
    // 45.
    if (!img.fillClockwise()) start += sweep;
    // 48 slices make a full circle, so half of one takes 24; very small fills still get two.
    const int steps = std::max(2, static_cast<int>(48 * amount * sweep / (2 * kPi)));
    const Vector2 centre(cx, cy);
    for (int i = 0; i < steps; ++i) {
        const float a0 = start + dir * sweep * amount * i / steps,
                    a1 = start + dir * sweep * amount * (i + 1) / steps;
        const Vector2 p0 = EdgePoint(cx, cy, a0), p1 = EdgePoint(cx, cy, a1);
        // Each slice is a triangle sent as a quad whose last corner is repeated.
        const Vector2 corners[4] = {f.At(cx, cy), f.At(p0.x, p0.y), f.At(p1.x, p1.y),
                                    f.At(p1.x, p1.y)};
        const Vector2 uvs[4] = {tex01(centre), tex01(p0), tex01(p1), tex01(p1)};
        ui.Quad(corners, uvs, tex, color);
    }
}

void DrawImage(UiDrawList& ui, const Frame& f, const Image& img, Color color, float scale,
               Vector2 sizePx) {
    Sprite* sprite = img.overrideSprite();
    Texture* tex = sprite ? sprite->texture() : nullptr;
    Rect uv = SpriteUv(sprite);
    Frame frame = f;
    if (img.preserveAspect() && sprite && sprite->rect().height > 0 && sizePx.y > 0 &&
        img.type() != Image::Type::Sliced) {
        // Shrinks the drawn part to the sprite's shape, centred.
        const float want = sprite->rect().width / sprite->rect().height, have = sizePx.x / sizePx.y;
        // A square sprite in a 200x100 element has want = 1 and have = 2, so w = 0.5 and the
        // picture covers u from 0.25 to 0.75.
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (have > want) {
            const float w = want / have;
            u0 = (1 - w) / 2, u1 = 1 - u0;
        } else {
            const float h = have / want;
            v0 = (1 - h) / 2, v1 = 1 - v0;
        }
        frame = Frame{{f.At(u0, v0), f.At(u0, v1), f.At(u1, v1), f.At(u1, v0)}};
    }
    switch (img.type()) {
        case Image::Type::Sliced:
        // Tiled images with a border take the nine-part path too; without a sprite or border both
        // types fall through to the single quad.
        case Image::Type::Tiled:
            if (sprite && img.hasBorder()) {
                DrawSliced(ui, frame, img, *sprite, tex, color, scale, sizePx);
                return;
            }
            break;
        case Image::Type::Filled:
            DrawFilled(ui, frame, img, tex, uv, color);
            return;
        default:
            break;
    }
    Part(ui, frame, 0, 0, 1, 1, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), tex, color);
}

}  // namespace

// The width ignores wrapping; a wrap width of zero or less is passed on as 0.
Vector2 CanvasRenderer::MeasureText(const Text& text, float wrapWidth) {
    TextSettings s = SettingsOf(text, text.color());
    const float w = TextLayout::PreferredWidth(text.text(), s);
    const float h = TextLayout::PreferredHeight(text.text(), s, wrapWidth > 0 ? wrapWidth : 0);
    return Vector2(w, h);
}

void CanvasRenderer::InstallTextMeasure() {
    // A plain function pointer is enough because MeasureText is static and keeps no state.
    Text::SetMeasureFunction(&CanvasRenderer::MeasureText);
}

void CanvasRenderer::Draw(RenderSystem& system, int w, int h) {
    std::vector<Canvas*> canvases;
    Canvas::CollectCanvases(canvases);
    if (canvases.empty()) return;
    UiDrawList ui(system, w, h);
    std::vector<CanvasDrawItem> items;
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        // Done before collecting, so the root's rectangle is current when its graphics are
        // gathered.
        if (canvas->isRootCanvas()) canvas->UpdateRootRect();
        // The vector is shared by all canvases to reuse its memory, so it must be emptied each
        // time.
        items.clear();
        canvas->CollectGraphics(items);
        const bool world =
            canvas->rootCanvas() && canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        Camera* cam = world ? Camera::main() : nullptr;
        // World-space corners have no screen position without a main camera, so such a canvas is
        // skipped.
        if (world && !cam) continue;
        const float scale = std::max(0.0001f, canvas->scaleFactor());
        // Clip state starts afresh for each canvas, and this loop has at most one clip pushed at a
        // time.
        bool clipping = false;
        Rect clip;
        for (const CanvasDrawItem& item : items) {
            if (!item.visible || !item.graphic || item.color.a <= 0.0f) continue;
            if (!item.graphic->isActiveAndEnabled()) continue;
            Frame f;
            for (int i = 0; i < 4; ++i) {
                Vector3 p = item.corners[i];
                if (cam) p = cam->WorldToScreenPoint(p);
                f.c[i] = Vector2(p.x, p.y);
            }
            // Neighbouring items with the same clip share one push; the old clip is popped before
            // a different one goes on.
            if (item.clipped != clipping || (item.clipped && !(item.clipRect == clip))) {
                if (clipping) ui.PopClip();
                clipping = item.clipped;
                clip = item.clipRect;
                if (clipping) ui.PushClip(clip);
            }
            // Edge lengths rather than x and y differences, so a rotated element keeps its true
            // width and height.
            const Vector2 sizePx((f.c[3] - f.c[0]).magnitude(), (f.c[1] - f.c[0]).magnitude());
            if (auto* img = dynamic_cast<Image*>(item.graphic)) {
                DrawImage(ui, f, *img, item.color, scale, sizePx);
            } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
                const Rect uv = raw->uvRect();
                Part(ui, f, 0, 0, 1, 1, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), raw->texture(),
                     item.color);
            } else if (auto* text = dynamic_cast<Text*>(item.graphic)) {
                // Pixels per unit of the text's own rectangle: the canvas scale times any
                // scale of the element and its parents, so a growing panel grows its texts.
                float textScale = scale;
                // A rectangle 50 units high that covers 150 pixels gives a text scale of 3. Height
                // is preferred, then width; with neither, the canvas scale stays.
                if (auto* rt = dynamic_cast<const RectTransform*>(text->transform())) {
                    const Rect local = rt->rect();
                    if (local.height > 0.0f)
                        textScale = sizePx.y / local.height;
                    else if (local.width > 0.0f)
                        textScale = sizePx.x / local.width;
                }
                TextSettings s = SettingsOf(*text, item.color);
                s.pixelScale = textScale;
                ui.Text(Rect(f.c[0].x, f.c[0].y, sizePx.x, sizePx.y), text->text(), s, textScale);
            }
        }
        // Keeps pushes and pops balanced before the next canvas starts.
        if (clipping) ui.PopClip();
    }
}

}  // namespace engine
