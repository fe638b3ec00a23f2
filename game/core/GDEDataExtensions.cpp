/*
 * Gives access to the game-data store with initialisation on first use: the lookups here reach the
 * store through GetDataDictionary, which calls InitDataOnce.
 */
#include "game/core/GDEDataExtensions.h"

namespace game {

bool GDEDataExtensions::initDataFlag = true;

void GDEDataExtensions::InitDataOnce() {
    if (!initDataFlag) return;
    if (!kits::datastore::DataStore::Init("gde_data", false))
        engine::Debug::LogError("Error initializing!");
    // Cleared after a failed Init as well, so later calls do not try again.
    initDataFlag = false;
}

const kits::datastore::DataDictionary& GDEDataExtensions::GetDataDictionary() {
    InitDataOnce();
    return kits::datastore::DataStore::dataDictionary();
}

std::vector<std::string> GDEDataExtensions::GetKeysList(std::string_view schema) {
    // Called for its initialisation only; the dictionary itself is not needed here.
    GetDataDictionary();
    return kits::datastore::DataStore::GetAllKeysBySchema(schema);
}

bool GDEDataExtensions::ExistKey(const std::string& key) {
    if (GetDataDictionary().ContainsKey(key)) return true;
    engine::Debug::LogError("Null Item Of Target Key:" + key);
    return false;
}

std::string GDEDataExtensions::SchemaNameOf(std::string_view typeName) {
    // "game::GDELevelDataData" gives "LevelData": one trailing "Data" is removed, not both.
    if (auto colon = typeName.rfind(':'); colon != std::string_view::npos)
        typeName.remove_prefix(colon + 1);
    if (auto dot = typeName.rfind('.'); dot != std::string_view::npos)
        typeName.remove_prefix(dot + 1);
    if (typeName.starts_with("GDE")) typeName.remove_prefix(3);
    if (typeName.ends_with("Data")) typeName.remove_suffix(4);
    return std::string(typeName);
}

}  // namespace game
