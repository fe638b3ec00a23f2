#pragma once
// Small helpers over the game-data store: initialise it once, keys by schema, lists of
// records, and the index of a record in a list. Only class-wide operations.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "kits/datastore/DataStore.h"

namespace game {

class GDEDataExtensions : public engine::MonoBehaviour {
    ENGINE_OBJECT(GDEDataExtensions, engine::MonoBehaviour)
  public:
    // Set from the start of the run until the store was initialised through this class.
    static bool initDataFlag;

    // Initialises the store from "gde_data" the first time only; logs "Error initializing!"
    // when that fails.
    static void InitDataOnce();
    static const kits::datastore::DataDictionary& GetDataDictionary();

    static std::vector<std::string> GetKeysList(std::string_view schema);
    template <class T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(SchemaNameOf(T::StaticTypeName()));
    }
    template <class T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& records);

    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys);
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(std::string_view schema) {
        return GetDataList<T>(GetKeysList(schema));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(GetKeysList<T>());
    }

    // The store's record lookup; `record` is always set, false when loading failed.
    template <class T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& record) {
        return kits::datastore::DataStore::TryGetCustom(GetDataDictionary(), key, record);
    }
    // The record, or none when the lookup failed.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> r;
        return TryGetCustom(key, r) ? r : nullptr;
    }
    // The element of the list whose key equals `key`, none when there is none.
    template <class T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& list, const std::string& key,
                             std::shared_ptr<T>& record);
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& list,
                                           const std::string& key) {
        std::shared_ptr<T> r;
        TryGetCustom(list, key, r);
        return r;
    }

    // Index of the first element whose key equals `targetKey` (exact), or -1. Empty keys and
    // absent elements are logged.
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                               const std::string& targetKey);
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                               const std::shared_ptr<T>& record) {
        return GetElementIndex(list, IsNullOrEmpty(record) ? std::string() : record->Key);
    }

    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
        return !record || record->Key.empty();
    }

    // Whether the data holds the key; logs the key when it does not.
    static bool ExistKey(const std::string& key);

    // "GDECarData" -> "Car": without a namespace, the leading "GDE" and the trailing "Data".
    static std::string SchemaNameOf(std::string_view typeName);
};

// ---- templates ----

template <class T>
std::vector<std::string> GDEDataExtensions::GetKeysList(
    const std::vector<std::shared_ptr<T>>& records) {
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const auto& r : records)
        keys.push_back(r ? r->Key : std::string());
    return keys;
}

template <class T>
std::vector<std::shared_ptr<T>> GDEDataExtensions::GetDataList(
    const std::vector<std::string>& keys) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(keys.size());
    for (const std::string& k : keys)
        if (auto r = TryGetCustom<T>(k)) list.push_back(std::move(r));
    return list;
}

template <class T>
bool GDEDataExtensions::TryGetCustom(const std::vector<std::shared_ptr<T>>& list,
                                     const std::string& key, std::shared_ptr<T>& record) {
    const int i = GetElementIndex(list, key);
    record = i >= 0 ? list[static_cast<size_t>(i)] : nullptr;
    return record != nullptr;
}

template <class T>
int GDEDataExtensions::GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                                       const std::string& targetKey) {
    if (targetKey.empty()) {
        engine::Debug::LogError("Data Key is null");
        return -1;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsNullOrEmpty(list[i])) {
            engine::Debug::LogError("Error : list[" + std::to_string(i) + "] is null!");
            continue;
        }
        if (list[i]->Key == targetKey) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
