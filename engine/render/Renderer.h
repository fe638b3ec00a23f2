#pragma once
// Base of everything drawn in the 3D scene (mesh, line and particle renderers): its materials,
// its switch, its bounds and whether a camera saw it in the last frame. OnBecameVisible and
// OnBecameInvisible go to the behaviours of the object when that changes.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Mesh;
struct MeshGeometry;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// One thing to draw: geometry identified by key and version (the renderer keeps a GPU copy
// until either changes) and the matrix that places it.
struct RenderDraw {
    int64_t id = 0;
    uint64_t version = 0;
    // Read only when the GPU copy is stale: plain geometry, or else a mesh.
    const MeshGeometry* geometry = nullptr;
    const Mesh* mesh = nullptr;
    Matrix4x4 model = Matrix4x4::identity();
    bool lines = false;
    // Faces seen from behind are drawn too (lines, particles, decals).
    bool twoSided = false;
};

class Renderer : public Component {
    ENGINE_OBJECT(Renderer, Component)
  public:
    Renderer() = default;
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool e) { enabled_ = e; }
    bool isVisible() const { return visible_; }

    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void set_shadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool r) { receiveShadows_ = r; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }

    // The shared material of the first slot; setting it replaces the first slot.
    Material* sharedMaterial() const;
    void set_sharedMaterial(Material* m);
    std::vector<Material*> sharedMaterials() const;
    void set_sharedMaterials(const std::vector<Material*>& m);
    // This renderer's own copy of the first material, made on first use; changing it changes
    // only this renderer.
    Material* material();
    void set_material(Material* m) { set_sharedMaterial(m); }
    std::vector<Material*> materials();

    // World-space box around what the renderer draws.
    Bounds bounds() const;
    // The same box; false (and `out` untouched) when there is nothing to draw.
    bool WorldBounds(Bounds& out) const;
    // Box in the object's own space; empty when there is nothing to draw.
    virtual bool LocalBounds(Bounds& out) const = 0;
    // What to draw for one camera; false when nothing.
    virtual bool BuildDraw(RenderDraw& out, const Camera& camera) = 0;

    // --- for the render system ---
    void SetVisibleThisFrame(bool v) { visibleNow_ = v; }
    bool visibleThisFrame() const { return visibleNow_; }
    // Sends the visibility callbacks when the state changed; true when it did.
    bool CommitVisibility();

    static void Reflect(TypeBuilder<Renderer>& t);

  protected:
    // For renderers that build their geometry in world space each frame (lines, particles,
    // projected shadows): hands the freshly built geometry to the draw.
    bool SubmitWorldGeometry(RenderDraw& out, MeshGeometry& geometry, uint64_t& version) const;

  private:
    // The renderer's own copy of the material in `slot`, made when the slot holds none.
    Material* InstanceAt(size_t slot);

    bool enabled_ = true;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> instances_;  // per slot, made by material()
    bool visible_ = false;
    bool visibleNow_ = false;
};

}  // namespace engine
