/*
 * Fits screen-space root canvases to the screen and flattens each canvas's hierarchy into a list
 * of draw items. Awake, OnEnable and the render mode and scale setters end in UpdateRootRect,
 * which takes its factor from the scaler or the stored value. Enabled canvases are registered with
 * the InterfaceSystem; CollectCanvases filters and sorts that list, and CollectGraphics then walks
 * one canvas, passing clip rectangle and group alpha down from parent to child.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    RegisterEnum<RenderMode>(
        "RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    t.Field("renderMode", &Canvas::renderMode_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("pixelPerfect", &Canvas::pixelPerfect_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

void Canvas::Awake() {
    UpdateRootRect();
}

void Canvas::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->GetOrAddSystem<InterfaceSystem>(kOrderInterface)->AddCanvas(this);
        // Enabling a canvas also makes sure there is an event system, so pointer input needs no
        // setup of its own.
        e->GetOrAddSystem<EventSystem>(EventSystem::kOrder);
    }
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (InterfaceSystem* s = InterfaceSystem::Current()) s->RemoveCanvas(this);
}

void Canvas::set_renderMode(RenderMode m) {
    renderMode_ = m;
    UpdateRootRect();
}

void Canvas::set_scaleFactor(float f) {
    // Zero, negative and NaN become 1, because UpdateRootRect divides the screen size by the
    // factor.
    scaleFactor_ = f > 0 ? f : 1.0f;
    UpdateRootRect();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk does not stop at the first match, so the outermost enabled canvas wins; with none
    // above, the canvas is its own root.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // This recurses once at most: nothing enabled lies above the root, so it finds itself and goes
    // on to its own scaler or value.
    if (root != this) return root->scaleFactor();
    if (renderMode_ != RenderMode::WorldSpace)
        if (auto* s = GetComponent<CanvasScaler>(); s && s->enabled())
            return s->ComputeScaleFactor();
    return scaleFactor_;
}

Canvas* Canvas::FindRootCanvas(const Transform* element) {
    if (!element) return nullptr;
    Transform* root = element->root();
    // Unlike rootCanvas, this does not ask whether the canvas is enabled.
    if (auto* c = root->gameObject()->GetComponent<Canvas>()) return c;
    return root->gameObject()->GetComponentInChildren<Canvas>(true);
}

void Canvas::UpdateRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !gameObject() || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float f = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1920x1080 screen with factor 2 the rectangle is 960x540 units, and the scale of 2 set
    // below brings it back to 1920x1080 pixels.
    const Vector2 size(w / f, h / f);
    // Each write below happens only on a difference, so a call with nothing changed leaves the
    // tree alone. The fields are set directly and the tree is placed once for all of them.
    if (rt->anchorMin_ != Vector2() || rt->anchorMax_ != Vector2() ||
        rt->pivot_ != Vector2(0.5f, 0.5f) || rt->sizeDelta_.x != size.x ||
        rt->sizeDelta_.y != size.y) {
        rt->anchorMin_ = rt->anchorMax_ = Vector2();
        rt->pivot_ = Vector2(0.5f, 0.5f);
        rt->sizeDelta_ = size;
        rt->PlaceTree();
    }
    const Vector3 scale(f, f, f);
    if (rt->localScale().x != f || rt->localScale().y != f || rt->localScale().z != f)
        rt->set_localScale(scale);
    if (rt->localRotation() != Quaternion::identity())
        rt->set_localRotation(Quaternion::identity());
    // With the pivot in the middle, this puts the lower left corner at the world origin, so world
    // units match screen pixels as long as no parent scales the canvas.
    const Vector3 centre(w / 2, h / 2, 0);
    Vector3 p = rt->position();
    if (p.x != centre.x || p.y != centre.y || p.z != centre.z) rt->set_position(centre);
}

namespace {

void Collect(const Canvas* self, Transform* t, bool clipped, const Rect& clip, float alpha,
             std::vector<CanvasDrawItem>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree, and one that sorts itself is collected by
    // its own call. The test against self lets such a canvas through when it is the one being
    // collected.
    if (auto* c = go->GetComponent<Canvas>(); c && c != self) {
        if (!c->enabled() || c->overrideSorting()) return;
    }
    // Under an alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its parents.
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    auto* rt = dynamic_cast<RectTransform*>(t);
    auto* mask = go->GetComponent<Mask>();
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled() || !rt) continue;
        CanvasDrawItem item;
        item.graphic = g;
        item.visible = !(mask && mask->IsActive() && !mask->showMaskGraphic());
        rt->GetWorldCorners(item.corners);
        item.rect = rt->worldRect();
        item.clipped = clipped;
        item.clipRect = clip;
        item.groupAlpha = alpha;
        Color c = g->color() * g->tintColor();
        c.a *= alpha;
        item.color = c;
        out.push_back(item);
    }
    auto* m2 = go->GetComponent<RectMask2D>();
    if (rt && ((mask && mask->IsActive()) || (m2 && m2->IsActive()))) {
        Rect r = rt->worldRect();
        // Only the children get the narrowed clip; the object's own graphics were added above with
        // the clip of its ancestors. Without an outer mask, clip holds nothing useful and r is
        // taken alone.
        Rect next = clipped ? Clipping::Intersect(clip, r) : r;
        for (Transform* c : t->children())
            Collect(self, c, true, next, alpha, out);
        return;
    }
    for (Transform* c : t->children())
        Collect(self, c, clipped, clip, alpha, out);
}

}  // namespace

void Canvas::CollectGraphics(std::vector<CanvasDrawItem>& out) const {
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    // A nested canvas starts from what its ancestors already give it.
    Rect clip;
    bool clipped = Clipping::FindClipRect(transform(), clip);
    // The walk starts at the parent because Collect applies the groups on the canvas itself.
    // Starting here would count them twice, turning 0.5 into 0.25.
    float alpha = transform()->parent() ? CanvasGroup::EffectiveAlpha(transform()->parent()) : 1.0f;
    Collect(this, transform(), clipped, clip, alpha, out);
}

void Canvas::CollectCanvases(std::vector<Canvas*>& out) {
    out.clear();
    InterfaceSystem* s = InterfaceSystem::Current();
    if (!s) return;
    for (Canvas* c : s->canvases())
        if (c->isRootCanvas() || c->overrideSorting()) out.push_back(c);
    // The sort must be stable, or canvases of equal order could change places.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

}  // namespace engine
