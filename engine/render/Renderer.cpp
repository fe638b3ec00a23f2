/*
 * Manages what renderers have in common: material slots, world bounds and visibility callbacks.
 * Materials sit in two parallel lists, the slots in use and the private copies made for them, and
 * asking for a private copy puts it in the slot itself. Visibility works in two steps:
 * SetVisibleThisFrame records the new state, then CommitVisibility compares it with the last one
 * and tells the behaviours.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SafeCall.h"
#include "engine/render/Material.h"

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0].get();
}

void Renderer::set_sharedMaterial(Material* m) {
    if (materials_.empty())
        materials_.push_back(m);
    else
        materials_[0] = m;
    // Forgets the private copy of the replaced material, so the next material() call copies the
    // new one.
    if (!instances_.empty()) instances_[0] = nullptr;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : materials_)
        out.push_back(m.get());
    return out;
}

void Renderer::set_sharedMaterials(const std::vector<Material*>& m) {
    materials_.assign(m.begin(), m.end());
    instances_.clear();
}

// Needs slot < materials_.size(). The copy also replaces the slot's entry, so sharedMaterial()
// returns the copy from then on.
Material* Renderer::InstanceAt(size_t slot) {
    if (instances_.size() < materials_.size()) instances_.resize(materials_.size());
    // A copy counts only while the slot still points to it; otherwise a new one is made from the
    // slot's present material.
    if (instances_[slot] && instances_[slot].get() == materials_[slot].get())
        return instances_[slot].get();
    Material* shared = materials_[slot].get();
    Material* copy = shared ? Material::NewCopy(*shared) : Material::New(nullptr);
    if (shared) copy->set_name(shared->name() + " (Instance)");
    instances_[slot] = copy;
    materials_[slot] = copy;
    return copy;
}

Material* Renderer::material() {
    // A renderer without materials gets one empty slot, which InstanceAt fills with a material
    // made from no source.
    if (materials_.empty()) materials_.push_back(nullptr);
    return InstanceAt(0);
}

std::vector<Material*> Renderer::materials() {
    if (materials_.empty()) materials_.push_back(nullptr);
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i)
        out.push_back(InstanceAt(i));
    return out;
}

bool Renderer::WorldBounds(Bounds& out) const {
    Bounds local;
    if (!LocalBounds(local)) return false;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 mn = local.min(), mx = local.max();
    // Starting at a real corner with zero size keeps points outside the object, such as the world
    // origin, out of the box.
    out = Bounds(m.MultiplyPoint3x4(mn), Vector3::zero());
    // The bits of i pick the corner: 5 is binary 101, so max x, min y, max z. All eight are
    // needed, since a rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 c((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        out.Encapsulate(m.MultiplyPoint3x4(c));
    }
    return true;
}

Bounds Renderer::bounds() const {
    Bounds b;
    return WorldBounds(b) ? b : Bounds(transform()->position(), Vector3::zero());
}

bool Renderer::CommitVisibility() {
    if (visibleNow_ == visible_) return false;
    // Set before the callbacks, so isVisible() already gives the new state inside them.
    visible_ = visibleNow_;
    GameObject* go = gameObject();
    // Collected first and held as Refs, because a callback may destroy behaviours; those read null
    // below and are skipped.
    std::vector<Ref<MonoBehaviour>> receivers;
    for (MonoBehaviour* b : go->GetComponents<MonoBehaviour>())
        receivers.push_back(b);
    for (auto& r : receivers) {
        MonoBehaviour* b = r.get();
        if (!b) continue;
        if (visible_)
            SafeCall(b, "OnBecameVisible", [&] { EngineCallbacks::BecameVisible(*b); });
        else
            SafeCall(b, "OnBecameInvisible", [&] { EngineCallbacks::BecameInvisible(*b); });
    }
    return true;
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    RegisterEnum<ShadowCastingMode>("ShadowCastingMode",
                                    {{"Off", 0}, {"On", 1}, {"TwoSided", 2}, {"ShadowsOnly", 3}});
    t.Field("enabled", &Renderer::enabled_)
        .Field("shadowCastingMode", &Renderer::shadowCasting_)
        .Field("receiveShadows", &Renderer::receiveShadows_)
        .Field("sortingOrder", &Renderer::sortingOrder_)
        .Field("materials", &Renderer::materials_);
}

bool Renderer::SubmitWorldGeometry(RenderDraw& out, MeshGeometry& geometry,
                                   uint64_t& version) const {
    out.id = GetInstanceID();
    // A new number on every call marks the GPU copy as stale, so the fresh geometry is read.
    out.version = ++version;
    // Only the address is passed on, so the caller's geometry must outlive the draw.
    out.geometry = &geometry;
    // The vertices are already in world space; the object's matrix would place them twice.
    out.model = Matrix4x4::identity();
    out.twoSided = true;
    return true;
}

}  // namespace engine
