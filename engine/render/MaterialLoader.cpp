/*
 * Turns ".mat.json" resources into materials. Register hands Load to Resources; Load reads and
 * parses the file, lets FromJson build the material and then names it after the file. FromJson
 * holds the new material in a unique_ptr while it checks each part, and gives it to the engine
 * only after the last one, so a failed part leaves no half-filled material behind.
 */
#include "engine/render/MaterialLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

// Demands exactly `n` numbers. `out` may be partly written when this returns false, so callers use
// it only after true.
bool Floats(const nlohmann::json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

Object* Load(const ResourceRequest& r) {
    const std::string label = "Resources/" + r.path + r.extension;
    auto text = File::ReadAllText(r.file);
    if (!text) {
        Debug::LogError("Cannot read the material " + label);
        return nullptr;
    }
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // which is tested next.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Cannot load the material " + label + ": not JSON");
        return nullptr;
    }
    Material* m = MaterialLoader::FromJson(j, label);
    if (m) {
        // The extension has two dots, so filename().stem() would leave ".mat" on the name. Cutting
        // the registered extension's 9 characters from "Road.mat.json" gives "Road".
        std::string name = r.file.filename().string();
        m->set_name(name.substr(0, name.size() - r.extension.size()));
    }
    return m;
}

}  // namespace

void MaterialLoader::Register() {
    Resources::RegisterLoader({&Material::StaticType(), {".mat.json"}, Load});
}

Material* MaterialLoader::FromJson(const nlohmann::json& j, const std::string& source) {
    // Logs the reason and returns null, so each check below can leave with a single return.
    auto fail = [&](const std::string& why) -> Material* {
        Debug::LogError("Cannot load the material " + source + ": " + why);
        return nullptr;
    };
    if (!j.is_object()) return fail("not an object");
    std::string shader = "Standard";
    if (j.contains("shader")) {
        if (!j["shader"].is_string() || j["shader"].get<std::string>().empty())
            return fail("shader is not a name");
        shader = j["shader"].get<std::string>();
    }
    auto m = std::make_unique<Material>(Shader::Find(shader));
    if (j.contains("renderQueue")) {
        // Only JSON integers pass: 2000 is accepted, 2000.0 is not.
        if (!j["renderQueue"].is_number_integer()) return fail("renderQueue is not a whole number");
        m->set_renderQueue(j["renderQueue"].get<int>());
    }
    // Returns a pointer into `j`, not a copy, or null when the key is absent, which skips the
    // section. A key present with a JSON null still gives a pointer and then fails the object
    // check.
    auto section = [&](const char* name) -> const nlohmann::json* {
        if (!j.contains(name)) return nullptr;
        return &j[name];
    };
    if (auto* c = section("colors")) {
        if (!c->is_object()) return fail("colors is not an object");
        for (auto it = c->begin(); it != c->end(); ++it) {
            float v[4];
            // Alpha is required: [1, 0.5, 0] fails the whole material instead of being filled up
            // to four values.
            if (!Floats(it.value(), 4, v))
                return fail("colour " + it.key() + " needs [r, g, b, a]");
            m->SetColor(it.key(), Color(v[0], v[1], v[2], v[3]));
        }
    }
    if (auto* f = section("floats")) {
        if (!f->is_object()) return fail("floats is not an object");
        for (auto it = f->begin(); it != f->end(); ++it) {
            if (!it.value().is_number()) return fail("float " + it.key() + " is not a number");
            m->SetFloat(it.key(), it.value().get<float>());
        }
    }
    if (auto* v = section("vectors")) {
        if (!v->is_object()) return fail("vectors is not an object");
        for (auto it = v->begin(); it != v->end(); ++it) {
            float x[4];
            if (!Floats(it.value(), 4, x))
                return fail("vector " + it.key() + " needs four numbers");
            m->SetVector(it.key(), Vector4(x[0], x[1], x[2], x[3]));
        }
    }
    if (auto* t = section("textures")) {
        if (!t->is_object()) return fail("textures is not an object");
        for (auto it = t->begin(); it != t->end(); ++it) {
            const nlohmann::json& e = it.value();
            if (!e.is_object()) return fail("texture " + it.key() + " is not an object");
            // An entry may hold just an offset or a scale; the slot then keeps these without a
            // texture.
            if (e.contains("path")) {
                if (!e["path"].is_string()) return fail("texture " + it.key() + " has no path");
                Texture2D* tex = Resources::Load<Texture2D>(e["path"].get<std::string>());
                // A missing picture leaves the slot empty (white), as a broken link does.
                if (!tex)
                    Debug::LogWarning("Material " + source + ": texture " +
                                      e["path"].get<std::string>() + " not found");
                // This also runs with a null `tex`: the slot is still created, so HasProperty
                // finds the name and the offset and scale below have their place.
                m->SetTexture(it.key(), tex);
            }
            // Scratch space for both pairs; each is used straight after its own Floats check
            // succeeds.
            float two[2];
            if (e.contains("offset")) {
                if (!Floats(e["offset"], 2, two))
                    return fail("texture " + it.key() + " offset needs [x, y]");
                m->SetTextureOffset(it.key(), Vector2(two[0], two[1]));
            }
            if (e.contains("scale")) {
                if (!Floats(e["scale"], 2, two))
                    return fail("texture " + it.key() + " scale needs [x, y]");
                m->SetTextureScale(it.key(), Vector2(two[0], two[1]));
            }
        }
    }
    return Engine::Get().Adopt(std::move(m));
}

}  // namespace engine
