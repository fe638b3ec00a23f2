/*
 * Holds the name registry of types and answers lookups of fields and methods by walking from a
 * class up through its bases.
 */
#include "engine/core/TypeInfo.h"

#include <map>

#include "engine/core/Object.h"

namespace engine {

namespace {
// Built on first use, so types can register during static initialization in any order. The
// transparent comparator allows lookup by string_view without making a string.
std::map<std::string, TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, TypeInfo*, std::less<>> registry;
    return registry;
}
}  // namespace

// A second type with the same name replaces the first.
void detail::AddToRegistry(TypeInfo* info) { Registry()[info->name()] = info; }

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::AllRegistered() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Registry()) out.push_back(info);
    return out;
}

// Collects the chain from derived to base, then reads it backwards to put base fields first. The
// pointers refer into each type's own field list.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields_) out.push_back(&f);
    return out;
}

// The most derived class wins when names repeat.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

std::unique_ptr<Object> TypeInfo::Create() const { return factory_ ? factory_() : nullptr; }

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        auto it = t->methods_.find(name);
        if (it != t->methods_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
