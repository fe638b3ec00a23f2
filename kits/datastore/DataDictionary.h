#pragma once
// The game data as loaded: item key to the item's field values, with the items kept in the
// order in which the resource lists them.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kits/datastore/FieldValues.h"

namespace kits::datastore {

class DataDictionary {
  public:
    // The item of the key, or null.
    const FieldValues* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // Every key, in resource order.
    const std::vector<std::string>& keys() const { return order_; }
    // The keys of one schema's items, in resource order; empty for a schema without items.
    const std::vector<std::string>& KeysOfSchema(std::string_view schema) const;

    // A key given twice keeps its first place and its last values.
    void Add(std::string key, FieldValues values);
    void Clear();

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    Map<FieldValues> items_;
    std::vector<std::string> order_;
    Map<std::vector<std::string>> bySchema_;
};

}  // namespace kits::datastore
