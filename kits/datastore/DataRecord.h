#pragma once
// Base of every game-data record: one item of the resource by its key, overlaid by what the
// preference store holds under that key. Records are plain objects owned by whoever asked for
// them (std::shared_ptr); two records of one key are independent objects.
#include <string>

namespace kits::datastore {

class FieldValues;

class DataRecord {
  public:
    virtual ~DataRecord() = default;

    // Reads every field from the item's values (none: only the key is set), then runs
    // LoadFromSavedData.
    virtual void LoadFromDict(const std::string& key, const FieldValues* fields) = 0;
    // Replaces each field with the value saved under key + "_" + field, where there is one.
    virtual void LoadFromSavedData(const std::string& key) = 0;

    std::string Key;
};

}  // namespace kits::datastore
