/*
 * Computes the box around all vertices, starting from the first so the origin is not pulled in.
 */
#include "engine/render/MeshGeometry.h"

namespace engine {

Bounds MeshGeometry::ComputeBounds() const {
    if (positions.empty()) return Bounds();
    Bounds b(positions[0], Vector3::zero());
    for (const Vector3& p : positions)
        b.Encapsulate(p);
    return b;
}

}  // namespace engine
