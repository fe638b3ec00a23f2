#pragma once
// The OpenGL 3.3 drawing layer under the render system: shader programs, GPU copies of
// geometry and textures (kept while their version holds), the sky, meshes and interface
// triangles. Only used with a current GL context.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct RenderDraw;
class RenderTexture;
class FontFace;

class GLRenderer {
  public:
    GLRenderer();
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Frees GPU copies that were not used for a while (their owners are gone).
    void EndFrame();

    void BindTarget(unsigned framebuffer, Rect viewport);
    void Clear(bool color, bool depth, Color c);

    struct Sky {
        Color top, horizon, bottom;
        float exposure = 1;
    };
    void DrawSky(const Sky& sky, const Matrix4x4& inverseViewProjection, Vector3 cameraPosition);

    enum Kind { kLit = 0, kUnlit = 1, kTint = 2, kAdditive = 3 };
    struct PointLight {
        Vector3 position;
        float range;
        Color color;
    };
    struct Params {
        Matrix4x4 viewProjection;
        Vector3 cameraPosition;
        int kind = kLit;
        Color color = Color::white();
        unsigned texture = 0;  // 0: white
        Vector4 textureST = Vector4(1, 1, 0, 0);
        bool blend = false;
        bool depthWrite = true;
        bool cullBack = true;
        Vector3 lightDirection = Vector3(0, -1, 0);  // the way the light travels
        Color lightColor = Color::black();
        Color ambient = Color::black();
        int fogMode = 0;  // 0 off, 1 linear, 2 exp, 3 exp2
        Color fogColor;
        float fogDensity = 0, fogStart = 0, fogEnd = 1;
        PointLight points[4];
        int pointCount = 0;
    };
    void DrawMesh(const RenderDraw& draw, int submesh, const Params& p);
    int SubmeshCount(const RenderDraw& draw);

    struct UiVertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    // Triangles in target pixels (origin bottom left). alphaOnly: the texture's red channel is
    // coverage (glyph atlas).
    void DrawUi(const std::vector<UiVertex>& triangles, unsigned texture, bool alphaOnly,
                int targetWidth, int targetHeight);
    void SetScissor(bool on, Rect r = Rect());

    // GPU copy of RGBA8 pixels (rows bottom first) under an object id and a version.
    unsigned Texture(int64_t id, uint64_t version, int width, int height, const uint8_t* rgba,
                     bool repeat = true, bool point = false);
    unsigned FontTexture(FontFace& face);
    unsigned WhiteTexture();

    void EnsureTarget(RenderTexture& t);
    void FreeTarget(RenderTexture& t);
    // RGBA8, rows bottom first.
    void ReadPixels(unsigned framebuffer, int x, int y, int w, int h, uint8_t* out);

  private:
    struct MeshEntry;
    struct TexEntry;
    MeshEntry* MeshFor(const RenderDraw& draw);
    unsigned meshProgram_ = 0, skyProgram_ = 0, uiProgram_ = 0;
    unsigned skyVao_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    unsigned white_ = 0;
    uint64_t serial_ = 0;
    struct Target {
        unsigned fbo, tex, depth;
    };
    std::unordered_map<int64_t, Target> targets_;  // by render texture id
    uint64_t frame_ = 0;
    std::unordered_map<int64_t, std::unique_ptr<MeshEntry>> meshes_;
    std::unordered_map<int64_t, std::unique_ptr<TexEntry>> textures_;
    std::unordered_map<const FontFace*, std::pair<unsigned, uint64_t>> fonts_;
    struct Uniforms;
    std::unique_ptr<Uniforms> u_;
};

}  // namespace engine
