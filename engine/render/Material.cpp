/*
 * Keeps named property values in four maps, one each for colours, floats, vectors and texture
 * slots, beside a shader and a queue. Setters write to the maps without asking the shader whether
 * it knows the name. Getters look in the map first; colours and floats then try the default tables
 * below, and an unknown name ends in a fixed neutral value instead of an error.
 */
#include "engine/render/Material.h"

#include "engine/assets/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {
// Defaults of the built-in shaders, as the original ones declare them.
bool DefaultColor(std::string_view name, Color& out) {
    // The comma expression assigns `out` and then yields true, so `out` is written only when the
    // name matches.
    if (name == "_Color") return out = Color::white(), true;
    if (name == "_TintColor" || name == "_Tint") return out = Color(0.5f, 0.5f, 0.5f, 0.5f), true;
    if (name == "_horizonColor") return out = Color(0.8f, 0.9f, 1.0f, 1.0f), true;
    if (name == "_SkyTint") return out = Color(0.5f, 0.5f, 0.5f, 1.0f), true;
    if (name == "_GroundColor") return out = Color(0.369f, 0.349f, 0.341f, 1.0f), true;
    if (name == "_EmissionColor") return out = Color::black(), true;
    return false;
}
bool DefaultFloat(std::string_view name, float& out) {
    if (name == "_Exposure") return out = 1.0f, true;
    if (name == "_Cutoff") return out = 0.5f, true;
    if (name == "_Glossiness") return out = 0.5f, true;
    if (name == "_Metallic") return out = 0.0f, true;
    return false;
}
}  // namespace

Material::Material() : shader_(Shader::Find("Standard")) {
    name_ = "New Material";
}

Material::Material(Shader* shader) : shader_(shader) {
    name_ = "New Material";
}

Material* Material::New(Shader* shader) {
    return Engine::Get().Adopt(
        std::make_unique<Material>(shader ? shader : Shader::Find("Standard")));
}

Material* Material::NewCopy(const Material& source) {
    // CopyPropertiesFromMaterial takes only the four maps, so shader, queue and name are carried
    // over separately. The raw `renderQueue_` is copied: a source at -1 gives a copy that still
    // follows its shader.
    auto m = std::make_unique<Material>(source.shader());
    m->CopyPropertiesFromMaterial(source);
    m->renderQueue_ = source.renderQueue_;
    m->name_ = source.name_;
    return Engine::Get().Adopt(std::move(m));
}

int Material::renderQueue() const {
    // Any negative value counts as unset; 0 is a real queue and wins over the shader's.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::SetColor(std::string_view name, Color c) {
    colors_[std::string(name)] = c;
}

Color Material::GetColor(std::string_view name) const {
    // The maps compare with std::less<>, so find takes the string_view without building a
    // std::string.
    auto it = colors_.find(name);
    if (it != colors_.end()) return it->second;
    Color c;
    if (DefaultColor(name, c)) return c;
    return Color(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view name, float v) {
    floats_[std::string(name)] = v;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    float f = 0;
    // The result can be ignored: an unknown name leaves `f` at 0.
    DefaultFloat(name, f);
    return f;
}

void Material::SetVector(std::string_view name, Vector4 v) {
    vectors_[std::string(name)] = v;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it != vectors_.end() ? it->second : Vector4(0, 0, 0, 0);
}

void Material::SetTexture(std::string_view name, Texture* t) {
    // The first write of any kind creates the slot with offset (0, 0) and scale (1, 1), so
    // texture, offset and scale can be set in any order. A null texture keeps the slot and its
    // other values.
    textures_[std::string(name)].texture = t;
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.texture.get() : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 o) {
    textures_[std::string(name)].offset = o;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.offset : Vector2(0, 0);
}

void Material::SetTextureScale(std::string_view name, Vector2 s) {
    textures_[std::string(name)].scale = s;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.scale : Vector2(1, 1);
}

bool Material::HasProperty(std::string_view name) const {
    Color c;
    float f;
    // `c` and `f` only receive defaults that are thrown away. `_MainTex` is named here because
    // textures have no default table.
    return colors_.count(name) || floats_.count(name) || vectors_.count(name) ||
           textures_.count(name) || DefaultColor(name, c) || DefaultFloat(name, f) ||
           name == "_MainTex";
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Whole maps are replaced, so a property set only on this material is lost; it is not a merge.
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
}

void Material::Reflect(TypeBuilder<Material>& t) {
    (void)t;
}

}  // namespace engine
