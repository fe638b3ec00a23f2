// The records and Main over the packaged game data: lookups, the setter rules, the cached
// user record, cash, and the list helpers.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/core/GDEAchievementData.h"
#include "game/core/GDEAchievementStageData.h"
#include "game/core/GDECarData.h"
#include "game/core/GDEDataExtensions.h"
#include "game/core/GDEItemData.h"
#include "game/core/GDELevelDataData.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEShopData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/Main.h"
#include "game/core/NotificationCenter.h"
#include "tests/game/core/Watchers.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PlayerPrefs;
using namespace game;

// Runs the records, Main and the list helpers against the packaged data, with a new engine for
// each test. Main builds records from the packaged values overlaid with what PlayerPrefs holds
// under "key_field", and setters write back to the same names. Tests therefore check both sides:
// they read PlayerPrefs after a set, or write PlayerPrefs and look the record up again. A repeated
// lookup gives a new record object, except for the user record, which Main keeps.
class GameDataTest : public ::testing::Test {
  protected:
    // The call list is shared between tests, so it is emptied here. The engine member already
    // exists by now, which Main needs.
    void SetUp() override {
        coretest::RegisterWatchers();
        coretest::Calls().clear();
        Main::Sington();  // loads the data
    }
    Main& main() { return *Main::Sington(); }

    testsupport::TestEngine env;
};

TEST_F(GameDataTest, MainIsOneObjectKeptAcrossScenes) {
    Main* m = Main::Sington();
    EXPECT_EQ(Main::Sington(), m);
    EXPECT_EQ(m->gameObject()->name(), "Main");
    EXPECT_TRUE(m->gameObject()->scene()->isKeptScene());
    engine::Object::DestroyImmediate(m->gameObject());
    Main* again = Main::Sington();
    // Compares with null rather than with m, because the new object may be given the address of
    // the destroyed one. Reading the user record then shows that the replacement has loaded its
    // data.
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->GetUserData()->Key, "UserData");
}

TEST_F(GameDataTest, TheMissingLevel7RecordCarriesOnlyWhatWasSavedUnderItsKey) {
    // The number becomes the key "level7", which the packaged data lacks (see
    // ExistKeyLogsAKeyTheDataLacks). The lookup still gives a usable record with every field at
    // its zero value.
    auto fresh = main().GetNowLevelData(7);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Key, "level7");
    EXPECT_FALSE(fresh->isunlcok());
    EXPECT_EQ(fresh->nowStars(), 0);
    EXPECT_EQ(fresh->Time(), 0.0f);
    EXPECT_EQ(fresh->mission1(), "");

    PlayerPrefs::SetInt("level7_nowStars", 2);
    PlayerPrefs::SetInt("level7_isunlcok", 1);
    PlayerPrefs::SetString("level7_mission1", "saved");
    // Saved values are read while a record is built, so a second lookup is needed to see the ones
    // just written.
    auto saved = main().GetNowLevelData(7);
    EXPECT_EQ(saved->nowStars(), 2);
    EXPECT_TRUE(saved->isunlcok());
    EXPECT_EQ(saved->mission1(), "saved");
}

TEST_F(GameDataTest, RecordsReadTheResourceThenTheSavedValues) {
    auto level = main().GetNowModeLevelData("CareerModeLevel1");
    EXPECT_TRUE(level->isunlcok());
    EXPECT_EQ(level->levelNumber(), 1);
    PlayerPrefs::SetFloat("CareerModeLevel1_Time", 42.5f);
    EXPECT_EQ(main().GetNowModeLevelData("CareerModeLevel1")->Time(), 42.5f);

    auto mode = main().GetModeData(3);
    EXPECT_EQ(mode->Key, "Mode3");
    EXPECT_EQ(mode->modeName(), "Truck");
    ASSERT_EQ(mode->Car_list.size(), 6u);
    EXPECT_EQ(mode->Car_list[5]->Key, "Truck6");
    EXPECT_EQ(mode->Car_list[0]->paint_list.size(), 5u);
    EXPECT_EQ(mode->nowLevelData()->Key, "Truck_Level1");
    // nowCar and Car_list[0] have the same key but are separate objects, so code must compare keys
    // to tell whether they mean the same car.
    EXPECT_NE(mode->nowCar(), mode->Car_list[0]) << "references are records of their own";
    EXPECT_EQ(mode->nowCar()->Key, mode->Car_list[0]->Key);
}

