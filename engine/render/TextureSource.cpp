/*
 * Fills a TexturePixels from a Texture2D; a null object or one of another type gives false and
 * leaves out untouched.
 */
#include "engine/render/TextureSource.h"

#include "engine/assets/Texture2D.h"

namespace engine {

bool TextureSource::Describe(Object* texture, TexturePixels& out) {
    auto* t = dynamic_cast<Texture2D*>(texture);
    if (!t) return false;
    out.width = t->width();
    out.height = t->height();
    out.rgba = reinterpret_cast<const uint8_t*>(t->pixelData().data());
    out.version = t->updateCount();
    // Wrap modes other than Repeat come out as false.
    out.repeat = t->wrapMode() == TextureWrapMode::Repeat;
    out.point = t->filterMode() == FilterMode::Point;
    return true;
}

}  // namespace engine
