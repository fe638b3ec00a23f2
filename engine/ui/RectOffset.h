#pragma once
// Padding of a layout group, in canvas units.
#include "engine/core/TypeInfo.h"

namespace engine {

struct RectOffset {
    ENGINE_RECORD(RectOffset)
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Reflect(TypeBuilder<RectOffset>& t);
};

}  // namespace engine
