/*
 * Turns asset files into engine objects, with one loader function for each kind of asset. A loader
 * takes a ResourceRequest and returns a new object, or nullptr when the file cannot be used.
 * RegisterAssetsTypes hands the loaders and their extensions to Resources, which calls them when a
 * path is asked for. Sprites go back through Resources::Load for their texture, so a sprite and
 * direct users of that image share one texture object.
 */
#include "engine/assets/AssetsTypes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Mesh.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/File.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The request's path carries no extension, so it is joined back on for log lines: "ui/icon" and
// ".png" give "Resources/ui/icon.png".
std::string Label(const ResourceRequest& r) {
    return "Resources/" + r.path + r.extension;
}

std::optional<Json> ReadJsonFile(const ResourceRequest& r) {
    auto text = File::ReadAllText(r.file);
    if (!text) return std::nullopt;
    return SceneFile::Parse(*text, Label(r));
}

// Cuts by the extension's length, not at the last dot, so "crate.prefab.json" gives "crate" and
// not "crate.prefab". The file name must end in the extension, in whatever letter case.
std::string FileStem(const ResourceRequest& r) {
    std::string name = r.file.filename().string();
    return name.substr(0, name.size() - r.extension.size());
}

Object* LoadTemplate(const ResourceRequest& r) {
    auto j = ReadJsonFile(r);
    if (!j) return nullptr;
    auto roots = SceneFile::Build(*j, Engine::Get().templateScene(), Label(r));
    if (!roots) return nullptr;
    if (roots->size() != 1) {
        Debug::LogError("Cannot load '" + Label(r) + "': a template holds one root object, not " +
                        std::to_string(roots->size()));
        // Build has already put these objects into the template scene, so they are destroyed
        // before the load is refused. With zero roots the loop does nothing.
        for (GameObject* g : *roots)
            Object::DestroyImmediate(g);
        return nullptr;
    }
    GameObject* root = roots->front();
    // A root without a name is named after its file, as the original engine names templates.
    const Json& first = (*j)["objects"][0];
    if (!first.contains("name")) root->SetName(FileStem(r));
    // Finish comes last, once the root count is checked and the root has its final name.
    SceneFile::Finish(*roots);
    return root;
}

Object* LoadText(const ResourceRequest& r) {
    auto text = File::ReadAllText(r.file);
    if (!text) return nullptr;
    return Engine::Get().Adopt(std::make_unique<TextAsset>(std::move(*text)));
}

Object* LoadTexture(const ResourceRequest& r) {
    auto bytes = File::ReadAllBytes(r.file);
    if (!bytes) return nullptr;
    Texture2D* t = Texture2D::Create(1, 1);
    // LoadImage fills an existing texture, so a 1 by 1 one is made first and must be destroyed
    // again when the bytes do not decode.
    if (!t->LoadImage(*bytes)) {
        Debug::LogError("Resources: '" + Label(r) + "' is not a usable image");
        Object::DestroyImmediate(t);
        return nullptr;
    }
    return t;
}

// Sprite files hold plain values only.
struct PlainValues : DeserializeContext {
    Object* ResolveLocal(int64_t) override { return nullptr; }
    Object* LoadAsset(const std::string&, const TypeInfo&) override { return nullptr; }
    // Silent because ReadVector logs its own message, which names the file and the key.
    void FieldError(const std::string&) override {}
};

// A missing key counts as success and leaves `out` alone, so the caller's defaults stand. The
// result is false just when the key is present and its value does not fit.
template <class V>
bool ReadVector(const Json& j, const char* key, V& out, const std::string& label) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    PlainValues none;
    if (FieldTraits<V>::Read(out, *it, none)) return true;
    Debug::LogError("Cannot load '" + label + "': '" + key + "' does not fit");
    return false;
}

Object* LoadSprite(const ResourceRequest& r) {
    if (r.extension != ".sprite.json") {
        // Asks for the same path again as a texture. This does not trip the self-reference check
        // in Resources, because its keys hold the loader's type as well as the file.
        auto* tex = Resources::Load<Texture2D>(r.path);
        if (!tex) return nullptr;
        return Sprite::Create(
            tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
            Vector2(0.5f, 0.5f));
    }
    auto j = ReadJsonFile(r);
    if (!j) return nullptr;
    const std::string label = Label(r);
    // The object test must come first, since indexing a JSON array by key throws. On an object, a
    // missing "texture" is inserted as null and so fails the string test.
    if (!j->is_object() || !(*j)["texture"].is_string()) {
        Debug::LogError("Cannot load '" + label + "': a sprite file names its \"texture\"");
        return nullptr;
    }
    auto* tex = Resources::Load<Texture2D>((*j)["texture"].get<std::string>());
    if (!tex) {
        Debug::LogError("Cannot load '" + label + "': the texture '" +
                        (*j)["texture"].get<std::string>() + "' is missing");
        return nullptr;
    }
    // Defaults for the optional keys: the whole texture (64 by 32 pixels gives the rect 0, 0, 64,
    // 32) and a centred pivot.
    Rect rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    Vector2 pivot(0.5f, 0.5f);
    Vector4 border;
    float ppu = 100.0f;
    if (!ReadVector(*j, "rect", rect, label) || !ReadVector(*j, "pivot", pivot, label) ||
        !ReadVector(*j, "border", border, label) || !ReadVector(*j, "pixelsPerUnit", ppu, label))
        return nullptr;
    Sprite* s = Sprite::Create(tex, rect, pivot, ppu, border);
    if (!s) Debug::LogError("Cannot load '" + label + "': the sprite does not fit its texture");
    return s;
}

Object* LoadMesh(const ResourceRequest& r) {
    auto j = ReadJsonFile(r);
    if (!j) return nullptr;
    Mesh* m = Mesh::Create();
    // ReadJson logs the reason itself, so a failure here just discards the mesh.
    if (!m->ReadJson(*j, Label(r))) {
        Object::DestroyImmediate(m);
        return nullptr;
    }
    return m;
}

}  // namespace

void RegisterAssetsTypes() {
    Register<Texture>();
    Register<Texture2D>();
    Register<Sprite>();
    Register<Mesh>();
    Register<TextAsset>();
    RegisterEnum<FilterMode>("FilterMode", {{"Point", 0}, {"Bilinear", 1}, {"Trilinear", 2}});
    RegisterEnum<TextureWrapMode>("TextureWrapMode",
                                  {{"Repeat", 0}, {"Clamp", 1}, {"Mirror", 2}, {"MirrorOnce", 3}});
    RegisterEnum<TextureFormat>("TextureFormat", {{"RGB24", 3}, {"RGBA32", 4}, {"ARGB32", 5}});

    Resources::RegisterLoader({&GameObject::StaticType(), {".prefab.json"}, LoadTemplate});
    Resources::RegisterLoader(
        {&TextAsset::StaticType(), {".txt", ".json", ".bytes", ".csv", ".xml"}, LoadText});
    Resources::RegisterLoader({&Texture2D::StaticType(), {".png", ".jpg", ".jpeg"}, LoadTexture});
    // Extensions are tried in this order, so "ok.sprite.json" wins over "ok.png" when both exist.
    // The image extensions may also belong to Texture2D, because RegisterLoader moves extensions
    // between loaders of the same type only.
    Resources::RegisterLoader(
        {&Sprite::StaticType(), {".sprite.json", ".png", ".jpg", ".jpeg"}, LoadSprite});
    Resources::RegisterLoader({&Mesh::StaticType(), {".mesh.json"}, LoadMesh});
}

}  // namespace engine
