#include "engine/assets/Resources.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"

namespace engine {

namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = CARGOTOWN_ASSET_DIR;
    return root;
}
}  // namespace

std::filesystem::path Resources::assetRoot() { return Root(); }
void Resources::SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }

// First cut: text assets only; the full loader (templates, images, sounds, path rules, cache)
// replaces this.
Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    if (!type.IsA(TextAsset::StaticType())) return nullptr;
    for (const char* ext : {".json", ".txt", ".bytes"}) {
        auto file = Root() / "Resources" / (std::string(path) + ext);
        if (!std::filesystem::exists(file)) continue;
        auto text = File::ReadAllText(file);
        if (!text) return nullptr;
        return Engine::Get().Adopt(std::make_unique<TextAsset>(std::move(*text)));
    }
    return nullptr;
}

}  // namespace engine
