/*
 * Marks the vertices dirty when the texture or the shown part changes, and sizes the element from
 * both.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uvRect_);
}

void RawImage::set_texture(Texture* t) {
    texture_ = t;
    SetVerticesDirty();
}

void RawImage::set_uvRect(const Rect& r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    Texture* t = texture();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    // With the anchors at one point sizeDelta is the whole size: a 200 pixel texture at uvRect
    // width 0.5 gives 100.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(Vector2(t->width() * uvRect_.width, t->height() * uvRect_.height));
}

}  // namespace engine
