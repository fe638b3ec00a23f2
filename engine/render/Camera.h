#pragma once
// A camera: what part of the scene is drawn, from where, and into which target. Cameras draw in
// the order of their depth (lower first); each clears as its flags say and draws the renderers
// whose layer is in its culling mask and that lie within its far plane (or the per-layer cull
// distance), then the interface canvas goes over the finished screen.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
    ENGINE_OBJECT(Camera, Behaviour)
  public:
    // The first enabled camera tagged "MainCamera" on an active object; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they draw.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera drawing at the moment (inside a render), else null.
    static Camera* current();

    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float f) { fieldOfView_ = f; }
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float s) { orthographicSize_ = s; }
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float f) { far_ = f; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color c) { backgroundColor_ = c; }
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int m) { cullingMask_ = m; }
    // Per layer; 0 means the far plane.
    const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
    // Takes up to 32 entries; missing ones become 0.
    void set_layerCullDistances(const std::vector<float>& d);
    bool layerCullSpherical() const { return layerCullSpherical_; }
    void set_layerCullSpherical(bool s) { layerCullSpherical_ = s; }
    // Normalised viewport on the target (0..1).
    Rect rect() const { return rect_; }
    void set_rect(Rect r) { rect_ = r; }
    Rect pixelRect() const;
    void set_pixelRect(Rect r);
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void set_targetTexture(RenderTexture* t) { targetTexture_ = t; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Set by hand it stays until ResetAspect.
    void set_aspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    // Screen points are pixels of the target with the origin at the bottom left; z is the
    // distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Draws this camera at once into its target (the screen when it has none).
    void Render();

    static void Reflect(TypeBuilder<Camera>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Pixel size of what the camera draws into: its texture, or the screen.
    void TargetSize(int& w, int& h) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_ = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    std::array<float, 32> layerCullDistances_{};
    bool layerCullSpherical_ = false;
    Rect rect_ = Rect(0, 0, 1, 1);
    Ref<RenderTexture> targetTexture_;
    float aspectOverride_ = 0;
};

}  // namespace engine
