/*
 * Culls, sorts and draws the scene's renderers for each camera, then lets the canvas, the overlay
 * passes and the pending captures have the screen. Render runs that sequence, and DrawCamera does
 * the work for one camera, marking the renderers it finds in view. Render clears those marks
 * beforehand and afterwards uses them with visible_ to report changes. gl_ exists only while the
 * backend uses GL, so testing it is how GL work is skipped. Drawing needs the backend's context
 * current, which Render and RenderCamera arrange before calling DrawCamera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GLHeaders.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSource.h"

namespace engine {

namespace {

// The camera being drawn, or null outside DrawCamera.
Camera* g_current = nullptr;

// Sets the current camera for one scope and puts the previous one back on any exit, so a camera
// drawn from within another's drawing leaves the outer one current again.
struct CurrentCamera {
    explicit CurrentCamera(Camera* c) : prev(g_current) { g_current = c; }
    ~CurrentCamera() { g_current = prev; }
    Camera* prev;
};

// Six planes (a, b, c, d) of a view-projection matrix, pointing inwards.
void FrustumPlanes(const Matrix4x4& m, Vector4 out[6]) {
    // A point is inside when -w <= x, y, z <= w in clip space. Each bound is a sum or difference
    // of the last row and another: x >= -w becomes (r3 + r0) · p >= 0. The planes are not
    // normalised, so their values give a side, not a true distance.
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto add = [](Vector4 a, Vector4 b) {
        return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
    };
    auto sub = [](Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    };
    out[0] = add(r3, r0), out[1] = sub(r3, r0), out[2] = add(r3, r1);
    out[3] = sub(r3, r1), out[4] = add(r3, r2), out[5] = sub(r3, r2);
}

// Compares the centre's signed value d with r, the box's reach along the plane normal; both scale
// with the normal, so its length does not matter. For plane (1, 0, 0, 1) and extent 1, a centre at
// x = -3 gives -2 + 1 < 0 and is rejected, while x = -1.5 gives -0.5 + 1 and stays. A box outside
// near a frustum corner can still pass, which costs a draw but hides nothing.
bool BoxInFrustum(const Bounds& b, const Vector4 planes[6]) {
    const Vector3 c = b.center, e = b.extents;
    for (int i = 0; i < 6; ++i) {
        const Vector4& p = planes[i];
        float d = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        float r = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
        if (d + r < 0) return false;
    }
    return true;
}

// The light that stands for the sun: the one set in the render settings, or the brightest
// enabled directional light.
Light* Sun(const std::vector<Light*>& lights) {
    // The chosen sun is used even when the camera's mask kept it out of the list; an inactive one
    // falls through to the search.
    if (Light* s = RenderSettings::sun())
        if (s->isActiveAndEnabled()) return s;
    Light* best = nullptr;
    for (Light* l : lights)
        if (l->type() == LightType::Directional && (!best || l->intensity() > best->intensity()))
            best = l;
    return best;
}

// Scales the colour channels and leaves alpha alone.
Color Scaled(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

}  // namespace

// Starting on the null backend keeps backend_ non-null from the start, so other methods use it
// unchecked.
RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>(1280, 720)) {}

RenderSystem::~RenderSystem() {
    if (gl_) {
        // GL deletes act on the current context, so the GL layer must go while its own context is
        // current and the backend still lives.
        backend_->MakeCurrent();
        gl_.reset();
    }
    // The sky, ambient and fog belong to the run that set them, and so does a screen size
    // that came from this system's surface.
    RenderSettings::Reset();
    if (setScreen_) Screen::Reset();
}

RenderSystem* RenderSystem::Get() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<RenderSystem>() : nullptr;
}

RenderSystem& RenderSystem::Ensure() {
    return *Engine::Get().GetOrAddSystem<RenderSystem>(kOrderRender);
}

// The order matters: the old GL layer is freed under the old context, then the backend is swapped,
// and the new layer is created once the new context is current. A null backend is ignored and the
// present one stays.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    if (!backend) return;
    // A new surface sets the screen's size (a window keeps it up to date from then on).
    Screen::SetSize(backend->width(), backend->height());
    setScreen_ = true;
    if (gl_) {
        backend_->MakeCurrent();
        gl_.reset();
    }
    backend_ = std::move(backend);
    if (backend_->usesGL()) {
        backend_->MakeCurrent();
        gl_ = std::make_unique<GLRenderer>();
    }
}

void RenderSystem::ScreenSize(int& w, int& h) {
    // The screen is what Screen says: the window sets it from its drawable, tests and headless
    // runs set it by hand, and off-screen surfaces follow it at the next frame.
    w = Screen::width();
    h = Screen::height();
}

Camera* RenderSystem::currentCamera() {
    return g_current;
}

void RenderSystem::EnsureTarget(RenderTexture& t) {
    if (!gl_) return;
    backend_->MakeCurrent();
    gl_->EnsureTarget(t);
}

void RenderSystem::FreeTarget(RenderTexture& t) {
    if (!gl_) return;
    backend_->MakeCurrent();
    gl_->FreeTarget(t);
}

// Render textures are brought up to date and hand out their own GL texture; others are described
// as pixels and looked up by instance id and version. It does not make the context current, so the
// caller must have done that.
unsigned RenderSystem::TextureHandle(Object* texture) {
    if (!gl_ || !texture) return 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        gl_->EnsureTarget(*rt);
        return rt->glTexture;
    }
    TexturePixels px;
    if (!TextureSource::Describe(texture, px)) return 0;
    return gl_->Texture(texture->GetInstanceID(), px.version, px.width, px.height, px.rgba,
                        px.repeat, px.point);
}

void RenderSystem::Render() {
    ++framesRendered_;
    if (gl_) backend_->MakeCurrent();
    // Done before any camera draws, so the whole frame uses one size. Windows are left out because
    // they report their own.
    if (backend_->kind() != RenderBackendKind::Window &&
        (backend_->width() != Screen::width() || backend_->height() != Screen::height()))
        backend_->Resize(Screen::width(), Screen::height());
    std::vector<Renderer*> renderers = FindObjectsOfType<Renderer>();
    // DrawCamera only ever sets this flag, so clearing it here makes it mean "seen by at least one
    // camera" once the loop ends.
    for (Renderer* r : renderers)
        r->SetVisibleThisFrame(false);

    std::vector<Camera*> cameras = Camera::allCameras();
    // The stable form keeps the given camera order within both groups.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](Camera* c) { return c->targetTexture() != nullptr; });
    int w = backend_->width(), h = backend_->height();
    if (gl_ && cameras.empty()) {
        // Nothing draws the screen: it shows black, as a player's screen would.
        gl_->BindTarget(backend_->screenFramebuffer(),
                        Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        gl_->Clear(true, true, Color::black());
    }
    for (Camera* c : cameras)
        DrawCamera(*c, renderers);

    CanvasRenderer::Draw(*this, w, h);
    for (auto& pass : overlays_)
        pass(*this, w, h);

    // Visibility: each renderer that changed hears of it once.
    std::vector<Ref<Renderer>> now;
    for (Renderer* r : renderers)
        if (r->visibleThisFrame()) now.push_back(r);
    // Renderers that dropped out are told first, then those in view; one still in view is skipped
    // here, so it is committed once. References are checked again before each call because a
    // callback may destroy a renderer.
    for (auto& ref : visible_)
        if (Renderer* r = ref.get(); r && !r->visibleThisFrame()) r->CommitVisibility();
    for (auto& ref : now)
        if (Renderer* r = ref.get()) r->CommitVisibility();
    visible_ = std::move(now);

    if (!captures_.empty()) {
        CapturedImage img = ReadScreen();
        // The list is emptied before the callbacks run, so one that asks for another capture
        // queues it for the next Render instead of changing the list being walked.
        auto pending = std::move(captures_);
        captures_.clear();
        for (auto& done : pending)
            done(img);
    }
}

void RenderSystem::EndOfFrame() {
    if (!gl_) return;
    backend_->MakeCurrent();
    backend_->Present();
    gl_->EndFrame();
}

// Draws one camera at once, without the canvas, overlays or visibility callbacks that Render adds.
void RenderSystem::RenderCamera(Camera& camera) {
    if (gl_) backend_->MakeCurrent();
    std::vector<Renderer*> renderers = FindObjectsOfType<Renderer>();
    DrawCamera(camera, renderers);
}

// Binds and clears the target, culls and sorts the renderers, then submits each submesh with its
// material and lights. Without GL it stops after culling, with visibility marks and the draw count
// already set.
void RenderSystem::DrawCamera(Camera& cam, std::vector<Renderer*>& renderers) {
    CurrentCamera scope(&cam);
    RenderTexture* target = cam.targetTexture();
    unsigned fbo = backend_->screenFramebuffer();
    if (target && gl_) {
        gl_->EnsureTarget(*target);
        fbo = target->glFramebuffer;
    }
    const Rect vp = cam.pixelRect();
    const Matrix4x4 view = cam.worldToCameraMatrix();
    const Matrix4x4 viewProj = cam.projectionMatrix() * view;
    const Vector3 camPos = cam.transform()->position();
    const Vector3 camFwd = cam.transform()->forward();

    if (gl_) {
        gl_->BindTarget(fbo, vp);
        switch (cam.clearFlags()) {
            case CameraClearFlags::Skybox: {
                Material* sky = RenderSettings::skybox();
                GLRenderer::Sky s;
                if (sky) {
                    // Doubling makes a tint of 0.5 neutral: 0.5 * 2 = 1 leaves the top colour as
                    // it is.
                    const Color tint = Scaled(sky->GetColor("_Tint"), 2.0f);
                    const Color top = sky->GetColor("_Color");
                    s.top = Color(top.r * tint.r, top.g * tint.g, top.b * tint.b);
                    s.horizon =
                        sky->HasProperty("_horizonColor") ? sky->GetColor("_horizonColor") : s.top;
                    s.bottom = Scaled(s.horizon, 0.6f);
                    s.exposure = sky->GetFloat("_Exposure");
                } else {
                    s.top = Color(0.33f, 0.52f, 0.83f);
                    s.horizon = Color(0.74f, 0.84f, 0.95f);
                    s.bottom = Color(0.37f, 0.35f, 0.34f);
                }
                gl_->Clear(false, true, Color());
                gl_->DrawSky(s, viewProj.inverse(), camPos);
                break;
            }
            case CameraClearFlags::SolidColor:
                gl_->Clear(true, true, cam.backgroundColor());
                break;
            case CameraClearFlags::Depth:
                gl_->Clear(false, true, Color());
                break;
            case CameraClearFlags::Nothing:
                break;
        }
    }

    // Culling: layer, distance (per-layer or far plane) and the view frustum.
    Vector4 planes[6];
    FrustumPlanes(viewProj, planes);
    struct Item {
        Renderer* r;
        Bounds bounds;
        float distance;
        int queue;
    };
    std::vector<Item> items;
    const auto& layerDist = cam.layerCullDistances();
    for (Renderer* r : renderers) {
        if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
        const int layer = r->gameObject()->layer();
        if (!(cam.cullingMask() & (1 << layer))) continue;
        Bounds b;
        if (!r->WorldBounds(b)) continue;
        // A positive layer distance replaces the far plane for that layer; zero or less falls back
        // to it.
        const float limit = layerDist[layer] > 0 ? layerDist[layer] : cam.farClipPlane();
        const Vector3 toCenter = b.center - camPos;
        // Spherical culling measures straight to the centre, otherwise only depth along the view
        // counts. A centre 3 to the side and 4 ahead is at 5 or 4. The same value orders
        // transparent items below.
        const float dist =
            cam.layerCullSpherical() ? toCenter.magnitude() : Vector3::Dot(toCenter, camFwd);
        // Subtracting the box's radius keeps a large object until its nearest possible point is
        // past the limit: distance 110, radius 15 and limit 100 give 95, so it stays.
        if (dist - b.extents.magnitude() > limit) continue;
        if (!BoxInFrustum(b, planes)) continue;
        Material* m = r->sharedMaterial();
        // Without a material the item gets 2000, which sorts it among the opaque ones.
        items.push_back({r, b, dist, m ? m->renderQueue() : 2000});
        r->SetVisibleThisFrame(true);
    }
    // Queues from 2500 up count as transparent and come last. Opaque items of one queue keep the
    // order they were found in. Queues 3000 at distance 3, 2000, and 3000 at distance 8 are drawn
    // as 2000, then 8, then 3, so nearer surfaces blend over farther ones.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        const bool ta = a.queue >= 2500, tb = b.queue >= 2500;
        if (ta != tb) return !ta;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (ta) return a.distance > b.distance;  // transparent: far to near
        return false;
    });
    // Counted before BuildDraw runs, so an item that then declines to draw is still included.
    lastDrawCount_ = static_cast<int>(items.size());
    if (!gl_) return;

    // Lights for this camera.
    std::vector<Light*> lights;
    // A light takes part when its mask shares at least one layer with the camera's; the renderer's
    // own layer is not compared.
    for (Light* l : FindObjectsOfType<Light>())
        if (l->isActiveAndEnabled() && (l->cullingMask() & cam.cullingMask())) lights.push_back(l);
    Light* sun = Sun(lights);
    GLRenderer::Params base;
    base.viewProjection = viewProj;
    base.cameraPosition = camPos;
    base.ambient = Scaled(RenderSettings::ambientLight(), RenderSettings::ambientIntensity());
    if (sun) {
        base.lightDirection = sun->transform()->forward();
        base.lightColor = Scaled(sun->color(), sun->intensity());
    }
    if (RenderSettings::fog()) {
        base.fogMode = static_cast<int>(RenderSettings::fogMode());
        base.fogColor = RenderSettings::fogColor();
        base.fogDensity = RenderSettings::fogDensity();
        base.fogStart = RenderSettings::fogStartDistance();
        base.fogEnd = RenderSettings::fogEndDistance();
    }
    std::vector<GLRenderer::PointLight> points;
    // Spot lights are passed on as point lights, with position, range and colour but no direction
    // or cone.
    for (Light* l : lights)
        if (l->type() == LightType::Point || l->type() == LightType::Spot)
            points.push_back(
                {l->transform()->position(), l->range(), Scaled(l->color(), l->intensity())});

    for (const Item& it : items) {
        RenderDraw draw;
        if (!it.r->BuildDraw(draw, cam)) continue;
        const int submeshes = gl_->SubmeshCount(draw);
        std::vector<Material*> mats = it.r->sharedMaterials();
        // A fresh copy per renderer keeps one object's point lights from carrying over to the
        // next.
        GLRenderer::Params p = base;
        if (!points.empty()) {
            // The four nearest lights whose range reaches the renderer's box.
            const Vector3 pos = it.bounds.center;
            const float reach = it.bounds.extents.magnitude();
            std::vector<GLRenderer::PointLight> near = points;
            std::sort(near.begin(), near.end(), [&](const auto& a, const auto& b) {
                return (a.position - pos).sqrMagnitude() < (b.position - pos).sqrMagnitude();
            });
            p.pointCount = 0;
            for (const GLRenderer::PointLight& l : near) {
                if (p.pointCount == 4) break;
                // Sorting is by distance alone, so a light out of reach is skipped rather than
                // ending the loop: a farther one may have a longer range. With range 5 and reach
                // 1, a light 6 away still counts.
                if ((l.position - pos).magnitude() > l.range + reach) continue;
                p.points[p.pointCount++] = l;
            }
        }
        // A mirroring transform has a negative determinant and flips the winding, so culling back
        // faces would remove the visible side.
        p.cullBack = draw.model.determinant() > 0;
        for (int s = 0; s < submeshes; ++s) {
            // The last material serves the remaining submeshes: with two materials and four
            // submeshes the indices are 0, 1, 1, 1.
            Material* m = mats.empty() ? nullptr : mats[std::min<size_t>(s, mats.size() - 1)];
            Shader* sh = m ? m->shader() : nullptr;
            const ShaderKind kind = sh ? sh->kind() : ShaderKind::Lit;
            // These are set again for every submesh because p is reused, and a blended one would
            // otherwise leave its state to the next.
            p.texture = 0;
            p.textureST = Vector4(1, 1, 0, 0);
            p.blend = false;
            p.depthWrite = true;
            p.color = m ? m->color() : Color::white();
            if (m) {
                p.texture = TextureHandle(m->mainTexture());
                Vector2 sc = m->mainTextureScale(), off = m->mainTextureOffset();
                p.textureST = Vector4(sc.x, sc.y, off.x, off.y);
            }
            switch (kind) {
                case ShaderKind::Lit:
                    p.kind = GLRenderer::kLit;
                    break;
                case ShaderKind::Unlit:
                case ShaderKind::Sky:
                    p.kind = GLRenderer::kUnlit;
                    break;
                case ShaderKind::Transparent:
                case ShaderKind::Additive:
                    p.blend = true;
                    // Transparent surfaces leave depth untouched, so they do not hide others drawn
                    // after them.
                    p.depthWrite = false;
                    // sh cannot be null here: without a shader the kind is Lit, which takes
                    // another case.
                    if (m && m->HasProperty("_TintColor") &&
                        (kind == ShaderKind::Additive ||
                         sh->name().find("Particles") != std::string::npos)) {
                        p.kind = kind == ShaderKind::Additive ? GLRenderer::kAdditive
                                                              : GLRenderer::kTint;
                        p.color = m->GetColor("_TintColor");
                    } else {
                        p.kind = GLRenderer::kUnlit;
                    }
                    break;
            }
            // Lines have no back face and two-sided geometry shows both, so this overrides the
            // determinant test.
            if (draw.lines || draw.twoSided) p.cullBack = false;
            gl_->DrawMesh(draw, s, p);
        }
    }
    gl_->SetScissor(false);
}

CapturedImage RenderSystem::ReadPixels(RenderTexture* source, int x, int y, int w, int h) {
    CapturedImage img;
    int tw = backend_->width(), th = backend_->height();
    if (source) tw = source->width(), th = source->height();
    // The corner is clamped first because the size left depends on it: on a target 100 wide, x =
    // 90 and w = 20 give w = 10. A corner outside the far edge gives an empty image.
    x = std::clamp(x, 0, tw);
    y = std::clamp(y, 0, th);
    w = std::clamp(w, 0, tw - x);
    h = std::clamp(h, 0, th - y);
    img.width = w;
    img.height = h;
    // Widening before the multiplication keeps the byte count from overflowing int.
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    if (!gl_) {
        // Every fourth byte from index 3 is alpha, so the zeroed image becomes opaque black.
        for (size_t i = 3; i < img.rgba.size(); i += 4)
            img.rgba[i] = 255;
        return img;
    }
    backend_->MakeCurrent();
    unsigned fbo = backend_->screenFramebuffer();
    if (source) {
        gl_->EnsureTarget(*source);
        fbo = source->glFramebuffer;
    }
    if (w > 0 && h > 0) gl_->ReadPixels(fbo, x, y, w, h, img.rgba.data());
    return img;
}

CapturedImage RenderSystem::ReadScreen() {
    return ReadPixels(nullptr, 0, 0, backend_->width(), backend_->height());
}

// Empty functions are dropped here, since calling one in Render would throw.
void RenderSystem::RequestScreenCapture(std::function<void(const CapturedImage&)> done) {
    if (done) captures_.push_back(std::move(done));
}

}  // namespace engine
