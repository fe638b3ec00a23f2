/*
 * Holds the settings of a drawn sprite and works out its natural size. The setters bump the
 * graphic's version so caches notice the change; the preferred sizes and SetNativeSize divide the
 * sprite's pixels by pixelsPerUnit(), which combines the sprite's density with the canvas's
 * reference.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& t) {
    RegisterEnum<Type>("Image+Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    RegisterEnum<FillMethod>(
        "Image+FillMethod",
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    t.Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

void Image::Awake() {
    // Reflection registers the field directly, so a value written that way bypasses the clamp in
    // set_fillAmount; this brings it back to the range 0 to 1.
    fillAmount_ = std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::set_sprite(Sprite* s) {
    sprite_ = s;
    SetVerticesDirty();
}
void Image::set_overrideSprite(Sprite* s) {
    overrideSprite_ = s;
    SetVerticesDirty();
}
void Image::set_type(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::set_fillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::set_fillAmount(float v) {
    fillAmount_ = std::clamp(v, 0.0f, 1.0f);
    SetVerticesDirty();
}
void Image::set_fillClockwise(bool on) {
    fillClockwise_ = on;
    SetVerticesDirty();
}
void Image::set_fillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::set_fillCenter(bool on) {
    fillCenter_ = on;
    SetVerticesDirty();
}
void Image::set_preserveAspect(bool on) {
    preserveAspect_ = on;
    SetVerticesDirty();
}
void Image::set_pixelsPerUnitMultiplier(float v) {
    // Zero and negative values become 0.01, so the stored multiplier stays positive.
    pixelsPerUnitMultiplier_ = std::max(0.01f, v);
    SetVerticesDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 with a reference of 100 gives 2, so 400 pixels
// become 200 units wide. Without a sprite or a canvas the missing side counts as 100, and a
// reference of zero or less gives 1 instead of dividing.
float Image::pixelsPerUnit() const {
    float spritePpu = 100.0f;
    if (Sprite* s = overrideSprite()) spritePpu = s->pixelsPerUnit();
    float reference = 100.0f;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    return reference > 0 ? spritePpu / reference : 1.0f;
}

bool Image::hasBorder() const {
    Sprite* s = overrideSprite();
    if (!s) return false;
    Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite();
    if (!s) return 0;
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite();
    if (!s) return 0;
    return s->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    Sprite* s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // Bringing the anchors together first makes sizeDelta the element's size itself; with anchors
    // apart it would be added to the distance between them.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
}

}  // namespace engine
