#pragma once
// The 32 named layers and masks of them. Names come from the project settings
// (assets/ProjectSettings.json, "layers": 32 names, "" where a layer has none), read once.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer's number, or -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // The layer's name, or "" for a layer without one (and for numbers outside 0..31).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static int GetMask(const std::vector<std::string>& layerNames);

    // Reads the names again on next use (tests that point the asset root elsewhere).
    static void ReloadNames();
};

}  // namespace engine