TEST_F(GameDataTest, NowModeFollowsTheUserRecord) {
    EXPECT_EQ(main().GetNowModeData()->Key, "Mode1");
    // Main looks the mode up from the user's nowMode number at each call, so no reload is needed
    // after the change.
    main().GetUserData()->set_nowMode(6);
    EXPECT_EQ(main().GetNowModeData()->modeName(), "ConstructionCrane");
}

TEST_F(GameDataTest, SettingAFieldToItsValueWritesNothing) {
    std::shared_ptr<GDECarData> car;
    kits::datastore::DataStore::TryGetCustom(main().GetGameDate(), "Truck2", car);
    auto stage = main().GetAchievementStageData("achievement1_stage1");
    const struct {
        const char* key;
        std::function<void()> setSame;
    } cases[] = {
        {"Truck2_money", [&] { car->set_money(car->money()); }},
        {"Truck2_speed", [&] { car->set_speed(car->speed()); }},
        {"Truck2_isunlcok", [&] { car->set_isunlcok(car->isunlcok()); }},
        {"Truck2_icon", [&] { car->set_icon(car->icon()); }},
        {"Truck2_nowpaint", [&] { car->set_nowpaint(car->nowpaint()); }},
        {"achievement1_stage1_totalValue", [&] { stage->set_totalValue(stage->totalValue()); }},
    };
    // A setter compares first and saves only a difference. An unchanged field thus leaves no saved
    // entry, and its value keeps coming from the packaged data.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.setSame();
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key));
    }
    // The counterpart: a real change does write, which also proves that the key name used for
    // money in the table is the right one.
    car->set_money(car->money() + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Truck2_money"), car->money());
}

TEST_F(GameDataTest, SettersSaveEachKindUnderKeyUnderscoreField) {
    auto user = main().GetUserData();
    user->set_money(777);
    user->set_nowcar("SmallCar2");
    auto level = main().GetNowModeLevelData("CareerModeLevel3");
    level->set_isCompleted(true);
    level->set_g3st(12.5f);
    level->set_isunlcok(false);  // already false: nothing
    EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), 777);
    EXPECT_EQ(PlayerPrefs::GetString("UserData_nowcar"), "SmallCar2");
    // Booleans are stored as the integers 1 and 0.
    EXPECT_EQ(PlayerPrefs::GetInt("CareerModeLevel3_isCompleted"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("CareerModeLevel3_g3st"), 12.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("CareerModeLevel3_isunlcok"));
    // Going back to false is a change from the current true, so 0 is written over the 1.
    level->set_isCompleted(false);
    EXPECT_EQ(PlayerPrefs::GetInt("CareerModeLevel3_isCompleted"), 0);
}

TEST_F(GameDataTest, AReferenceIsComparedByIdentityAndSavedAsTheOtherRecordsKey) {
    auto mode = main().GetModeData(2);
    // The very same object counts as unchanged, so nothing is saved.
    mode->set_nowCar(mode->nowCar());
    EXPECT_FALSE(PlayerPrefs::HasKey("Mode2_nowCar"));

    // A second GetModeData builds its own car object. Its key is equal but its identity is not, so
    // the setter treats it as a change and saves the key.
    auto sameKey = main().GetModeData(2)->nowCar();
    ASSERT_EQ(sameKey->Key, mode->nowCar()->Key);
    mode->set_nowCar(sameKey);
    EXPECT_EQ(PlayerPrefs::GetString("Mode2_nowCar"), sameKey->Key);

    mode->set_nowCar(mode->Car_list[3]);
    EXPECT_EQ(PlayerPrefs::GetString("Mode2_nowCar"), "SmallCar4");
    EXPECT_EQ(main().GetModeData(2)->nowCar()->Key, "SmallCar4");
    // References are followed through more than one level: the saved key leads to the car, and the
    // car's own record leads to its paint.
    EXPECT_EQ(main().GetModeData(2)->nowCar()->nowpaint()->Key, "SmallCar4_Paint1");

    // Clearing must replace the saved SmallCar4. A mode built afterwards has no car at all, rather
    // than the previous or the packaged one.
    mode->set_nowCar(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("Mode2_nowCar"), "");
    EXPECT_EQ(main().GetModeData(2)->nowCar(), nullptr);
}

