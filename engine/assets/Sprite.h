#pragma once
// A rectangle of a texture with a pivot, as interface images and 2D renderers draw it.
// Packaged sprites come from an image file (the whole image, pivot in the middle, 100 pixels a
// unit) or from a ".sprite.json" file that names a texture and, optionally, the rest:
//
//     {"texture": "Icon/atlas", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5],
//      "border": [0, 0, 0, 0], "pixelsPerUnit": 100}
//
// A sprite file beside its image, with the same name, gives the image's sprite its settings.
// rect and border are in pixels (border: left, bottom, right, top); pivot is a fraction of the
// rectangle in the file and in Create, and in pixels from the rectangle's corner when read back.
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Sprite : public Object {
    ENGINE_OBJECT(Sprite, Object)
  public:
    Sprite() = default;
    // A sprite owned by the engine. A rectangle outside the texture is refused (null, logged).
    static Sprite* Create(Texture2D* texture, const Rect& rect, Vector2 pivot,
                          float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero());

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    // Where the sprite sits in its texture (the same as rect: sprites are not packed).
    Rect textureRect() const { return rect_; }
    // Texture coordinates of the rectangle, 0..1 from the bottom-left.
    Rect uvRect() const;
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // In world units, around the pivot.
    Bounds bounds() const;

  private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
