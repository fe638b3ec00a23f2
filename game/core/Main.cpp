/*
 * Serves game-data records from the store and changes the player's cash. Awake initialises the
 * store, and the record getters other than GetUserData read the dictionary directly through
 * Lookup, so they rely on that having happened. GetUserData instead keeps one shared record in
 * _userData, which SpendCash and GetNowModeData both use.
 */
#include "game/core/Main.h"

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/GDEAchievementData.h"
#include "game/core/GDEAchievementStageData.h"
#include "game/core/GDEDataExtensions.h"
#include "game/core/GDELevelDataData.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEShopData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/NotificationCenter.h"
#include "game/economy/AchievementManager.h"
#include "kits/datastore/DataStore.h"

namespace game {

using kits::datastore::DataStore;

engine::Ref<Main> Main::sington;

namespace {
template <class T>
std::shared_ptr<T> Lookup(const std::string& key) {
    std::shared_ptr<T> record;
    // The returned flag can be dropped because record is set even when loading fails.
    DataStore::TryGetCustom(DataStore::dataDictionary(), key, record);
    return record;
}
}  // namespace

Main* Main::Sington() {
    if (!sington) {
        auto* go = engine::GameObject::Create("Main");
        engine::Object::DontDestroyOnLoad(go);
        sington = go->AddComponent<Main>();
    }
    return sington.get();
}

void Main::Awake() {
    // A Main already registered stays the singleton; a later one does not replace it.
    if (!sington) sington = this;
    // A failure leaves records at their saved values; GDEDataExtensions reports it.
    DataStore::Init("gde_data", false);
}

std::shared_ptr<GDEUserDataData> Main::GetUserData() {
    // Loaded on first use and again while the kept record is missing or has an empty key;
    // otherwise callers share one object and see each other's writes.
    if (GDEDataExtensions::IsNullOrEmpty(_userData))
        GDEDataExtensions::TryGetCustom<GDEUserDataData>("UserData", _userData);
    return _userData;
}

const kits::datastore::DataDictionary& Main::GetGameDate() {
    return DataStore::dataDictionary();
}

std::vector<std::string> Main::GetKeysBySchema(std::string_view schemaName) {
    return DataStore::GetAllKeysBySchema(schemaName);
}

std::shared_ptr<GDEModeDataData> Main::GetNowModeData() {
    return Lookup<GDEModeDataData>("Mode" + std::to_string(GetUserData()->nowMode()));
}

std::shared_ptr<GDEModeDataData> Main::GetModeData(int ModeIndex) {
    return Lookup<GDEModeDataData>("Mode" + std::to_string(ModeIndex));
}

std::shared_ptr<GDELevelDataData> Main::GetNowLevelData(int levelIndex) {
    return Lookup<GDELevelDataData>("level" + std::to_string(levelIndex));
}

std::shared_ptr<GDELevelDataData> Main::GetNowModeLevelData(const std::string& key) {
    return Lookup<GDELevelDataData>(key);
}

std::shared_ptr<GDEShopData> Main::GetShopData(const std::string& key) {
    return Lookup<GDEShopData>(key);
}

std::shared_ptr<GDEAchievementData> Main::GetAchievementData(const std::string& key) {
    return Lookup<GDEAchievementData>(key);
}

std::shared_ptr<GDEAchievementStageData> Main::GetAchievementStageData(const std::string& key) {
    return Lookup<GDEAchievementStageData>(key);
}

void Main::SpendCash(int number) {
    auto user = GetUserData();
    // Worked out in 64 bits so the subtraction cannot overflow: a balance of 2147483647 with
    // number -1 gives 2147483648, which is cut back to 2147483647.
    const int64_t next = static_cast<int64_t>(user->money()) - number;
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    user->set_money(static_cast<int>(next < lo ? lo : next > hi ? hi : next));
    // Posted after the new balance is stored, so an observer that reads it sees the changed
    // amount.
    NotificationCenter::DefaultCenter()->PostNotification(this, "DoCashScale");
    if (number > 0) AchievementManager::GetSington()->StoreValue_SpendCashNumber(number);
}

}  // namespace game
