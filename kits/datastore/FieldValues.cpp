/*
 * Looks up one field of a JSON object and converts it to a C++ type, with the return value telling
 * whether that worked. Each Read goes through Find, checks the JSON kind and assigns `out` only
 * once the value has passed. Colours and lists go on to the static converters, which build a local
 * copy first, so a bad element halfway leaves `out` untouched.
 */
#include "kits/datastore/FieldValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kits::datastore {

FieldValues::FieldValues(std::string schema, nlohmann::json values)
    : schema_(std::move(schema)), values_(std::move(values)) {
    // Null, an array or a plain value becomes an empty object, so Find can count on an object and
    // simply misses.
    if (!values_.is_object()) values_ = nlohmann::json::object();
}

const nlohmann::json* FieldValues::Find(std::string_view field) const {
    auto it = values_.find(field);
    return it == values_.end() ? nullptr : &*it;
}

bool FieldValues::Read(std::string_view field, int& out) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_number()) return false;
    // Out-of-range designer numbers saturate rather than wrap.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (v->is_number_integer()) {
        // An unsigned value above the int64 maximum would turn negative if read as int64 and
        // saturate at the wrong end, at lo instead of hi.
        const auto n = v->is_number_unsigned() ? static_cast<double>(v->get<std::uint64_t>())
                                               : static_cast<double>(v->get<std::int64_t>());
        out = static_cast<int>(std::fmin(std::fmax(n, lo), hi));
        return true;
    }
    const double d = v->get<double>();
    // fmax and fmin return the other operand when one is NaN, so without this check NaN would come
    // out as lo.
    if (std::isnan(d)) return false;
    // The clamp comes before the cast because casting a double outside int's range is undefined.
    // The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2.
    out = static_cast<int>(std::trunc(std::fmin(std::fmax(d, lo), hi)));
    return true;
}

bool FieldValues::Read(std::string_view field, float& out) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_number()) return false;
    out = v->get<float>();
    return true;
}

bool FieldValues::Read(std::string_view field, bool& out) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_boolean()) return false;
    out = v->get<bool>();
    return true;
}

bool FieldValues::Read(std::string_view field, std::string& out) const {
    const nlohmann::json* v = Find(field);
    if (!v || !v->is_string()) return false;
    out = v->get_ref<const std::string&>();
    return true;
}

bool FieldValues::Read(std::string_view field, engine::Color& out) const {
    const nlohmann::json* v = Find(field);
    return v && ToColor(*v, out);
}

bool FieldValues::Read(std::string_view field, std::vector<std::string>& out) const {
    const nlohmann::json* v = Find(field);
    return v && ToStringList(*v, out);
}

bool FieldValues::ToColor(const nlohmann::json& value, engine::Color& out) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    // Alpha starts at 1, so [0.5, 0, 0] gives (0.5, 0, 0, 1).
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        c[i] = value[i].get<float>();
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

bool FieldValues::ToStringList(const nlohmann::json& value, std::vector<std::string>& out) {
    if (!value.is_array()) return false;
    std::vector<std::string> list;
    list.reserve(value.size());
    for (const auto& e : value) {
        if (!e.is_string()) return false;
        list.push_back(e.get<std::string>());
    }
    // Reached only when every element was a string; an empty array also succeeds and empties
    // `out`.
    out = std::move(list);
    return true;
}

}  // namespace kits::datastore
