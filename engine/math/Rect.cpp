/*
 * Moves edges, tests points and overlaps, and maps between points and 0..1 coordinates. The plain
 * tests compare the edges as stored, so a rectangle of negative size contains no point; the
 * allowInverse forms run the same tests on a copy sorted by Ordered.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The same rectangle with non-negative width and height.
Rect Ordered(const Rect& r) {
    return Rect::MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()),
                            Mathf::Max(r.xMin(), r.xMax()), Mathf::Max(r.yMin(), r.yMax()));
}

}  // namespace

void Rect::set_xMin(float v) {
    // Read before x changes, because xMax() is x + width: with x 2 and width 8, set_xMin(5) gives
    // width 5 and the edge stays at 10.
    float oldMax = xMax();
    x = v;
    width = oldMax - x;
}

void Rect::set_yMin(float v) {
    float oldMax = yMax();
    y = v;
    height = oldMax - y;
}

bool Rect::Contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Contains(Vector3 p, bool allowInverse) const {
    if (!allowInverse) return Contains(p);
    return Ordered(*this).Contains(p);
}

bool Rect::Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& o, bool allowInverse) const {
    if (!allowInverse) return Overlaps(o);
    // Either side may have a negative size, so both are sorted.
    return Ordered(*this).Overlaps(Ordered(o));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
    return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
}

}  // namespace engine
