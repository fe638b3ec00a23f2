#pragma once
// Names of enumeration values, for files and level data that store enumerations by name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string typeName;  // as level data writes it, e.g. "MissionNode+JumpType"
    std::vector<std::pair<std::string, long long>> values;
    bool registered = false;

    const std::string* NameOf(long long value) const {
        for (auto& v : values)
            if (v.second == value) return &v.first;
        return nullptr;
    }
    bool ValueOf(std::string_view name, long long& out) const {
        for (auto& v : values)
            if (v.first == name) {
                out = v.second;
                return true;
            }
        return false;
    }
};

template <class E>
EnumInfo& EnumOf() {
    static EnumInfo info;
    return info;
}

// RegisterEnum<MissionNode::JumpType>("MissionNode+JumpType", {{"Next", 0}, {"Jump", 1}});
template <class E>
void RegisterEnum(std::string typeName,
                  std::vector<std::pair<std::string, long long>> values) {
    EnumInfo& info = EnumOf<E>();
    info.typeName = std::move(typeName);
    info.values = std::move(values);
    info.registered = true;
}

}  // namespace engine
