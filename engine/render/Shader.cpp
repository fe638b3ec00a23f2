/*
 * Chooses a built-in program from words in a shader's name and keeps one Shader per exact name.
 * Find looks in a cache first and has the engine adopt a new object when the entry is missing or
 * its Ref is null.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Utf8.h"

namespace engine {

Shader::Shader(std::string name, ShaderKind kind) : kind_(kind) {
    name_ = std::move(name);
}

int Shader::renderQueue() const {
    switch (kind_) {
        case ShaderKind::Sky:
            return 1000;
        case ShaderKind::Transparent:
        case ShaderKind::Additive:
            return 3000;
        default:
            return 2000;
    }
}

ShaderKind Shader::KindForName(std::string_view name) {
    std::string n = ToLowerInvariant(name);
    // The order decides when several words match: "Particles/Additive" is Additive, not
    // Transparent, and "Unlit/Transparent" is Transparent, not Unlit. Short words match anywhere
    // in the name.
    if (Contains(n, "skybox") || Contains(n, "sky")) return ShaderKind::Sky;
    if (Contains(n, "additive") || Contains(n, "add")) return ShaderKind::Additive;
    if (Contains(n, "particle") || Contains(n, "transparent") || Contains(n, "alpha") ||
        Contains(n, "ui/") || Contains(n, "sprites/"))
        return ShaderKind::Transparent;
    if (Contains(n, "unlit")) return ShaderKind::Unlit;
    return ShaderKind::Lit;
}

Shader* Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Shaders belong to the running engine; a new engine starts with none.
    static std::unordered_map<std::string, Ref<Shader>> cache;
    auto it = cache.find(std::string(name));
    // An entry left from an earlier engine reads null here and is overwritten below.
    if (it != cache.end() && it->second) return it->second.get();
    auto* s = Engine::Get().Adopt(std::make_unique<Shader>(std::string(name), KindForName(name)));
    cache[std::string(name)] = s;
    return s;
}

}  // namespace engine
