#pragma once
// Where masks cut an element: the intersection of the rectangles of every enabled Mask and
// RectMask2D above it (its own mask does not cut the element itself).
#include "engine/math/Rect.h"

namespace engine {

class Transform;

class Clipping {
  public:
    // False when nothing above the element clips it.
    static bool FindClipRect(const Transform* element, Rect& clip);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
