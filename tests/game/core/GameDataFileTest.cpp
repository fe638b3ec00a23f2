// The packaged "gde_data": every item the game asks for is there with every field of its
// schema, the values follow the designer's rules, and a broken file is survived.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/File.h"
#include "game/core/GDEDataExtensions.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/Main.h"
#include "kits/datastore/DataStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Both ends are included: Range("Mode", 1, 6) gives Mode1 to Mode6, and a suffix follows the
// number. A from greater than to gives an empty list.
Strings Range(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    Strings out;
    for (int i = from; i <= to; ++i)
        out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// The 378 keys, family by family, in the order the data lists them.
std::vector<std::pair<std::string, std::string>> ExpectedItems() {
    // The families add up to the total: 1 user, 6 modes, 25 vehicles, 90 + 120 items, 54 levels,
    // 18 shop entries, 12 achievements and 52 stages make 378. A change to the data has to be made
    // here as well, in the same place in the order.
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](const char* schema, const Strings& keys) {
        for (const auto& k : keys)
            out.emplace_back(k, schema);
    };
    add("UserData", {"UserData"});
    add("ModeData", Range("Mode", 1, 6));
    for (const char* f : {"Truck", "SmallCar", "Plane", "Forklift"})
        add("Car", Range(f, 1, 6));
    add("Car", {"ConstructionCrane1"});
    // The nesting sets the order: the part is the outer loop, so car1_Paint1 to car6_Paint5 all
    // come before car1_Wheel1. Swapping the loops would give the same keys in an order that the
    // comparison rejects.
    for (const char* part : {"_Paint", "_Wheel", "_Borad"})
        for (int c = 1; c <= 6; ++c)
            add("Item", Range("car" + std::to_string(c) + part, 1, 5));
    for (const char* family : {"SmallCar", "Forklift"})
        for (const char* part : {"_Paint", "_Wheel"})
            for (int c = 1; c <= 6; ++c)
                add("Item", Range(family + std::to_string(c) + part, 1, 5));
    add("LevelData", Range("CareerModeLevel", 1, 30));
    add("LevelData", Range("ConstructionCrane_Level", 1, 20));
    add("LevelData", {"SmallCar_Level1", "Truck_Level1", "Forklift_Level1", "Plane_Level1"});
    add("Shop", Range("cash", 1, 6));
    add("Shop", Range("diamond", 1, 6));
    add("Shop", Range("tokenKey", 1, 6));
    add("Achievement", Range("Achievement", 1, 12));
    // The stages run to 13 while the Achievement items stop at 12, so the two limits are not
    // interchangeable: 13 * 4 gives the 52 stage keys.
    for (int a = 1; a <= 13; ++a)
        add("AchievementStage", Range("achievement" + std::to_string(a) + "_stage", 1, 4));
    return out;
}

// The fields of each schema, in the order the data lists them; both order and spelling are
// compared. The names are lookup keys, so isunlcok, resouce or borad_list must stay spelled as in
// the data. SceneData is described here although no expected item uses it. The table is built on
// the first call and shared from then on.
const std::map<std::string, Strings>& SchemaFields() {
    static const std::map<std::string, Strings> fields = {
        {"UserData", {"money", "tokenKey", "diamond", "nowlevel", "nowMode", "nowcar", "nowScene"}},
        {"ModeData",
         {"isunlcok", "number", "nowlevel", "money", "modeName", "modeName_Show",
          "clickPostMassage", "viewImage", "info", "nowCar", "nowLevelData", "Car_list"}},
        {"LevelData",
         {"isunlcok", "isCompleted", "levelNumber", "unlockMoney", "hp",       "nowStars", "money",
          "exmoney",  "weather",     "Time",        "g3st",        "g2st",     "g1st",     "best",
          "showName", "belongscene", "mission1",    "mission2",    "mission3", "viewPath"}},
        {"Car",
         {"isunlcok", "money", "nowLanLevel", "nowLevel", "upDateMoney", "speed", "handl",
          "speedAdd", "handlAdd", "icon", "toshow", "oldpaint", "oldwheel", "nowpaint", "nowwheel",
          "paint_list", "wheel_list", "borad_list"}},
        {"Item", {"isunlcok", "money", "resouce", "icon", "paintcolor"}},
        {"Shop", {"isHot", "RealMoney_Cash", "token_TokenKey", "compare"}},
        {"Achievement", {"nowValue", "achievementName", "nowStage", "viewImage", "stage_list"}},
        {"AchievementStage",
         {"haveGet", "stageNumber", "reward", "totalValue", "nowValue", "achievementStageName",
          "achievementDescribe"}},
        {"SceneData",
         {"isunlcok", "money", "itemSkin", "light", "sceneName", "viewImage", "roadTexture",
          "cliffTexture", "groundTexture", "twoTexture", "bottomTexture", "skymat", "info",
          "sceneShowName", "lightColor", "skyColor"}},
    };
    return fields;
}

