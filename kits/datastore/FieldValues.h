#pragma once
// The field values of one game-data item as the resource gives them, with typed reads. A read
// that finds no entry, or one of another kind, leaves `out` alone so the caller's default
// stands; the store reports such entries once, when it loads the resource.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace kits::datastore {

class FieldValues {
  public:
    FieldValues() = default;
    FieldValues(std::string schema, nlohmann::json values);

    const std::string& schema() const { return schema_; }
    const nlohmann::json& values() const { return values_; }
    bool Has(std::string_view field) const { return Find(field) != nullptr; }

    bool Read(std::string_view field, int& out) const;
    bool Read(std::string_view field, float& out) const;
    bool Read(std::string_view field, bool& out) const;
    // Texts, and the keys of referenced items.
    bool Read(std::string_view field, std::string& out) const;
    // [r, g, b] or [r, g, b, a], channels 0..1.
    bool Read(std::string_view field, engine::Color& out) const;
    // Lists of texts, and lists of referenced item keys.
    bool Read(std::string_view field, std::vector<std::string>& out) const;

    // The same rules for a value on its own (saved colours and lists are JSON texts).
    static bool ToColor(const nlohmann::json& value, engine::Color& out);
    static bool ToStringList(const nlohmann::json& value, std::vector<std::string>& out);

  private:
    const nlohmann::json* Find(std::string_view field) const;

    std::string schema_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace kits::datastore
