#pragma once
// The data-editor store: the game-data resource parsed into a dictionary of items, the record
// lookup that builds typed records from it, and the preference-store encoding of each field
// kind. Main thread only.
//
// Resource format (JSON):
//   { "schemas": { "Car": { "money": "int", "nowpaint": "Item", "paint_list": "Item[]", ... } },
//     "items":   { "Truck1": { "_schema": "Car", "money": 1200, "nowpaint": "car1_Paint1", ... } }
//     }
// Field kinds: int, float, bool, string, color ([r, g, b, a]), string[]; a schema name is a
// reference to an item of that schema (its key), "Schema[]" a list of such keys.
//
// Saved values live under record key + "_" + field name: ints and floats as themselves,
// bools as 1 or 0, texts and references (the key) as text; colours and lists as JSON text.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "kits/datastore/DataDictionary.h"
#include "kits/datastore/DataRecord.h"

namespace kits::datastore {

class DataStore {
  public:
    // Loads the packaged text resource at `resourcePath`. Encrypted resources are not
    // supported. On failure the dictionary is left empty and LastError() says why.
    static bool Init(std::string_view resourcePath, bool encrypted = false);
    // The same from a text already at hand; `source` names it in messages.
    static bool InitFromText(std::string_view text, std::string_view source);
    static const std::string& LastError();

    static const DataDictionary& dataDictionary();
    static const std::vector<std::string>& GetAllKeysBySchema(std::string_view schema);

    // The record lookup: a new T, loaded from the dictionary's item of the key when there is
    // one, else from the saved values alone. Always gives a record; false when loading threw,
    // and `record` is then what was made so far. References are looked up as they are read,
    // so a chain deeper than kMaxDepth (a cycle in the data) is cut there with an error.
    template <class T>
    static bool TryGetCustom(const DataDictionary& dictionary, const std::string& key,
                             std::shared_ptr<T>& record);

    // Saved values by kind, `current` when nothing (or something of another kind) is saved.
    static int SavedInt(std::string_view key, std::string_view field, int current);
    static float SavedFloat(std::string_view key, std::string_view field, float current);
    // True exactly when the saved integer is 1.
    static bool SavedBool(std::string_view key, std::string_view field, bool current);
    static std::string SavedString(std::string_view key, std::string_view field,
                                   const std::string& current);
    static engine::Color SavedColor(std::string_view key, std::string_view field,
                                    engine::Color current);
    static std::vector<std::string> SavedStringList(std::string_view key, std::string_view field,
                                                    const std::vector<std::string>& current);
    // False, with `out` untouched, when nothing readable as a list is saved.
    static bool ReadSavedStringList(std::string_view key, std::string_view field,
                                    std::vector<std::string>& out);
    static bool HasSaved(std::string_view key, std::string_view field);

    static void SaveInt(std::string_view key, std::string_view field, int value);
    static void SaveFloat(std::string_view key, std::string_view field, float value);
    static void SaveBool(std::string_view key, std::string_view field, bool value);
    static void SaveString(std::string_view key, std::string_view field, std::string_view value);
    static void SaveColor(std::string_view key, std::string_view field, engine::Color value);
    static void SaveStringList(std::string_view key, std::string_view field,
                               const std::vector<std::string>& value);

    // Helpers for the generated records' reference fields.
    template <class T>
    static void ReadReference(const FieldValues& fields, std::string_view field,
                              std::shared_ptr<T>& ref);
    template <class T>
    static void ReadReferenceList(const FieldValues& fields, std::string_view field,
                                  std::vector<std::shared_ptr<T>>& list);
    template <class T>
    static void LoadSavedReference(std::string_view key, std::string_view field,
                                   std::shared_ptr<T>& ref);
    template <class T>
    static void LoadSavedReferenceList(std::string_view key, std::string_view field,
                                       std::vector<std::shared_ptr<T>>& list);

    static constexpr int kMaxDepth = 16;

  private:
    template <class T>
    static std::shared_ptr<T> Lookup(const std::string& key);
    // The records of the keys, in order; empty keys and records that fail to load are left out.
    template <class T>
    static void LookupAll(const std::vector<std::string>& keys,
                          std::vector<std::shared_ptr<T>>& list);
    static int& Depth();
    static void LogLoadError(const std::string& key, const char* what);
};

// ---- templates ----

template <class T>
bool DataStore::TryGetCustom(const DataDictionary& dictionary, const std::string& key,
                             std::shared_ptr<T>& record) {
    static_assert(std::is_base_of_v<DataRecord, T>, "records derive from DataRecord");
    record = std::make_shared<T>();
    if (Depth() >= kMaxDepth) {
        record->Key = key;
        LogLoadError(key, "its references go too deep (do they form a cycle?)");
        return false;
    }
    struct Nesting {
        Nesting() { ++Depth(); }
        ~Nesting() { --Depth(); }
    } nesting;
    try {
        if (const FieldValues* fields = dictionary.Find(key))
            record->LoadFromDict(key, fields);
        else
            record->LoadFromSavedData(key);
        return true;
    } catch (const std::exception& e) {
        LogLoadError(key, e.what());
    } catch (...) {
        LogLoadError(key, "unknown error");
    }
    return false;
}

template <class T>
std::shared_ptr<T> DataStore::Lookup(const std::string& key) {
    std::shared_ptr<T> r;
    return TryGetCustom(dataDictionary(), key, r) ? r : nullptr;
}

template <class T>
void DataStore::LookupAll(const std::vector<std::string>& keys,
                          std::vector<std::shared_ptr<T>>& list) {
    list.clear();
    list.reserve(keys.size());
    for (const std::string& k : keys)
        if (!k.empty())
            if (auto r = Lookup<T>(k)) list.push_back(std::move(r));
}

// An empty key is no reference.
template <class T>
void DataStore::ReadReference(const FieldValues& fields, std::string_view field,
                              std::shared_ptr<T>& ref) {
    std::string key;
    if (!fields.Read(field, key)) return;
    ref = key.empty() ? nullptr : Lookup<T>(key);
}

template <class T>
void DataStore::ReadReferenceList(const FieldValues& fields, std::string_view field,
                                  std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> keys;
    if (fields.Read(field, keys)) LookupAll(keys, list);
}

// A saved key that differs from the current reference's key is looked up anew; a saved
// empty key clears the reference.
template <class T>
void DataStore::LoadSavedReference(std::string_view key, std::string_view field,
                                   std::shared_ptr<T>& ref) {
    static const std::string none;
    const std::string& current = ref ? ref->Key : none;
    std::string saved = SavedString(key, field, current);
    if (saved == current) return;
    ref = saved.empty() ? nullptr : Lookup<T>(saved);
}

template <class T>
void DataStore::LoadSavedReferenceList(std::string_view key, std::string_view field,
                                       std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> keys;
    if (ReadSavedStringList(key, field, keys)) LookupAll(keys, list);
}

}  // namespace kits::datastore