// Reads the resource as plain text and parses it without the game's own loader, so the rules below
// test the data itself. The text is parsed twice, once for lookups by key and once for the order
// of the keys.
class GameDataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto text = engine::File::ReadAllText(engine::Resources::assetRoot() / "Resources" /
                                              "gde_data.json");
        ASSERT_TRUE(text.has_value());
        // With exceptions turned off, a syntax error yields a discarded value, which the next line
        // turns into an ordinary test failure.
        data = json::parse(*text, nullptr, false);
        ASSERT_FALSE(data.is_discarded());
        // Keep the resource's order.
        ordered = nlohmann::ordered_json::parse(*text);
    }
    // The key has to exist: data is const here, and operator[] on a const json object inserts
    // nothing and requires the key to be present.
    const json& item(const std::string& key) const { return data["items"][key]; }

    testsupport::TestEngine env;
    json data;
    // A plain json object sorts its keys, so only this copy can show the order in which the
    // resource lists items and fields.
    nlohmann::ordered_json ordered;
};

TEST_F(GameDataFileTest, EveryItemIsThereInOrderWithEveryFieldOfItsSchema) {
    const auto expected = ExpectedItems();
    // Both sizes are fatal checks because the loop walks the items and indexes expected with the
    // same counter; an extra item would otherwise read past its end.
    ASSERT_EQ(expected.size(), 378u);
    ASSERT_EQ(ordered["items"].size(), 378u);
    size_t i = 0;
    for (auto it = ordered["items"].begin(); it != ordered["items"].end(); ++it, ++i) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(it.key(), expected[i].first);
        EXPECT_EQ((*it)["_schema"], expected[i].second);
        Strings fields;
        for (auto f = it->begin(); f != it->end(); ++f)
            if (f.key() != "_schema") fields.push_back(f.key());
        // Comparing whole lists catches a missing field, an extra one and a changed order at once.
        // The _schema entry is left out above because it names the schema and is not one of its
        // fields.
        EXPECT_EQ(fields, SchemaFields().at(expected[i].second));
    }
    for (const auto& [schema, fields] : SchemaFields()) {
        SCOPED_TRACE(schema);
        Strings described;
        for (auto f = ordered["schemas"][schema].begin(); f != ordered["schemas"][schema].end();
             ++f)
            described.push_back(f.key());
        EXPECT_EQ(described, fields);
    }
}

TEST_F(GameDataFileTest, TheStoreLoadsItWithoutAComplaint) {
    ASSERT_TRUE(kits::datastore::DataStore::Init("gde_data"));
    EXPECT_EQ(kits::datastore::DataStore::dataDictionary().size(), 378u);
    // Any log line that mentions the resource counts as a complaint, whatever its level.
    EXPECT_EQ(env.log().Count("gde_data"), 0) << env.log().Dump();
}

TEST_F(GameDataFileTest, ModesCarryTheirNumbersNamesAndFolders) {
    const struct {
        const char* key;
        const char* name;
        const char* folder;
    } modes[] = {
        {"Mode1", "CareerMode", "STORYLINE"}, {"Mode2", "SmallCar", "SportsCar Mode"},
        {"Mode3", "Truck", "Truck Mode"},     {"Mode4", "Forklift", "Forklift Mode"},
        {"Mode5", "Plane", "Aircraft Mode"},  {"Mode6", "ConstructionCrane", "Crane Mode"}};
    int number = 1;
    for (const auto& m : modes) {
        SCOPED_TRACE(m.key);
        const json& r = item(m.key);
        // The expected number rises with each row, so the table has to stay in the order Mode1 to
        // Mode6.
        EXPECT_EQ(r["number"], number++);
        EXPECT_EQ(r["modeName"], m.name);
        EXPECT_EQ(r["modeName_Show"], m.folder);
        EXPECT_EQ(r["viewImage"], m.key);
        EXPECT_FALSE(r["info"].get<std::string>().empty());
        EXPECT_FALSE(r["clickPostMassage"].get<std::string>().empty());
        // The first level key starts with the mode's name.
        EXPECT_EQ(r["nowLevelData"].get<std::string>().rfind(m.name, 0), 0u);
        // Each entry is a key into the same items, and its schema shows that it leads to a
        // vehicle. An empty list passes without a check.
        for (const auto& car : r["Car_list"])
            EXPECT_EQ(item(car)["_schema"], "Car");
    }
    EXPECT_TRUE(item("Mode1")["isunlcok"].get<bool>());
    EXPECT_EQ(item("Mode1")["money"], 0);
    for (int m = 2; m <= 6; ++m) {
        const json& r = item("Mode" + std::to_string(m));
        EXPECT_FALSE(r["isunlcok"].get<bool>());
        EXPECT_GT(r["money"].get<int>(), 0);
    }
    // A new player can open one more mode with the starting diamonds.
    EXPECT_GE(item("UserData")["diamond"].get<int>(), item("Mode2")["money"].get<int>());
}

