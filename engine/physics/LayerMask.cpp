/*
 * Translates between layer names, layer numbers and bit masks through one table of 32 names. The
 * first lookup fills the table from the project settings, falling back to built-in names when the
 * file is missing or malformed. Later lookups reuse it until ReloadNames clears the loaded flag.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"

namespace engine {

namespace {

using Names = std::array<std::string, 32>;

// The engine's own layers, used when the settings file cannot be read.
Names BuiltInNames() {
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

Names ReadNames() {
    const auto path = Resources::assetRoot() / "ProjectSettings.json";
    auto text = File::ReadAllText(path);
    if (!text) {
        Debug::LogWarning("Project settings not found; only the built-in layers have names");
        return BuiltInNames();
    }
    // The last argument turns exceptions off: broken text yields a discarded value, which is no
    // object and so ends in the fallback below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    auto it = json.is_object() ? json.find("layers") : json.end();
    if (it == json.end() || !it->is_array() || it->size() != 32) {
        Debug::LogWarning(
            "Project settings: \"layers\" must be a list of 32 names; only the "
            "built-in layers have names");
        return BuiltInNames();
    }
    Names n;
    for (size_t i = 0; i < 32; ++i) {
        const auto& v = (*it)[i];
        if (v.is_string()) {
            n[i] = v.get<std::string>();
        } else if (!v.is_null()) {
            // A wrong entry costs only its own name; null counts as nameless without a warning.
            Debug::LogWarning("Project settings: layer " + std::to_string(i) + " has no text name");
        }
    }
    return n;
}

struct NameTable {
    bool loaded = false;
    Names names;
};

NameTable& Table() {
    static NameTable t;
    return t;
}

const Names& LayerNames() {
    NameTable& t = Table();
    if (!t.loaded) {
        t.names = ReadNames();
        t.loaded = true;
    }
    return t.names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Nameless layers hold "", so an empty query would otherwise match the first of them. Of
    // duplicate names, the lowest layer wins.
    if (layerName.empty()) return -1;
    const Names& n = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (n[i] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return LayerNames()[layer];
}

namespace {
template <class Names>
int MaskOf(const Names& layerNames) {
    // Unsigned, so that bit 31 can be set too. Layers 0 and 4 give 1 | 16 = 17.
    unsigned mask = 0;
    for (const auto& name : layerNames) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    return MaskOf(layerNames);
}

int LayerMask::GetMask(const std::vector<std::string>& layerNames) {
    return MaskOf(layerNames);
}

void LayerMask::ReloadNames() {
    Table().loaded = false;
}

}  // namespace engine
