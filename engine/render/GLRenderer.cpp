/*
 * Draws skies, meshes and interface triangles with OpenGL and keeps GPU copies of meshes,
 * textures, font atlases and render targets. Copies are made on first use and renewed when the
 * source's version or size changes; EndFrame frees meshes and textures left unused for a while.
 * Drawing goes to the framebuffer last set by BindTarget, so bind first, then clear, draw the sky,
 * the meshes and finally the interface. Each draw sets the blend, depth and cull switches it
 * depends on, while the scissor carries over between calls. The GL context must be current for the
 * whole life of the object, its destruction included.
 */
#include "engine/render/GLRenderer.h"

#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/Debug.h"
#include "engine/render/FontFace.h"
#include "engine/render/GLHeaders.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// uTexST holds the texture scale in xy and the offset in zw: with (2, 2, 0.5, 0), u = 0.25 becomes
// 1.0. Normals go through their own matrix, and the world position is passed on for point lights
// and fog.
const char* kMeshVS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

// uKind chooses the shading: 0 is lit, 1 is plain colour, and higher kinds are particles. A vertex
// without a normal is treated as facing the main light. Point lights fade with the square of the
// remaining range, so at distance 5 of range 10 a light keeps 0.25. Linear fog from 10 to 50
// leaves 0.75 of the colour at distance 20, measured straight from the camera rather than by
// depth. Kind 3 fades to black, which adds nothing under additive blending.
const char* kMeshFS = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform int uKind;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
out vec4 frag;
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    vec4 c;
    if (uKind == 0) {
        vec4 albedo = base * uColor;
        vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : -uLightDir;
        if (!gl_FrontFacing) n = -n;
        vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att * att;
        }
        c = vec4(albedo.rgb * light, albedo.a);
    } else if (uKind == 1) {
        c = base * uColor;
    } else {
        // Particle tints are doubled so that the default grey leaves the texture as it is.
        c = 2.0 * base * uColor;
        c.a = min(c.a, 1.0);
    }
    if (uFogMode != 0) {
        float z = length(vWorld - uCamPos);
        float f = 1.0;
        if (uFogMode == 1) f = (uFog.z - z) / max(uFog.z - uFog.y, 1e-4);
        else if (uFogMode == 2) f = exp(-uFog.x * z);
        else f = exp(-(uFog.x * z) * (uFog.x * z));
        f = clamp(f, 0.0, 1.0);
        vec3 fogColor = uKind == 3 ? vec3(0.0) : uFogColor;
        c.rgb = mix(fogColor, c.rgb, f);
    }
    frag = c;
}
)";

// Builds one oversized triangle from the vertex number alone: (-1,-1), (3,-1) and (-1,3). It
// covers the whole viewport without a vertex buffer.
const char* kSkyVS = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes each pixel back to a world point on the far plane and colours by how steeply the view
// looks up or down. At dir.y = 0.2 the colour is halfway between horizon and top, and from 0.4 up
// it is all top; below the horizon the change is complete at -0.1.
const char* kSkyFS = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExposure;
out vec4 frag;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.4, dir.y))
                          : mix(uHorizon, uBottom, smoothstep(0.0, 0.1, -dir.y));
    frag = vec4(c * uExposure, 1.0);
}
)";

// Positions are pixels with the origin at the bottom left; x = 480 on a screen 1920 wide becomes
// -0.5.
const char* kUiVS = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uAlphaOnly the red channel is coverage that scales the vertex alpha, which suits the
// one-channel font atlas.
const char* kUiFS = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaOnly;
out vec4 frag;
void main() {
    vec4 t = texture(uTex, vUv);
    frag = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

// Logs the info log of a shader or program whose compile or link step failed.
template <class GetIv, class GetLog>
void CheckStatus(unsigned object, GLenum status, GetIv getIv, GetLog getLog, const char* what) {
    // Failure is only logged; Compile and Link still return their object. The getter functions are
    // parameters because shaders and programs have separate ones in GL.
    GLint ok = 0;
    getIv(object, status, &ok);
    if (ok) return;
    char log[2048];
    getLog(object, sizeof log, nullptr, log);
    Debug::LogError(std::string(what) + log);
}

unsigned Compile(GLenum type, const char* src) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    CheckStatus(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "Shader compile error: ");
    return s;
}

unsigned Link(const char* vs, const char* fs) {
    unsigned v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    CheckStatus(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "Shader link error: ");
    // The program keeps its attached shaders alive, so these calls only let them go together with
    // it.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// Frames a GPU copy may go unused before it is freed.
constexpr uint64_t kKeepFrames = 120;

}  // namespace