TEST_F(GameDataFileTest, LevelsGetLongerAndStarsNeedMoreTimeLeft) {
    for (const auto& [prefix, count] :
         {std::pair{"CareerModeLevel", 30}, {"ConstructionCrane_Level", 20}}) {
        // Reset for each family, so the crane levels are compared among themselves and not with
        // the last career level.
        float lastTime = 0, lastG3 = 0;
        int lastKeys = 0;
        for (int i = 1; i <= count; ++i) {
            const std::string key = prefix + std::to_string(i);
            SCOPED_TRACE(key);
            const json& l = item(key);
            const float t = l["Time"], g3 = l["g3st"], g2 = l["g2st"], g1 = l["g1st"];
            EXPECT_GT(t, lastTime);
            // Together the four checks demand Time > g3st > g2st > g1st > 0. Three stars then need
            // the most time left, yet less than the level grants, so they can be reached.
            EXPECT_GT(t, g3);
            EXPECT_GT(g3, g2);
            EXPECT_GT(g2, g1);
            EXPECT_GT(g1, 0.0f);
            // Level time has to rise strictly, while the three-star limit and the unlock price may
            // stay level from one level to the next but never drop.
            EXPECT_GE(g3, lastG3);
            EXPECT_GE(l["unlockMoney"].get<int>(), lastKeys);
            EXPECT_EQ(l["isunlcok"].get<bool>(), i == 1);
            EXPECT_EQ(l["levelNumber"], i);
            // One is subtracted from the weather before use, so 1 to 5 become 0 to 4 and a 0 would
            // become -1.
            EXPECT_GE(l["weather"].get<int>(), 1) << "the level screen shows weather - 1";
            EXPECT_LE(l["weather"].get<int>(), 5);
            EXPECT_FALSE(l["mission1"].get<std::string>().empty());
            EXPECT_EQ(l["viewPath"], std::to_string(i));
            lastTime = t, lastG3 = g3, lastKeys = l["unlockMoney"];
        }
    }
    // Only the first level of each family starts unlocked, so the keys a new player begins with
    // have to cover the second career level.
    EXPECT_LE(item("CareerModeLevel2")["unlockMoney"].get<int>(),
              item("UserData")["tokenKey"].get<int>());
    EXPECT_GT(item("CareerModeLevel1")["exmoney"].get<int>(), 0);
    EXPECT_GT(item("CareerModeLevel30")["exmoney"].get<int>(),
              item("CareerModeLevel1")["exmoney"].get<int>());
    EXPECT_GT(item("cash1")["compare"].get<float>(), 0.0f);
}

TEST_F(GameDataFileTest, VehiclesAndItemsCostMoreFurtherUpAndTheFirstIsOwned) {
    for (const char* family : {"Truck", "SmallCar", "Plane", "Forklift"}) {
        // Starting at -1 lets the first vehicle cost 0 while every later one has to cost more than
        // the one before. Upgrade prices may repeat, so they start from 0 and are compared with
        // >=.
        int lastPrice = -1, lastUpgrade = 0;
        for (int i = 1; i <= 6; ++i) {
            const std::string key = family + std::to_string(i);
            SCOPED_TRACE(key);
            const json& c = item(key);
            EXPECT_EQ(c["isunlcok"].get<bool>(), i == 1);
            EXPECT_GT(c["money"].get<int>(), lastPrice);
            EXPECT_GE(c["upDateMoney"].get<int>(), lastUpgrade);
            EXPECT_GT(c["speed"].get<float>(), 0.0f);
            EXPECT_GT(c["handl"].get<float>(), 0.0f);
            EXPECT_EQ(c["toshow"], key);
            lastPrice = c["money"], lastUpgrade = c["upDateMoney"];
            for (const char* list : {"paint_list", "wheel_list", "borad_list"}) {
                int lastItem = -1;
                // Within each list exactly the first part is owned from the start and the others
                // are locked. The price limit starts anew with each list, so a first part may be
                // free.
                bool first = true;
                for (const auto& k : c[list]) {
                    const json& it = item(k);
                    EXPECT_EQ(it["isunlcok"].get<bool>(), first) << k;
                    EXPECT_GT(it["money"].get<int>(), lastItem) << k;
                    lastItem = it["money"];
                    first = false;
                }
            }
            for (const char* ref : {"oldpaint", "nowpaint", "oldwheel", "nowwheel"}) {
                const std::string k = c[ref];
                // A vehicle may name no part here, and then there is nothing to look up. A part
                // that is named has to be owned already, since the vehicle wears it from the
                // start.
                if (!k.empty()) {
                    EXPECT_TRUE(item(k)["isunlcok"].get<bool>()) << ref;
                }
            }
        }
    }
    // The loops above accept an empty list, so these sizes make sure that there were parts to
    // check.
    EXPECT_EQ(item("Truck1")["paint_list"].size(), 5u);
    EXPECT_EQ(item("Truck1")["borad_list"].size(), 5u);
    EXPECT_EQ(item("SmallCar3")["wheel_list"][0], "SmallCar3_Wheel1");
    // Something to buy with the starting cash.
    EXPECT_GE(item("UserData")["money"].get<int>(), item("car1_Paint2")["money"].get<int>());
    EXPECT_GE(item("UserData")["money"].get<int>(), item("Truck1")["upDateMoney"].get<int>());
}