TEST_F(GameDataTest, ASavedTwoReadsAsFalse) {
    // Only a saved 1 means true. This level is unlocked in the packaged data, so reading false
    // proves that the saved number was used and not the default.
    for (int saved : {2, -1, 0}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::SetInt("CareerModeLevel1_isunlcok", saved);
        EXPECT_FALSE(main().GetNowModeLevelData("CareerModeLevel1")->isunlcok());
    }
    PlayerPrefs::SetInt("CareerModeLevel2_isunlcok", 1);
    EXPECT_TRUE(main().GetNowModeLevelData("CareerModeLevel2")->isunlcok());
}

TEST_F(GameDataTest, RecordsOfOneKeyAreIndependentObjects) {
    auto first = main().GetModeData(6);
    const int before = first->nowlevel();
    first->set_nowlevel(before + 4);
    auto later = main().GetModeData(6);
    EXPECT_EQ(later->nowlevel(), before + 4);

    // Both are built before the set. The set changes a and the saved value, but b keeps the 1 it
    // was built with; only a later lookup sees 9.
    auto a = main().GetModeData(5);
    auto b = main().GetModeData(5);
    a->set_nowlevel(9);
    EXPECT_EQ(b->nowlevel(), 1) << "built before the set";
    EXPECT_EQ(main().GetModeData(5)->nowlevel(), 9) << "built after it";
}

TEST_F(GameDataTest, TheUserRecordIsOneObjectUntilItsKeyIsEmptied) {
    auto user = main().GetUserData();
    EXPECT_EQ(main().GetUserData(), user);
    user->set_diamond(55);
    EXPECT_EQ(main().GetUserData()->diamond(), 55);
    // An emptied key tells Main that its kept record is no longer usable. The next call builds
    // another from the saved values, which is why diamond is still 55. Holding on to user keeps
    // the old object alive, so the two pointers are sure to differ.
    user->Key.clear();
    auto fresh = main().GetUserData();
    EXPECT_NE(fresh, user);
    EXPECT_EQ(fresh->Key, "UserData");
    EXPECT_EQ(fresh->diamond(), 55);
}

