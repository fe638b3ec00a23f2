/*
 * Turns pixels read back from the renderer into textures or PNG files. The two screenshot calls
 * queue a callback with RenderSystem and return before the picture exists, while ReadPixels and
 * RenderCameras read back at once and finish before they return. ToTexture converts the RGBA bytes
 * for all but ReadPixels, which writes into a texture the caller supplies.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// An empty image gives a 1x1 texture rather than null, so callers need no test. Alpha is set to
// 255 whatever was read.
Texture2D* ToTexture(const CapturedImage& img) {
    Texture2D* t =
        Texture2D::Create(std::max(1, img.width), std::max(1, img.height), TextureFormat::RGB24);
    if (img.width <= 0 || img.height <= 0) return t;
    std::vector<Color32> px(static_cast<size_t>(img.width) * img.height);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = Color32(img.rgba[i * 4], img.rgba[i * 4 + 1], img.rgba[i * 4 + 2], 255);
    t->SetPixels32(px);
    t->Apply();
    return t;
}

}  // namespace

void ScreenCapture::CaptureScreenshotAsTexture(std::function<void(Texture2D*)> done) {
    RenderSystem::Ensure().RequestScreenCapture([done](const CapturedImage& img) {
        Texture2D* t = ToTexture(img);
        if (done) done(t);
    });
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderSystem::Ensure().RequestScreenCapture([path](const CapturedImage& img) {
        Texture2D* t = ToTexture(img);
        std::vector<uint8_t> png = t->EncodeToPNG();
        // The PNG bytes are a separate vector, so the texture can go before the file is written.
        Object::DestroyImmediate(t);
        if (png.empty() || !File::WriteAllBytes(path, png))
            Debug::LogError("Could not write the screenshot " + path);
    });
}

void ScreenCapture::ReadPixels(Texture2D& into, Rect source, int destX, int destY) {
    // Floor and a plain cast differ below zero: -0.5 becomes -1 here, where the cast alone would
    // give 0.
    const int sx = static_cast<int>(std::floor(source.x)),
              sy = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    CapturedImage img = RenderSystem::Ensure().ReadPixels(RenderTexture::active(), sx, sy, w, h);
    // ReadPixels clamps to the target; keep the part that lands inside the texture.
    const int offX = std::max(0, sx) - sx, offY = std::max(0, sy) - sy;
    // Starts from the present pixels, so those outside the copied area keep their colour.
    std::vector<Color32> px = into.GetPixels32();
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // With source.x = -3 and destX = 10, offX is 3 and the first pixel read lands at x =
            // 13, where it would have been without clamping.
            const int tx = destX + offX + x, ty = destY + offY + y;
            if (tx < 0 || ty < 0 || tx >= into.width() || ty >= into.height()) continue;
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            const bool opaque = into.format() == TextureFormat::RGB24;
            px[static_cast<size_t>(ty) * into.width() + tx] =
                Color32(p[0], p[1], p[2], opaque ? 255 : p[3]);
        }
    into.SetPixels32(px);
}

Texture2D* ScreenCapture::RenderCameras(const std::vector<Camera*>& cameras, int width,
                                        int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    RenderTexture* target = RenderTexture::GetTemporary(width, height, 24);
    std::vector<Ref<RenderTexture>> previous;
    for (Camera* c : cameras) {
        // Null cameras get an entry too, which keeps the indices equal to those of `cameras` for
        // the restoring loop.
        previous.push_back(c ? c->targetTexture() : nullptr);
        if (!c) continue;
        c->set_targetTexture(target);
        c->Render();
    }
    // Must come before ReleaseTemporary, after which the pool may lend the target out again.
    CapturedImage img = RenderSystem::Ensure().ReadPixels(target, 0, 0, width, height);
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]) cameras[i]->set_targetTexture(previous[i].get());
    RenderTexture::ReleaseTemporary(target);
    return ToTexture(img);
}

}  // namespace engine