TEST_F(GameDataFileTest, KeyPacksAndAchievementStagesRise) {
    // Starting at 0 with a strict comparison also demands that the smallest pack holds at least
    // one key and costs something.
    int lastKeys = 0, lastPrice = 0;
    for (int i = 1; i <= 6; ++i) {
        const json& p = item("tokenKey" + std::to_string(i));
        EXPECT_GT(p["token_TokenKey"].get<int>(), lastKeys);
        EXPECT_GT(p["RealMoney_Cash"].get<int>(), lastPrice);
        lastKeys = p["token_TokenKey"], lastPrice = p["RealMoney_Cash"];
    }
    for (int a = 1; a <= 12; ++a) {
        const std::string key = "Achievement" + std::to_string(a);
        SCOPED_TRACE(key);
        const json& r = item(key);
        const Strings stages = r["stage_list"];
        EXPECT_EQ(stages, Range("achievement" + std::to_string(a) + "_stage", 1, 4));
        // A new player begins at the first stage with nothing counted, so nowStage has to match
        // the head of stage_list.
        EXPECT_EQ(r["nowStage"], stages[0]);
        EXPECT_EQ(r["nowValue"], 0);
        // Goals and rewards restart for each achievement and have to rise from stage to stage,
        // beginning above 0. A goal no higher than the one before would be met as soon as that one
        // was.
        float lastTotal = 0;
        int lastReward = 0;
        for (const auto& s : stages) {
            const json& st = item(s);
            EXPECT_GT(st["totalValue"].get<float>(), lastTotal);
            EXPECT_GT(st["reward"].get<int>(), lastReward);
            EXPECT_FALSE(st["haveGet"].get<bool>());
            EXPECT_FALSE(st["achievementDescribe"].get<std::string>().empty());
            lastTotal = st["totalValue"], lastReward = st["reward"];
        }
    }
}

TEST_F(GameDataFileTest, ABrokenResourceIsLoggedAndTheGameGoesOn) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources");
    // The JSON breaks off after a key, so it cannot be parsed. The stream is a temporary that
    // closes at the end of this statement, which puts the text on disk before the game reads it.
    std::ofstream(assets.path() / "Resources" / "gde_data.json") << "{\"items\": {\"UserData\": ";
    // Kept as a copy, so the root can be put back once the broken file has been read. It is
    // restored before the checks because a fatal one would leave the test early with the root
    // still on the temporary folder.
    const auto realRoot = engine::Resources::assetRoot();
    engine::Resources::SetAssetRoot(assets.path());
    game::GDEDataExtensions::initDataFlag = true;

    game::Main* main = game::Main::Sington();
    auto user = main->GetUserData();
    engine::Resources::SetAssetRoot(realRoot);

    EXPECT_EQ(env.log().Count("Error initializing!"), 1);
    // Even without data the caller gets a usable object: its key is set, money reads 0 and can be
    // written. Code that asks for the user therefore needs no special path for a failed load.
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Key, "UserData");
    EXPECT_EQ(user->money(), 0) << "no data: only saved values";
    user->set_money(5);
    // The key is built from the mode number, so it is right even though no such item was loaded. A
    // query by schema has only the loaded data to draw on and comes back empty.
    EXPECT_EQ(main->GetModeData(1)->Key, "Mode1");
    EXPECT_TRUE(main->GetKeysBySchema("ModeData").empty());
    // One more access after the failure must not report it a second time.
    game::GDEDataExtensions::GetDataDictionary();
    EXPECT_EQ(env.log().Count("Error initializing!"), 1) << "once only";
}

}  // namespace