TEST_F(GameDataTest, SpendCashChangesTheBalancePostsAndCountsOnlyRealSpending) {
    auto* go = engine::GameObject::Create("CashButton");
    go->AddComponent<coretest::Watcher>();
    // The watcher logs each post of DoCashScale, which lets the loop check how many were sent.
    NotificationCenter::DefaultCenter()->AddObserver(go->GetComponent<coretest::Watcher>(),
                                                     "DoCashScale");
    // The amount is subtracted, so -50 raises 100 to 150. The balance may go below zero but stops
    // at the limits of int: the minimum plus 5, less 10, stays at the minimum. Spending counts in
    // full even then (250 and 10), while zero and negative amounts add nothing to the counter.
    const struct {
        int balance, amount, expected;
        float spentCounted;
    } cases[] = {
        {100, -50, 150, 0},
        {100, 0, 100, 0},
        {100, 30, 70, 30},
        {100, 250, -150, 250},
        {std::numeric_limits<int>::min() + 5, 10, std::numeric_limits<int>::min(), 10},
        {std::numeric_limits<int>::max() - 5, -10, std::numeric_limits<int>::max(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.amount));
        coretest::Calls().clear();
        main().GetUserData()->set_money(c.balance);
        // The counter keeps growing from case to case, by 30, then 250, then 10, so each case
        // compares against its own starting value.
        const float spentBefore = main().GetAchievementData("Achievement11")->nowValue();
        main().SpendCash(c.amount);
        EXPECT_EQ(main().GetUserData()->money(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("UserData_money"), c.expected);
        // Exactly one post for each call, also when the amount is 0.
        EXPECT_EQ(coretest::Calls(), (std::vector<std::string>{"w:DoCashScale"}));
        EXPECT_EQ(main().GetAchievementData("Achievement11")->nowValue() - spentBefore,
                  c.spentCounted);
    }
    EXPECT_EQ(go->GetComponent<coretest::Watcher>()->senders.back(), "Main");
}

TEST_F(GameDataTest, KeysListForARecordTypeUsesItsSchemaName) {
    // The schema name is the type name without its namespace, the leading GDE and one trailing
    // Data. GDEUserDataData therefore gives UserData, not User.
    EXPECT_EQ(GDEDataExtensions::SchemaNameOf("GDEAchievementStageData"), "AchievementStage");
    EXPECT_EQ(GDEDataExtensions::SchemaNameOf("game::GDEUserDataData"), "UserData");
    EXPECT_EQ(GDEDataExtensions::SchemaNameOf("GDECarData"), "Car");
    const auto keys = GDEDataExtensions::GetKeysList<GDEAchievementStageData>();
    EXPECT_EQ(keys, main().GetKeysBySchema("AchievementStage"));
    ASSERT_EQ(keys.size(), 52u);
    EXPECT_EQ(keys.front(), "achievement1_stage1");
    EXPECT_EQ(keys.back(), "achievement13_stage4");
    // A schema the data does not know gives an empty list.
    EXPECT_TRUE(main().GetKeysBySchema("SceneData").empty());

    auto shops = GDEDataExtensions::GetDataList<GDEShopData>();
    ASSERT_EQ(shops.size(), 18u);
    // Taking the keys from the loaded records gives the same keys in the same order as asking for
    // the schema.
    EXPECT_EQ(GDEDataExtensions::GetKeysList<GDEShopData>(shops), main().GetKeysBySchema("Shop"));
}

TEST_F(GameDataTest, ElementIndexNeedsAKeyAndSkipsEmptyElements) {
    auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>(
        std::vector<std::string>{"CareerModeLevel1", "CareerModeLevel2", "Truck_Level1"});
    // An empty key is refused with -1 and a log line before any element can match; a null record
    // as the target is treated the same way, hence the count of 2 below.
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(levels, std::string()), -1);
    EXPECT_TRUE(env.log().Contains("Data Key is null"));
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(levels, std::shared_ptr<GDELevelDataData>()), -1);
    EXPECT_EQ(env.log().Count("Data Key is null"), 2);

    // The list is now CareerModeLevel1, null, CareerModeLevel2, Truck_Level1. The null is logged
    // and passed over but keeps its place, so Truck_Level1 is found at 3 and not at 2.
    levels.insert(levels.begin() + 1, nullptr);
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(levels, std::string("Truck_Level1")), 3);
    EXPECT_TRUE(env.log().Contains("Error : list[1] is null!"));
    // Keys are compared with case.
    EXPECT_EQ(GDEDataExtensions::GetElementIndex(levels, std::string("truck_level1")), -1);
    EXPECT_EQ(GDEDataExtensions::TryGetCustom(levels, "CareerModeLevel2")->levelNumber(), 2);
    EXPECT_EQ(GDEDataExtensions::TryGetCustom(levels, "nothing"), nullptr);
}

TEST_F(GameDataTest, ExistKeyLogsAKeyTheDataLacks) {
    EXPECT_TRUE(GDEDataExtensions::ExistKey("Forklift3"));
    // A record can still be looked up for this key, so getting one from GetNowLevelData does not
    // prove that the data contains it.
    EXPECT_FALSE(GDEDataExtensions::ExistKey("level7"));
    EXPECT_TRUE(env.log().Contains("Null Item Of Target Key:level7"));
}

}  // namespace
