#pragma once
// What the preference store keeps in memory: each key with a typed value.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;

// Lets lookups by string_view go without building a std::string first.
struct PrefsKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;
using PrefsKeySet = std::unordered_set<std::string, PrefsKeyHash, std::equal_to<>>;

}  // namespace engine
