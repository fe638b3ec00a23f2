/*
 * Casts a ray from the object along its forward direction and lays a textured square at the
 * nearest renderer box it meets. FindSurface does the search, LocalBounds makes a box around the
 * hit, and BuildDraw builds the square there in world space. The hit is not cached: both callers
 * search again, so each call follows the scene as it is at that moment.
 */
#include "engine/render/Projector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace engine {

bool Projector::FindSurface(Vector3& point, float& distance) const {
    const Vector3 origin = transform()->position(), dir = transform()->forward();
    const Ray ray(origin, dir);
    // Starting from the far plane makes it an exclusive limit. On equal distances the renderer
    // found first stays.
    float best = far_;
    bool found = false;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        // A projector's own bounds come from this search, so other projectors are left out before
        // their bounds are asked for.
        if (r == this || !r->enabled() || dynamic_cast<Projector*>(r)) continue;
        if (ignoreLayers_ & (1 << r->gameObject()->layer())) continue;
        if (r->transform()->IsChildOf(transform()->root())) continue;
        Bounds b;
        float t;
        if (!r->WorldBounds(b) || !b.IntersectRay(ray, t)) continue;
        t = std::max(t, 0.0f);  // starting inside a box: it is right here
        if (t >= near_ && t < best) {
            best = t;
            found = true;
        }
    }
    if (!found) return false;
    distance = best;
    point = origin + dir * best;
    return true;
}

bool Projector::LocalBounds(Bounds& out) const {
    Vector3 p;
    float d;
    if (!FindSurface(p, d)) return false;
    // Degrees times pi / 360 is half the angle in radians: at 60 degrees and distance 2, half is 2
    // * tan(30°), about 1.15.
    const float half = orthographic_ ? orthoSize_ : d * std::tan(fov_ * 3.14159265f / 360.0f);
    out = Bounds(transform()->InverseTransformPoint(p), Vector3(half * 2, half * 2, half * 2));
    return true;
}

bool Projector::BuildDraw(RenderDraw& out, const Camera& camera) {
    (void)camera;
    Vector3 p;
    float d;
    if (!FindSurface(p, d)) return false;
    const float halfY = orthographic_ ? orthoSize_ : d * std::tan(fov_ * 3.14159265f / 360.0f);
    const float halfX = halfY * aspect_;
    // Lies across the projector's view, a little above the surface so it does not flicker.
    const Vector3 right = transform()->right() * halfX, up = transform()->up() * halfY;
    const Vector3 c = p - transform()->forward() * 0.02f;
    geometry_.Clear();
    // Corners run bottom left, bottom right, top left, top right, so both triangles wind clockwise
    // as the projector sees them.
    geometry_.submeshes = {{0, 2, 3, 0, 3, 1}};
    geometry_.positions = {c - right - up, c + right - up, c - right + up, c + right + up};
    geometry_.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    return SubmitWorldGeometry(out, geometry_, version_);
}

void Projector::Reflect(TypeBuilder<Projector>& t) {
    t.Field("nearClipPlane", &Projector::near_)
        .Field("farClipPlane", &Projector::far_)
        .Field("fieldOfView", &Projector::fov_)
        .Field("aspectRatio", &Projector::aspect_)
        .Field("orthographic", &Projector::orthographic_)
        .Field("orthographicSize", &Projector::orthoSize_)
        .Field("ignoreLayers", &Projector::ignoreLayers_);
}

}  // namespace engine
