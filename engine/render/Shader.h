#pragma once
// A shader by name. The built-in programs are few: lit (one directional light, ambient, fog,
// point lights), unlit (colour and texture), sky, transparent and additive; Find maps the names
// materials use onto them.
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

enum class ShaderKind { Lit, Unlit, Sky, Transparent, Additive };

class Shader final : public Object {
    ENGINE_OBJECT(Shader, Object)
  public:
    Shader() = default;
    Shader(std::string name, ShaderKind kind);

    // The shader of that name. Names the engine does not know take the program their name
    // suggests ("Unlit/...", "Particles/...", "Skybox/...", "...Transparent...") and the lit one
    // otherwise, so a material never draws nothing; an empty name gives null.
    static Shader* Find(std::string_view name);

    ShaderKind kind() const { return kind_; }
    bool isTransparent() const {
        return kind_ == ShaderKind::Transparent || kind_ == ShaderKind::Additive;
    }
    // 1000 background, 2000 geometry, 3000 transparent.
    int renderQueue() const;

    static ShaderKind KindForName(std::string_view name);

  private:
    ShaderKind kind_ = ShaderKind::Lit;
};

}  // namespace engine
