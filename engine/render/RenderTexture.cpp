/*
 * Holds the size, format and GL names of an off-screen target and leaves the GL work to
 * RenderSystem, which Create and Release call when one exists. Two function-local statics are
 * shared by the whole program: the active target and the pool behind GetTemporary. A pooled
 * texture stays in the pool while in use, and a flag tells whether it may be handed out again.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
Ref<RenderTexture>& Active() {
    static Ref<RenderTexture> a;
    return a;
}
std::vector<Ref<RenderTexture>>& Pool() {
    static std::vector<Ref<RenderTexture>> p;
    return p;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth), format_(format) {}

RenderTexture::~RenderTexture() {
    Release();
}

RenderTexture* RenderTexture::New(int width, int height, int depth, RenderTextureFormat format) {
    return Engine::Get().Adopt(std::make_unique<RenderTexture>(width, height, depth, format));
}

void RenderTexture::set_width(int w) {
    if (w == width_) return;
    // Runs before width_ changes, so FreeTarget still sees the size the target was made with.
    Release();
    width_ = std::max(1, w);
}

void RenderTexture::set_height(int h) {
    if (h == height_) return;
    Release();
    height_ = std::max(1, h);
}

bool RenderTexture::Create() {
    // Without a render system the texture still counts as created.
    if (RenderSystem* s = RenderSystem::Get()) s->EnsureTarget(*this);
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    // A repeated call finds the names at zero and skips FreeTarget, so the destructor can follow
    // an explicit Release.
    if (glTexture || glFramebuffer || glDepth)
        if (RenderSystem* s = RenderSystem::Get()) s->FreeTarget(*this);
    glTexture = glFramebuffer = glDepth = 0;
    glWidth = glHeight = 0;
    created_ = false;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth,
                                           RenderTextureFormat format) {
    auto& pool = Pool();
    // Null entries must go first, because the search below dereferences each one untested.
    pool.erase(
        std::remove_if(pool.begin(), pool.end(), [](const Ref<RenderTexture>& r) { return !r; }),
        pool.end());
    for (auto& r : pool) {
        RenderTexture* t = r.get();
        if (!t->temporaryInUse && t->width() == width && t->height() == height &&
            t->depth() == depth && t->format() == format) {
            t->temporaryInUse = true;
            return t;
        }
    }
    RenderTexture* t = New(width, height, depth, format);
    t->set_name("TempBuffer");
    t->isTemporary = true;
    t->temporaryInUse = true;
    pool.push_back(t);
    return t;
}

void RenderTexture::ReleaseTemporary(RenderTexture* t) {
    if (!t || !t->isTemporary) return;
    t->temporaryInUse = false;
    // Otherwise later pixel reads would go to a target that the pool may already have lent to
    // another caller.
    if (Active().get() == t) Active() = nullptr;
}

RenderTexture* RenderTexture::active() {
    return Active().get();
}
void RenderTexture::set_active(RenderTexture* t) {
    Active() = t;
}

}  // namespace engine
