#include "engine/render/Projector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Distance along the ray to the box, or false.
bool RayBox(const Vector3& o, const Vector3& d, const Bounds& b, float& t) {
    float t0 = 0, t1 = std::numeric_limits<float>::max();
    const Vector3 mn = b.min(), mx = b.max();
    for (int a = 0; a < 3; ++a) {
        const float oa = a == 0 ? o.x : a == 1 ? o.y : o.z, da = a == 0 ? d.x : a == 1 ? d.y : d.z;
        const float lo = a == 0   ? mn.x
                         : a == 1 ? mn.y
                                  : mn.z,
                    hi = a == 0   ? mx.x
                         : a == 1 ? mx.y
                                  : mx.z;
        if (std::fabs(da) < 1e-8f) {
            if (oa < lo || oa > hi) return false;
            continue;
        }
        float n = (lo - oa) / da, f = (hi - oa) / da;
        if (n > f) std::swap(n, f);
        t0 = std::max(t0, n);
        t1 = std::min(t1, f);
        if (t0 > t1) return false;
    }
    t = t0;
    return true;
}

}  // namespace

bool Projector::FindSurface(Vector3& point, float& distance) const {
    const Vector3 origin = transform()->position(), dir = transform()->forward();
    float best = far_;
    bool found = false;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (r == this || !r->enabled() || dynamic_cast<Projector*>(r)) continue;
        if (ignoreLayers_ & (1 << r->gameObject()->layer())) continue;
        if (r->transform()->IsChildOf(transform()->root())) continue;
        Bounds local;
        if (!r->LocalBounds(local)) continue;
        float t;
        if (RayBox(origin, dir, r->bounds(), t) && t >= near_ && t < best) {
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
