#pragma once
// A projector as the game uses it: a blob shadow. Its material is drawn as a square lying on
// the top of the first renderer below it along its forward direction (within its far plane),
// sized by the orthographic size or, for a perspective projector, by the field of view at
// that distance. Renderers on ignored layers and the projector's own object tree are passed
// over.
#include "engine/render/MeshGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Projector final : public Renderer {
    ENGINE_OBJECT(Projector, Renderer)
  public:
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float f) { far_ = f; }
    float fieldOfView() const { return fov_; }
    void set_fieldOfView(float f) { fov_ = f; }
    float aspectRatio() const { return aspect_; }
    void set_aspectRatio(float a) { aspect_ = a; }
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const { return orthoSize_; }
    void set_orthographicSize(float s) { orthoSize_ = s; }
    int ignoreLayers() const { return ignoreLayers_; }
    void set_ignoreLayers(int mask) { ignoreLayers_ = mask; }

    // Where the shadow lies now; false when nothing is below within the far plane.
    bool FindSurface(Vector3& point, float& distance) const;

    bool LocalBounds(Bounds& out) const override;
    bool BuildDraw(RenderDraw& out, const Camera& camera) override;

    static void Reflect(TypeBuilder<Projector>& t);

  private:
    float near_ = 0.1f, far_ = 100.0f, fov_ = 60.0f, aspect_ = 1.0f, orthoSize_ = 10.0f;
    bool orthographic_ = false;
    int ignoreLayers_ = 0;
    MeshGeometry geometry_;
    uint64_t version_ = 0;
};

}  // namespace engine
