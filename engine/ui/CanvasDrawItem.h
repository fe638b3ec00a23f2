#pragma once
// One graphic of a canvas as the renderer draws it: resolved once per walk, valid for the
// frame in which it was collected.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;

struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    // False for the graphic of a mask that hides it: not drawn, but it still takes the pointer.
    bool visible = true;
    // World corners (screen pixels on an overlay canvas): lower left, upper left, upper right,
    // lower right; and the axis-aligned box around them.
    Vector3 corners[4];
    Rect rect;
    // Intersection of the rectangles of the masks above the graphic.
    bool clipped = false;
    Rect clipRect;
    // Product of the alphas of the canvas groups above the graphic.
    float groupAlpha = 1.0f;
    // The graphic's colour times its transition tint, with the group alpha applied.
    Color color;
};

}  // namespace engine