// GPU copy of one mesh: a vertex array, its two buffers and the index range of each submesh. The
// destructor frees the GL names, so entries are held through unique_ptr and must not be copied.
struct GLRenderer::MeshEntry {
    unsigned vao = 0, vbo = 0, ebo = 0;
    // The source version last uploaded; MeshFor compares it with the draw's.
    uint64_t version = 0;
    std::vector<std::pair<size_t, int>> submeshes;  // byte offset, index count
    // Frame number of the last use, read by EndFrame.
    uint64_t lastUsed = 0;
    ~MeshEntry() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// GPU copy of one texture, with the version and size it was uploaded from; it owns its GL name as
// MeshEntry does.
struct GLRenderer::TexEntry {
    unsigned tex = 0;
    uint64_t version = 0;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    ~TexEntry() { glDeleteTextures(1, &tex); }
};

// Uniform locations, looked up once per program.
struct GLRenderer::Uniforms {
    // The constructor fills these structs by position, so a new field must go in the same place in
    // both lists.
    struct {
        int model, viewProj, normalMat, texST, kind, color, tex, lightDir, lightColor, ambient,
            camPos, fogMode, fogColor, fog, pointCount, pointPos, pointColor;
    } mesh;
    struct {
        int invViewProj, camPos, top, horizon, bottom, exposure;
    } sky;
    struct {
        int screen, alphaOnly, tex;
    } ui;
};

GLRenderer::GLRenderer() {
    // Serials start at 1 and grow with each renderer, so a render texture can tell which renderer
    // made its GL objects.
    static uint64_t serials = 0;
    serial_ = ++serials;
    meshProgram_ = Link(kMeshVS, kMeshFS);
    skyProgram_ = Link(kSkyVS, kSkyFS);
    uiProgram_ = Link(kUiVS, kUiFS);
    u_ = std::make_unique<Uniforms>();
    auto M = [&](const char* n) { return glGetUniformLocation(meshProgram_, n); };
    u_->mesh = {M("uModel"),      M("uViewProj"), M("uNormalMat"),  M("uTexST"),
                M("uKind"),       M("uColor"),    M("uTex"),        M("uLightDir"),
                M("uLightColor"), M("uAmbient"),  M("uCamPos"),     M("uFogMode"),
                M("uFogColor"),   M("uFog"),      M("uPointCount"), M("uPointPos"),
                M("uPointColor")};
    auto S = [&](const char* n) { return glGetUniformLocation(skyProgram_, n); };
    u_->sky = {S("uInvViewProj"), S("uCamPos"), S("uTop"),
               S("uHorizon"),     S("uBottom"), S("uExposure")};
    auto U = [&](const char* n) { return glGetUniformLocation(uiProgram_, n); };
    u_->ui = {U("uScreen"), U("uAlphaOnly"), U("uTex")};
    // The sky has no vertex data, but the core profile refuses to draw without a vertex array
    // bound.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glEnableVertexAttribArray(0);
    // The byte offsets 0, 8 and 16 mirror UiVertex: two floats of position, two of texture
    // coordinate, four of colour. The vertex array remembers this layout and the buffer, so DrawUi
    // only has to refill the buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
}

GLRenderer::~GLRenderer() {
    meshes_.clear();
    textures_.clear();
    // RenderTexture objects may outlive the renderer and keep the old numbers; a later renderer
    // sees a foreign serial and forgets them without deleting.
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.tex);
        glDeleteRenderbuffers(1, &t.depth);
    }
    for (auto& f : fonts_)
        glDeleteTextures(1, &f.second.first);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(skyProgram_);
    glDeleteProgram(uiProgram_);
}

void GLRenderer::EndFrame() {
    ++frame_;
    // An entry last used in frame 10 goes when the counter reaches 131, the first difference above
    // 120. Fonts and render targets are not swept here.
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
    for (auto it = textures_.begin(); it != textures_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? textures_.erase(it) : std::next(it);
}

void GLRenderer::BindTarget(unsigned framebuffer, Rect vp) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
               static_cast<int>(vp.height));
    // glClear ignores the viewport but obeys the scissor, so this keeps a camera's clear inside
    // its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
              static_cast<int>(vp.height));
}

void GLRenderer::Clear(bool color, bool depth, Color c) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(c.r, c.g, c.b, c.a);
        // Clearing obeys the write masks. Earlier mesh and interface draws can leave depth writing
        // off, so the masks are opened before clearing.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        glClearStencil(0);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

