/*
 * Turns colour and tint changes into version bumps for caches, and answers pointer hits by testing
 * the element's rectangle first and the clip rectangle above it second.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::set_color(Color c) {
    color_ = c;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    // With useAlpha off only red, green and blue change, so an alpha set earlier by CrossFadeAlpha
    // survives.
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tint_.a = alpha;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 p) const {
    // Inside the rectangle in its own plane, so rotated and scaled elements hit as drawn.
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), p)) return false;
    Rect clip;
    // The clip test applies only when FindClipRect reports a rectangle; its edges are inclusive,
    // so a point exactly on the border still hits.
    if (Clipping::FindClipRect(transform(), clip) &&
        (p.x < clip.xMin() || p.x > clip.xMax() || p.y < clip.yMin() || p.y > clip.yMax()))
        return false;
    return true;
}

}  // namespace engine
