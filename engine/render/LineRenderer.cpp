/*
 * Turns a list of points into a flat strip of triangles turned towards the camera. BuildDraw
 * brings the points into world space, measures the distance along them, then emits two vertices
 * per point and two triangles per segment into geometry_, which it hands to SubmitWorldGeometry.
 * The strip depends on the eye position, so it is rebuilt on each call. LocalBounds works from the
 * same points but in the object's space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace engine {

void LineRenderer::set_positionCount(int n) {
    // A negative count becomes 0 before the cast, which would otherwise wrap to a huge size.
    positions_.resize(static_cast<size_t>(std::max(0, n)));
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index " + std::to_string(i) + " out of bounds",
                        this);
        return;
    }
    positions_[i] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[i] : Vector3::zero();
}

bool LineRenderer::LocalBounds(Bounds& out) const {
    if (positions_.size() < 2) return false;
    // Bounds are kept in the object's space; world-space points are brought into it.
    const Matrix4x4 toLocal =
        useWorldSpace_ ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    // Starts from the first point, not an empty box at the origin, which would stretch the bounds
    // to include the origin.
    out = Bounds(toLocal.MultiplyPoint3x4(positions_[0]), Vector3::zero());
    for (const Vector3& p : positions_)
        out.Encapsulate(toLocal.MultiplyPoint3x4(p));
    out.Expand(std::max(startWidth_, endWidth_) * widthMultiplier_);
    return true;
}

bool LineRenderer::BuildDraw(RenderDraw& out, const Camera& camera) {
    std::vector<Vector3> pts;
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_)
        pts.push_back(useWorldSpace_ ? p : toWorld.MultiplyPoint3x4(p));
    // Repeating the first point adds the closing segment; two points already share their only
    // segment, so they stay open.
    if (loop_ && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return false;
    geometry_.Clear();
    geometry_.submeshes.resize(1);
    const Vector3 eye = camera.transform()->position();
    float total = 0;
    std::vector<float> along(pts.size(), 0.0f);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = total += (pts[i] - pts[i - 1]).magnitude();
    for (size_t i = 0; i < pts.size(); ++i) {
        // If all points coincide, total is 0 and t stays 0, avoiding a division by zero.
        const float t = total > 0 ? along[i] / total : 0;
        // The last point has no next one, so it takes the direction of the segment before it.
        const Vector3 dir =
            (i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1]).normalized();
        Vector3 side = Vector3::Cross(dir, (eye - pts[i]).normalized()).normalized();
        // With widths 1 to 3, multiplier 2 and t 0.5, half is 0.5 * 2 * 2 = 2, so the strip is 4
        // wide there.
        const float half = 0.5f * widthMultiplier_ * (startWidth_ + (endWidth_ - startWidth_) * t);
        const Color c = Color::LerpUnclamped(startColor_, endColor_, t);
        geometry_.positions.push_back(pts[i] - side * half);
        geometry_.positions.push_back(pts[i] + side * half);
        geometry_.uvs.push_back(Vector2(t, 0));
        geometry_.uvs.push_back(Vector2(t, 1));
        geometry_.colors.push_back(c);
        geometry_.colors.push_back(c);
        if (i > 0) {
            // First vertex of the previous point's pair: i = 1 gives a = 0 and triangles 0, 1, 3
            // and 0, 3, 2.
            const uint32_t a = static_cast<uint32_t>(i * 2 - 2);
            geometry_.submeshes[0].insert(geometry_.submeshes[0].end(),
                                          {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    return SubmitWorldGeometry(out, geometry_, version_);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Field("loop", &LineRenderer::loop_);
}

}  // namespace engine
