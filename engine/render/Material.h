#pragma once
// A shader and its named properties: colours (_Color, _TintColor, _Tint, _horizonColor, ...),
// floats (_Exposure, ...), textures (_MainTex) with offset and scale, and vectors. A property
// never set reads as the shader's default.
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

class Shader;
class Texture;

class Material final : public Object {
    ENGINE_OBJECT(Material, Object)
  public:
    Material();
    explicit Material(Shader* shader);
    // New materials owned by the engine until destroyed.
    static Material* New(Shader* shader);
    static Material* NewCopy(const Material& source);

    Shader* shader() const { return shader_.get(); }
    void set_shader(Shader* s) { shader_ = s; }

    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }
    // The shader's queue unless set (-1).
    int renderQueue() const;
    void set_renderQueue(int q) { renderQueue_ = q; }

    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;
    // Textures are Texture2D or RenderTexture objects.
    void SetTexture(std::string_view name, Texture* texture);
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 o);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 s);
    Vector2 GetTextureScale(std::string_view name) const;
    // Set on this material, or known to its shader with a default.
    bool HasProperty(std::string_view name) const;
    void CopyPropertiesFromMaterial(const Material& other);

    static void Reflect(TypeBuilder<Material>& t);

  private:
    struct TexSlot {
        Ref<Texture> texture;
        Vector2 offset = Vector2(0, 0);
        Vector2 scale = Vector2(1, 1);
    };
    Ref<Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TexSlot, std::less<>> textures_;
    int renderQueue_ = -1;
};

}  // namespace engine
