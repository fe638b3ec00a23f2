/*
 * Keeps every item in three containers that must agree: values by key, all keys in order, and keys
 * grouped by schema. Add and Clear are the only writers and update all three.
 */
#include "kits/datastore/DataDictionary.h"

#include <algorithm>

namespace kits::datastore {

const FieldValues* DataDictionary::Find(std::string_view key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : &it->second;
}

const std::vector<std::string>& DataDictionary::KeysOfSchema(std::string_view schema) const {
    // One shared empty list, so an unknown schema can return a reference without inserting an
    // entry.
    static const std::vector<std::string> none;
    auto it = bySchema_.find(schema);
    return it == bySchema_.end() ? none : it->second;
}

void DataDictionary::Add(std::string key, FieldValues values) {
    auto it = items_.find(key);
    if (it != items_.end()) {
        // Under a new schema the key has to leave the old group, or both would list it.
        if (it->second.schema() != values.schema()) {
            auto& old = bySchema_[it->second.schema()];
            old.erase(std::remove(old.begin(), old.end(), key), old.end());
            bySchema_[values.schema()].push_back(key);
        }
        it->second = std::move(values);
        return;
    }
    order_.push_back(key);
    // Both key lists and the schema lookup come first, because the emplace below moves from key
    // and values.
    bySchema_[values.schema()].push_back(key);
    items_.emplace(std::move(key), std::move(values));
}

void DataDictionary::Clear() {
    items_.clear();
    order_.clear();
    bySchema_.clear();
}

}  // namespace kits::datastore
