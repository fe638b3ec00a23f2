#pragma once
// The game-data singleton, kept across scene changes: loads "gde_data" when created, hands
// out records by key or mode number, keeps the one user record that all writes to the player
// go through, and changes cash. Every record getter but GetUserData builds a new record
// object; none ever gives an absent record (a key the data lacks gives a record with only the
// values saved under it).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "kits/datastore/DataDictionary.h"

namespace game {

class GDEUserDataData;
class GDEModeDataData;
class GDELevelDataData;
class GDEShopData;
class GDEAchievementData;
class GDEAchievementStageData;

class Main : public engine::MonoBehaviour {
    ENGINE_OBJECT(Main, engine::MonoBehaviour)
  public:
    // The singleton; made on a new object "Main" kept across scene changes when none lives.
    static Main* Sington();

    std::shared_ptr<GDEUserDataData> GetUserData();
    const kits::datastore::DataDictionary& GetGameDate();
    // Keys of the schema's items in resource order; empty for a schema without items.
    std::vector<std::string> GetKeysBySchema(std::string_view schemaName);
    // "Mode" + the user record's nowMode.
    std::shared_ptr<GDEModeDataData> GetNowModeData();
    std::shared_ptr<GDEModeDataData> GetModeData(int ModeIndex);
    // "level" + levelIndex (the data has no such items: a record of saved values only).
    std::shared_ptr<GDELevelDataData> GetNowLevelData(int levelIndex);
    std::shared_ptr<GDELevelDataData> GetNowModeLevelData(const std::string& key);
    std::shared_ptr<GDEShopData> GetShopData(const std::string& key);
    std::shared_ptr<GDEAchievementData> GetAchievementData(const std::string& key);
    std::shared_ptr<GDEAchievementStageData> GetAchievementStageData(const std::string& key);

    // Takes `number` from the cash (a negative number adds; no lower bound, callers check the
    // balance), posts "DoCashScale", and counts positive amounts as spent. The balance
    // saturates at the limits of a 32-bit integer.
    void SpendCash(int number);

  protected:
    void Awake() override;

  private:
    static engine::Ref<Main> sington;
    std::shared_ptr<GDEUserDataData> _userData;
};

}  // namespace game
