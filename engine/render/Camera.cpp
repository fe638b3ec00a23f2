/*
 * Maps points between world, viewport and screen space for a camera and keeps the list of enabled
 * cameras. The target's size times the normalized rect gives the pixel rect, that gives the aspect
 * unless it is overridden, and the aspect feeds both the projection matrix and the way back from
 * viewport to world. These are worked out anew on each call, so a changed field, transform or
 * target shows at once. Viewport x and y run from 0 to 1 across the rect; z is the distance in
 * front of the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Enabled cameras on active objects, in the order they were enabled; kept so that main and
// allCameras, which game code asks for every frame, need no search of the scene.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

// The list holds plain pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Among several tagged cameras the lowest depth wins, and at equal depth the one enabled first;
// null when there is none.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

Camera* Camera::current() {
    return RenderSystem::currentCamera();
}

void Camera::set_layerCullDistances(const std::vector<float>& d) {
    layerCullDistances_.fill(0.0f);
    for (size_t i = 0; i < d.size() && i < layerCullDistances_.size(); ++i)
        layerCullDistances_[i] = d[i];
}

void Camera::TargetSize(int& w, int& h) const {
    if (RenderTexture* t = targetTexture_.get()) {
        w = t->width();
        h = t->height();
        return;
    }
    RenderSystem::ScreenSize(w, h);
}

// Clamps the two corners, not the size: x -0.25 and width 1 on a target 800 wide give corners 0
// and 0.75, so x 0 and width 600.
Rect Camera::pixelRect() const {
    int w, h;
    TargetSize(w, h);
    Rect r = rect_;
    float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

// Stored as fractions of the target, so 400 of 800 pixels becomes 500 when the target grows to
// 1000. A target without size leaves the rect as it was.
void Camera::set_pixelRect(Rect r) {
    int w, h;
    TargetSize(w, h);
    if (w <= 0 || h <= 0) return;
    rect_ = Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z as OpenGL's does; the world looks down +z.
    Transform* t = transform();
    // Scale is left out so that a scaled object does not stretch the view.
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // orthographicSize_ is half the height: 5 with aspect 2 spans -10 to 10 across and -5 to 5 up.
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                                orthographicSize_, near_, far_);
    return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has w 0 in perspective; the tiny value avoids a division
    // by zero.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f, d = v.z;
    const float a = aspect();
    Vector3 local;
    if (orthographic_) {
        local = Vector3(nx * orthographicSize_ * a, ny * orthographicSize_, -d);
    } else {
        // Half the vertical angle in radians. At 90 degrees t is 1, so with aspect 2 and depth 10
        // the viewport point (1, 0.5) becomes (20, 0, -10) in camera space.
        const float t = std::tan(fieldOfView_ * 3.14159265f / 360.0f);
        local = Vector3(nx * d * t * a, ny * d * t, -d);
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return Vector3(r.width > 0 ? (s.x - r.x) / r.width : 0,
                   r.height > 0 ? (s.y - r.y) / r.height : 0, s.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// screen.z must be the depth in world units; with a perspective camera, 0 gives the same point for
// all screen positions.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// v.z is ignored: rays start on the near plane. Orthographic rays all run along forward;
// perspective ones point away from the camera's position, with a direction not normalized here.
Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearPoint = ViewportToWorldPoint(Vector3(v.x, v.y, near_));
    if (orthographic_) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Awake() {
    RenderSystem::Ensure();
}

void Camera::Render() {
    if (RenderSystem* s = RenderSystem::Get()) s->RenderCamera(*this);
}

// The strings are separate from the member names, so near_ can be renamed while nearClipPlane
// stays. aspectOverride_ and layerCullDistances_ are not registered here.
void Camera::Reflect(TypeBuilder<Camera>& t) {
    RegisterEnum<CameraClearFlags>(
        "CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
    t.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("nearClipPlane", &Camera::near_)
        .Field("farClipPlane", &Camera::far_)
        .Field("clearFlags", &Camera::clearFlags_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("rect", &Camera::rect_)
        .Field("targetTexture", &Camera::targetTexture_);
}

}  // namespace engine
