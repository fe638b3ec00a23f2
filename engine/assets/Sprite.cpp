/*
 * Cuts sprites out of textures and works out their place in texture coordinates and in world
 * units, with the input checked once in Create.
 */
#include "engine/assets/Sprite.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                       Vector4 border) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    // The finite tests come first. The rectangle may touch the texture's edges but must have an
    // area.
    bool inside = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
                  std::isfinite(rect.height) && rect.x >= 0 && rect.y >= 0 && rect.width > 0 &&
                  rect.height > 0 && rect.x + rect.width <= texture->width() &&
                  rect.y + rect.height <= texture->height();
    if (!inside) {
        Debug::LogError(
            "Sprite.Create: the rectangle is outside the texture '" + texture->GetName() + "'",
            texture);
        return nullptr;
    }
    // Written as a negation so that NaN is refused too; bounds divides by this value.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be above 0", texture);
        return nullptr;
    }
    auto s = std::make_unique<Sprite>();
    s->texture_ = texture;
    s->rect_ = rect;
    // Turns the fraction into pixels: (0.5, 0.5) of a 64x32 rectangle gives (32, 16).
    s->pivot_ = Vector2(pivot.x * rect.width, pivot.y * rect.height);
    s->border_ = border;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return Engine::Get().Adopt(std::move(s));
}

Rect Sprite::uvRect() const {
    Texture2D* t = texture_.get();
    // Without a texture there is no size to divide by, so the full range is given.
    if (!t) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

Bounds Sprite::bounds() const {
    Vector2 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_);
    // The pivot is the origin. At 100 pixels a unit, a 64 pixel wide sprite with its pivot at the
    // left edge has its centre at x = 0.32.
    Vector2 centre((rect_.width * 0.5f - pivot_.x) / pixelsPerUnit_,
                   (rect_.height * 0.5f - pivot_.y) / pixelsPerUnit_);
    return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}

}  // namespace engine
