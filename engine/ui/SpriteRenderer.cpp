/*
 * Registers the sprite's settings by name, so that generic code can read and write them without
 * the setters.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/Reflect.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder_);
}

}  // namespace engine