void GLRenderer::DrawSky(const Sky& sky, const Matrix4x4& ivp, Vector3 cam) {
    const auto& u = u_->sky;
    glUseProgram(skyProgram_);
    glUniformMatrix4fv(u.invViewProj, 1, GL_FALSE, ivp.m);
    glUniform3f(u.camPos, cam.x, cam.y, cam.z);
    glUniform3f(u.top, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(u.horizon, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform3f(u.bottom, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    glUniform1f(u.exposure, sky.exposure);
    // With the depth test off nothing is written to depth either, so meshes drawn later always
    // appear in front. The sky paints over the whole viewport and must therefore come before them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

GLRenderer::MeshEntry* GLRenderer::MeshFor(const RenderDraw& d) {
    auto& slot = meshes_[d.id];
    if (!slot) slot = std::make_unique<MeshEntry>();
    MeshEntry* e = slot.get();
    e->lastUsed = frame_;
    if (e->vao && e->version == d.version) return e;
    MeshGeometry converted;
    if (!d.geometry && d.mesh) {
        const Mesh& m = *d.mesh;
        converted.positions = m.vertices();
        converted.normals = m.normals();
        converted.uvs = m.uv();
        converted.colors = m.colors();
        for (int s = 0; s < m.subMeshCount(); ++s) {
            const auto& t = m.GetTriangles(s);
            converted.submeshes.emplace_back(t.begin(), t.end());
        }
    } else if (!d.geometry) {
        return e->vao ? e : nullptr;
    }
    const MeshGeometry& g = d.geometry ? *d.geometry : converted;
    const size_t n = g.positions.size();
    // Twelve floats per vertex: position 3, normal 3, texture coordinate 2, colour 4.
    std::vector<float> v(n * 12);
    for (size_t i = 0; i < n; ++i) {
        float* o = &v[i * 12];
        o[0] = g.positions[i].x, o[1] = g.positions[i].y, o[2] = g.positions[i].z;
        // The mesh shader reads a zero normal as "no normal".
        Vector3 nn = i < g.normals.size() ? g.normals[i] : Vector3::zero();
        o[3] = nn.x, o[4] = nn.y, o[5] = nn.z;
        Vector2 uv = i < g.uvs.size() ? g.uvs[i] : Vector2(0, 0);
        o[6] = uv.x, o[7] = uv.y;
        // White leaves the material colour unchanged, because the shader multiplies the two.
        Color c = i < g.colors.size() ? g.colors[i] : Color::white();
        o[8] = c.r, o[9] = c.g, o[10] = c.b, o[11] = c.a;
    }
    std::vector<uint32_t> idx;
    e->submeshes.clear();
    for (const auto& sm : g.submeshes) {
        // All submeshes share one index buffer. With 6 and then 3 indices of 4 bytes, the offsets
        // are 0 and 24.
        e->submeshes.push_back({idx.size() * sizeof(uint32_t), static_cast<int>(sm.size())});
        // Indices beyond the last vertex are replaced by 0, so the GPU does not read outside the
        // vertex buffer.
        for (uint32_t k : sm)
            idx.push_back(k < n ? k : 0);
    }
    if (!e->vao) {
        glGenVertexArrays(1, &e->vao);
        glGenBuffers(1, &e->vbo);
        glGenBuffers(1, &e->ebo);
    }
    // Must be bound before the index buffer, because that binding is stored in the vertex array.
    glBindVertexArray(e->vao);
    glBindBuffer(GL_ARRAY_BUFFER, e->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                 idx.data(), GL_STATIC_DRAW);
    // 48 bytes per vertex; the offsets 0, 12, 24 and 32 below match the order in which the floats
    // were packed.
    const GLsizei stride = 12 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
    glBindVertexArray(0);
    // Recorded only after the upload, so the early return above means that the buffers hold this
    // version.
    e->version = d.version;
    return e;
}

// May upload the mesh as a side effect; a DrawMesh that follows with the same version finds it
// cached.
int GLRenderer::SubmeshCount(const RenderDraw& d) {
    MeshEntry* e = MeshFor(d);
    return e ? static_cast<int>(e->submeshes.size()) : 0;
}

// Draws one submesh with the given parameters; a missing mesh or an index out of range draws
// nothing.
void GLRenderer::DrawMesh(const RenderDraw& d, int submesh, const Params& p) {
    MeshEntry* e = MeshFor(d);
    if (!e || submesh < 0 || submesh >= static_cast<int>(e->submeshes.size())) return;
    const auto& u = u_->mesh;
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(u.model, 1, GL_FALSE, d.model.m);
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, p.viewProjection.m);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: a model
    // stretched by 2 along x multiplies a normal's x by 0.5. The shader normalises the result.
    Matrix4x4 nm = d.model.inverse().transpose();
    // The upper-left 3x3 of a column-major 4x4, so the fourth entry of each column is left out.
    float n3[9] = {nm.m[0], nm.m[1], nm.m[2], nm.m[4], nm.m[5],
                   nm.m[6], nm.m[8], nm.m[9], nm.m[10]};
    glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, n3);
    glUniform4f(u.texST, p.textureST.x, p.textureST.y, p.textureST.z, p.textureST.w);
    glUniform1i(u.kind, p.kind);
    glUniform4f(u.color, p.color.r, p.color.g, p.color.b, p.color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, p.texture ? p.texture : WhiteTexture());
    glUniform1i(u.tex, 0);
    glUniform3f(u.lightDir, p.lightDirection.x, p.lightDirection.y, p.lightDirection.z);
    glUniform3f(u.lightColor, p.lightColor.r, p.lightColor.g, p.lightColor.b);
    glUniform3f(u.ambient, p.ambient.r, p.ambient.g, p.ambient.b);
    glUniform3f(u.camPos, p.cameraPosition.x, p.cameraPosition.y, p.cameraPosition.z);
    glUniform1i(u.fogMode, p.fogMode);
    glUniform3f(u.fogColor, p.fogColor.r, p.fogColor.g, p.fogColor.b);
    // Packed as density, start, end, in the order the shader reads x, y, z.
    glUniform3f(u.fog, p.fogDensity, p.fogStart, p.fogEnd);
    // Must not exceed 4, the size of the shader's light arrays. All four slots are uploaded, but
    // the shader loops only over this count.
    glUniform1i(u.pointCount, p.pointCount);
    float pos[16], col[12];
    for (int i = 0; i < 4; ++i) {
        pos[i * 4] = p.points[i].position.x, pos[i * 4 + 1] = p.points[i].position.y;
        pos[i * 4 + 2] = p.points[i].position.z, pos[i * 4 + 3] = p.points[i].range;
        col[i * 3] = p.points[i].color.r, col[i * 3 + 1] = p.points[i].color.g,
                col[i * 3 + 2] = p.points[i].color.b;
    }
    glUniform4fv(u.pointPos, 4, pos);
    glUniform3fv(u.pointColor, 4, col);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a second pass over the same surface with the same transform is not
    // rejected.
    glDepthFunc(GL_LEQUAL);
    // This mask stays as set after the draw; Clear opens it again.
    glDepthMask(p.depthWrite ? GL_TRUE : GL_FALSE);
    if (p.cullBack) {
        glEnable(GL_CULL_FACE);
        // The engine's triangles wind clockwise seen from the front.
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (p.blend) {
        glEnable(GL_BLEND);
        // Additive particles add their alpha-weighted colour to what is there. Otherwise alpha has
        // its own factors: 0.5 drawn over an opaque 1 stays 0.5 + 0.5 = 1, where the colour
        // factors would give 0.75 and leave a render texture partly transparent.
        if (p.kind == kAdditive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // Brings back the vertex layout and the index buffer together, so the last argument of the
    // draw call is a byte offset into that buffer.
    glBindVertexArray(e->vao);
    glDrawElements(d.lines ? GL_LINES : GL_TRIANGLES, e->submeshes[submesh].second, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(e->submeshes[submesh].first));
    glBindVertexArray(0);
}

// Draws a plain triangle list, three vertices each without indices, over what is already there. w
// and h must be the target's size in pixels, since the shader divides by them. The scissor is left
// alone, so a clip set earlier applies.
void GLRenderer::DrawUi(const std::vector<UiVertex>& tris, unsigned texture, bool alphaOnly, int w,
                        int h) {
    if (tris.empty()) return;
    const auto& u = u_->ui;
    glUseProgram(uiProgram_);
    glUniform2f(u.screen, static_cast<float>(w), static_cast<float>(h));
    glUniform1i(u.alphaOnly, alphaOnly ? 1 : 0);
    glUniform1i(u.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : WhiteTexture());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The whole buffer is replaced on each call, which lets the driver hand out new storage
    // instead of waiting for earlier draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(UiVertex)),
                 tris.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tris.size()));
    glBindVertexArray(0);
}

void GLRenderer::SetScissor(bool on, Rect r) {
    if (!on) {
        // Removes the limit completely, including the one BindTarget set.
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes and would keep the previous rectangle; zero clips
    // everything instead.
    glScissor(static_cast<int>(r.x), static_cast<int>(r.y),
              static_cast<int>(r.width > 0 ? r.width : 0),
              static_cast<int>(r.height > 0 ? r.height : 0));
}

// A single white pixel, made on first use. It lets untextured draws share the textured shaders,
// since multiplying by white changes nothing.
unsigned GLRenderer::WhiteTexture() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        // The default minifying filter expects mipmaps; with only one level the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

// Returns the GL texture for an id and uploads only when the version or size differs. The repeat
// and point settings are applied only at upload, so changing them needs a new version.
unsigned GLRenderer::Texture(int64_t id, uint64_t version, int w, int h, const uint8_t* rgba,
                             bool repeat, bool point) {
    auto& slot = textures_[id];
    if (!slot) slot = std::make_unique<TexEntry>();
    TexEntry* e = slot.get();
    e->lastUsed = frame_;
    if (e->tex && e->version == version && e->w == w && e->h == h) return e->tex;
    // Without pixels the last good copy stays in use, or white when there is none, so callers get
    // a drawable name either way.
    if (!rgba || w <= 0 || h <= 0) return e->tex ? e->tex : WhiteTexture();
    if (!e->tex) glGenTextures(1, &e->tex);
    glBindTexture(GL_TEXTURE_2D, e->tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e->version = version;
    e->w = w;
    e->h = h;
    return e->tex;
}

// Copies the whole atlas again whenever its version has changed. Request all glyphs of a batch
// before calling this; a glyph added later is not in the returned texture until the next call.
unsigned GLRenderer::FontTexture(FontFace& face) {
    auto& slot = fonts_[&face];
    if (slot.first && slot.second == face.atlasVersion()) return slot.first;
    if (!slot.first) {
        glGenTextures(1, &slot.first);
        glBindTexture(GL_TEXTURE_2D, slot.first);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, slot.first);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One red byte per pixel, 2048 x 2048, which is the channel the interface shader reads as
    // coverage.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontFace::kAtlasSize, FontFace::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, face.atlas().data());
    slot.second = face.atlasVersion();
    return slot.first;
}

// Makes the texture, depth-stencil buffer and framebuffer of a render texture, or keeps them when
// this renderer made them at the present size.
void GLRenderer::EnsureTarget(RenderTexture& t) {
    if (t.glOwner == serial_ && t.glFramebuffer && t.glWidth == t.width() &&
        t.glHeight == t.height())
        return;
    // Also handles objects of another renderer, whose names are dropped rather than deleted.
    FreeTarget(t);
    glGenTextures(1, &t.glTexture);
    glBindTexture(GL_TEXTURE_2D, t.glTexture);
    // A null pointer reserves storage without contents, so the target must be cleared or fully
    // drawn before it is read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.glDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.glDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width(), t.height());
    glGenFramebuffers(1, &t.glFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.glFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.glTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.glDepth);
    // Leaves framebuffer 0 bound, so BindTarget has to come after this call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    t.glWidth = t.width();
    t.glHeight = t.height();
    t.glOwner = serial_;
    // Registered so that the destructor can free the objects even when the RenderTexture is still
    // alive.
    targets_[t.GetInstanceID()] = {t.glFramebuffer, t.glTexture, t.glDepth};
}

void GLRenderer::FreeTarget(RenderTexture& t) {
    // These numbers come from another renderer and may now name unrelated objects in this context,
    // so they are only forgotten.
    if (t.glOwner != serial_) {
        t.glFramebuffer = t.glDepth = t.glTexture = 0;
        t.glWidth = t.glHeight = 0;
        return;
    }
    targets_.erase(t.GetInstanceID());
    if (t.glFramebuffer) glDeleteFramebuffers(1, &t.glFramebuffer);
    if (t.glDepth) glDeleteRenderbuffers(1, &t.glDepth);
    if (t.glTexture) glDeleteTextures(1, &t.glTexture);
    // A zero framebuffer makes the next EnsureTarget build everything again, although glOwner
    // still matches.
    t.glFramebuffer = t.glDepth = t.glTexture = 0;
    t.glWidth = t.glHeight = 0;
}

// Copies RGBA bytes with the bottom row first. out must hold w * h * 4 bytes, 16 for a 2x2 area.
void GLRenderer::ReadPixels(unsigned framebuffer, int x, int y, int w, int h, uint8_t* out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows are written without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
