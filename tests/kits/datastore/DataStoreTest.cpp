// The data-editor store: loading and checking a resource, typed reads of item fields, the
// record lookup, and how each field kind is kept in the preference store.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "kits/datastore/DataStore.h"
#include "kits/datastore/FieldValues.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::PlayerPrefs;
using kits::datastore::DataStore;
using kits::datastore::FieldValues;

// "zeta" stands before "alpha" so that file order differs from sorted order. "alpha" has an empty
// reference and empty lists, and "other" names a schema that is not defined here.
constexpr const char* kSmallData = R"({
  "schemas": {
    "Box": {"count": "int", "weight": "float", "open": "bool", "label": "string",
            "tint": "color", "tags": "string[]", "next": "Box", "parts": "Box[]"}
  },
  "items": {
    "zeta":  {"_schema": "Box", "count": 3, "weight": 1.5, "open": true, "label": "Z",
              "tint": [1, 0.5, 0], "tags": ["a", "b"], "next": "alpha", "parts": ["alpha"]},
    "alpha": {"_schema": "Box", "count": 1, "weight": 0.5, "open": false, "label": "A",
              "tint": [0, 0, 1, 0.5], "tags": [], "next": "", "parts": []},
    "other": {"_schema": "Crate"}
  }
})";

// A record of the schema above, written as the generated ones are.
class Box : public kits::datastore::DataRecord {
  public:
    int count = 0;
    std::string label;
    std::shared_ptr<Box> next;
    std::vector<std::shared_ptr<Box>> parts;
    // Makes the load of the record with this key throw. It is shared by all records and outlives a
    // test, so whoever sets it must clear it again.
    static inline std::string failKey;

    // The resource's values are read first and the saved ones laid over them. The order matters,
    // because each saved read falls back on what the member holds at that moment. Without fields,
    // only saved values fill the record.
    void LoadFromDict(const std::string& key, const FieldValues* fields) override {
        Key = key;
        if (fields) {
            fields->Read("count", count);
            fields->Read("label", label);
            // Builds the referenced record through the store, which loads it in the same way, so
            // one lookup descends through the whole chain of references.
            DataStore::ReadReference(*fields, "next", next);
            DataStore::ReadReferenceList(*fields, "parts", parts);
        }
        LoadFromSavedData(key);
    }
    void LoadFromSavedData(const std::string& key) override {
        Key = key;
        // Throws before a saved value is read, so a record loaded through LoadFromDict keeps what
        // its fields gave it.
        if (key == failKey) throw std::runtime_error("broken value");
        // The current value goes in as the fallback, so a field with nothing saved stays as it is.
        count = DataStore::SavedInt(key, "count", count);
        label = DataStore::SavedString(key, "label", label);
        DataStore::LoadSavedReference(key, "next", next);
        DataStore::LoadSavedReferenceList(key, "parts", parts);
    }
};

class DataStoreTest : public ::testing::Test {
  protected:
    testsupport::TestEngine env;
};

// Each case pairs a text with part of the reason it must give, which is looked for both in the
// last error and in the log.
TEST_F(DataStoreTest, UnusableResourcesFailWithAReasonAndLeaveNoData) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{ not json", "is not valid JSON"},
        {"[1, 2]", "is not a JSON object"},
        {R"({"schemas": {}})", "has no \"items\" object"},
        {R"({"items": {"a": {"count": 1}}})", "item 'a' is not an object naming its \"_schema\""},
        {R"({"items": {"a": 5}})", "item 'a' is not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Good data is loaded before each bad text. Without it the dictionary would be empty
        // anyway, and the check below could not show that a failed load clears what was there.
        ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
        EXPECT_FALSE(DataStore::InitFromText(c.text, "bad"));
        EXPECT_NE(DataStore::LastError().find(c.reason), std::string::npos)
            << DataStore::LastError();
        EXPECT_TRUE(DataStore::dataDictionary().empty());
        EXPECT_TRUE(env.log().Contains(c.reason));
    }
}

TEST_F(DataStoreTest, MissingAndEncryptedResourcesFail) {
    EXPECT_FALSE(DataStore::Init("no/such/resource", false));
    EXPECT_TRUE(env.log().Contains("Game data 'no/such/resource' was not found"));
    // The same resource loads two lines further down, so the refusal comes from the encrypted flag
    // alone.
    EXPECT_FALSE(DataStore::Init("gde_data", true));
    EXPECT_TRUE(env.log().Contains("encrypted data is not supported"));
    EXPECT_TRUE(DataStore::Init("gde_data", false));
}

TEST_F(DataStoreTest, KeysOfASchemaKeepTheResourceOrder) {
    ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
    // A map sorted by key would give "alpha" first, so the store has to keep the order of the text
    // itself.
    EXPECT_EQ(DataStore::GetAllKeysBySchema("Box"), (std::vector<std::string>{"zeta", "alpha"}));
    EXPECT_EQ(DataStore::GetAllKeysBySchema("Crate"), (std::vector<std::string>{"other"}));
    EXPECT_TRUE(DataStore::GetAllKeysBySchema("Nothing").empty());
    EXPECT_EQ(DataStore::dataDictionary().keys(),
              (std::vector<std::string>{"zeta", "alpha", "other"}));
}

TEST_F(DataStoreTest, LoadingReportsWhatDoesNotFitTheSchemaAndStillLoads) {
    const char* text = R"({
      "schemas": {"Box": {"count": "int", "open": "bool", "next": "Box", "tint": "color"}},
      "items": {"b": {"_schema": "Box", "count": "three", "open": true, "next": "gone",
                      "tint": [1, 2], "extra": 1}}
    })";
    // The item breaks its schema in four ways, yet the load succeeds: a mismatch is logged with
    // the resource, field and item names, and the item stays available.
    ASSERT_TRUE(DataStore::InitFromText(text, "checked"));
    EXPECT_TRUE(env.log().Contains("checked: field 'count' of item 'b' is not a int"));
    EXPECT_TRUE(
        env.log().Contains("checked: field 'next' of item 'b' refers to the missing item 'gone'"));
    // Two numbers do not make a color. Three or four do, as the typed reads further down show.
    EXPECT_TRUE(env.log().Contains("checked: field 'tint' of item 'b' is not a color"));
    EXPECT_TRUE(
        env.log().Contains("checked: item 'b' has the field 'extra', which its schema lacks"));
    // The item's schema is defined, so this message must stay away among the other reports.
    EXPECT_FALSE(env.log().Contains("names the unknown schema"));
    EXPECT_TRUE(DataStore::dataDictionary().ContainsKey("b"));

    // The opposite case of an extra field: the schema asks for one that the item does not have.
    ASSERT_TRUE(DataStore::InitFromText(R"({"schemas": {"Box": {"count": "int"}},
                                            "items": {"c": {"_schema": "Box"}}})",
                                        "short"));
    EXPECT_TRUE(env.log().Contains("short: item 'c' lacks the field 'count'"));
}

TEST_F(DataStoreTest, TypedReadsGiveTheValueOrLeaveTheDefault) {
    // Built straight from JSON, without loading the store, so these reads test the conversion
    // alone.
    FieldValues f("Box", nlohmann::json::parse(R"({
        "i": 7, "big": 1e12, "neg": -1e12, "frac": 2.9, "f": 0.25, "b": true, "s": "text",
        "c3": [1, 0.5, 0], "c4": [0, 0, 1, 0.5], "list": ["x", "y"], "mixed": ["x", 1]})"));
    int i = -1;
    EXPECT_TRUE(f.Read("i", i));
    EXPECT_EQ(i, 7);
    // 1e12 does not fit an int. The read still succeeds and gives the nearest limit, the largest
    // int here and the smallest for -1e12.
    EXPECT_TRUE(f.Read("big", i));
    EXPECT_EQ(i, std::numeric_limits<int>::max());
    EXPECT_TRUE(f.Read("neg", i));
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    EXPECT_TRUE(f.Read("frac", i));
    // The fraction is cut off and not rounded: 2.9 becomes 2.
    EXPECT_EQ(i, 2);
    float x = 0;
    EXPECT_TRUE(f.Read("f", x));
    EXPECT_EQ(x, 0.25f);
    engine::Color c;
    EXPECT_TRUE(f.Read("c3", c));
    // With three components the alpha is filled in as 1.
    EXPECT_EQ(c, engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(f.Read("c4", c));
    EXPECT_EQ(c, engine::Color(0, 0, 1, 0.5f));
    std::vector<std::string> list;
    EXPECT_TRUE(f.Read("list", list));
    EXPECT_EQ(list, (std::vector<std::string>{"x", "y"}));

    // Missing entries and entries of another kind leave the caller's value.
    int keep = 42;
    EXPECT_FALSE(f.Read("missing", keep));
    EXPECT_FALSE(f.Read("s", keep));
    EXPECT_EQ(keep, 42);
    bool flag = false;
    // A number is not taken for a bool, nor for a string below, so a value of the wrong kind is
    // refused and not converted.
    EXPECT_FALSE(f.Read("i", flag));
    std::string s = "default";
    EXPECT_FALSE(f.Read("i", s));
    EXPECT_EQ(s, "default");
    std::vector<std::string> untouched{"kept"};
    // One element that is not a string rejects the whole list. The "x" before it must not end up
    // in the caller's vector.
    EXPECT_FALSE(f.Read("mixed", untouched));
    EXPECT_EQ(untouched, (std::vector<std::string>{"kept"}));
}

TEST_F(DataStoreTest, EachKindIsSavedAndReadBackByTheKindsTable) {
    DataStore::SaveInt("r", "n", 5);
    DataStore::SaveFloat("r", "f", 2.5f);
    DataStore::SaveBool("r", "yes", true);
    DataStore::SaveBool("r", "no", false);
    DataStore::SaveString("r", "s", "hello");
    DataStore::SaveColor("r", "c", engine::Color(0.25f, 0.5f, 0.75f, 1));
    DataStore::SaveStringList("r", "l", {"a", "b"});

    // Read past the store on purpose, to pin down how values are kept: the key is the record's
    // key, an underscore and the field's name, and a bool is an int of 1 or 0. Changing either
    // would cut players off from values they have already saved.
    EXPECT_EQ(PlayerPrefs::GetInt("r_n"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("r_f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("r_yes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("r_no"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("r_s"), "hello");

    EXPECT_EQ(DataStore::SavedInt("r", "n", 0), 5);
    EXPECT_EQ(DataStore::SavedFloat("r", "f", 0), 2.5f);
    EXPECT_TRUE(DataStore::SavedBool("r", "yes", false));
    // The fallback is the opposite of the saved value, so a read that misses the entry cannot
    // pass.
    EXPECT_FALSE(DataStore::SavedBool("r", "no", true));
    EXPECT_EQ(DataStore::SavedString("r", "s", ""), "hello");
    // Colors and string lists are checked by a round trip alone, so their stored text is not fixed
    // by this test.
    EXPECT_EQ(DataStore::SavedColor("r", "c", {}), engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(DataStore::SavedStringList("r", "l", {}), (std::vector<std::string>{"a", "b"}));

    // Nothing saved, or something of another kind: the current value stands.
    EXPECT_EQ(DataStore::SavedInt("r", "missing", 9), 9);
    // "r_s" holds the text "hello", so asking for an int gives the fallback, as if nothing had
    // been saved.
    EXPECT_EQ(DataStore::SavedInt("r", "s", 9), 9);
    EXPECT_TRUE(DataStore::SavedBool("r", "missing", true));
    PlayerPrefs::SetString("r_badColor", "not a colour");
    // The entry exists but is not a readable color, nor a list on the line below, so both reads
    // fall back.
    EXPECT_EQ(DataStore::SavedColor("r", "badColor", engine::Color::red()), engine::Color::red());
    EXPECT_EQ(DataStore::SavedStringList("r", "badColor", {"x"}), (std::vector<std::string>{"x"}));
}

TEST_F(DataStoreTest, OnlyASavedOneReadsAsTrue) {
    // In each case the current value is the opposite of the expected one, which shows that the
    // saved number decides. 2 and -1 read as false, unlike the usual rule that anything but 0 is
    // true.
    const struct {
        int saved;
        bool current;
        bool expected;
    } cases[] = {{1, false, true}, {0, true, false}, {2, true, false}, {-1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        PlayerPrefs::SetInt("b_flag", c.saved);
        EXPECT_EQ(DataStore::SavedBool("b", "flag", c.current), c.expected);
    }
}

TEST_F(DataStoreTest, LookupBuildsReferencesAsNewRecordsAndOverlaysSavedValues) {
    ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
    // Set before the lookup, since saved values are laid over a record while it is being built.
    PlayerPrefs::SetInt("alpha_count", 10);
    std::shared_ptr<Box> zeta;
    ASSERT_TRUE(DataStore::TryGetCustom(DataStore::dataDictionary(), "zeta", zeta));
    EXPECT_EQ(zeta->Key, "zeta");
    EXPECT_EQ(zeta->count, 3);
    ASSERT_TRUE(zeta->next);
    EXPECT_EQ(zeta->next->Key, "alpha");
    // The resource says 1 and the saved value 10. Reached through a reference, "alpha" shows the
    // saved one too.
    EXPECT_EQ(zeta->next->count, 10);
    ASSERT_EQ(zeta->parts.size(), 1u);
    // Both refer to "alpha", yet the objects differ, so a change made to one of them does not show
    // in the other.
    EXPECT_NE(zeta->parts[0], zeta->next) << "each reference is a record of its own";

    std::shared_ptr<Box> alpha;
    DataStore::TryGetCustom(DataStore::dataDictionary(), "alpha", alpha);
    EXPECT_EQ(alpha->next, nullptr) << "an empty key is no reference";

    // A saved key replaces the reference; a saved list replaces the list.
    PlayerPrefs::SetString("alpha_next", "other");
    PlayerPrefs::SetString("alpha_parts", R"(["other", "", "ghost"])");
    DataStore::TryGetCustom(DataStore::dataDictionary(), "alpha", alpha);
    ASSERT_TRUE(alpha->next);
    EXPECT_EQ(alpha->next->Key, "other");
    // Of the three saved keys the empty one is dropped. "ghost" stays although the data has no
    // such item, so a list entry is not proof that the item exists.
    ASSERT_EQ(alpha->parts.size(), 2u);
    EXPECT_EQ(alpha->parts[1]->Key, "ghost");
}

TEST_F(DataStoreTest, ACycleOfReferencesIsCutWithAnError) {
    ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
    // The saved reference closes the circle, since the resource already leads from "zeta" to
    // "alpha". As each reference builds a new record, nothing but a depth limit ends the descent.
    PlayerPrefs::SetString("alpha_next", "zeta");  // zeta -> alpha -> zeta -> ...
    std::shared_ptr<Box> zeta;
    DataStore::TryGetCustom(DataStore::dataDictionary(), "zeta", zeta);
    ASSERT_TRUE(zeta);
    // The cut comes further down the chain, so the first records are still built and usable.
    EXPECT_EQ(zeta->next->Key, "alpha");
    EXPECT_TRUE(env.log().Contains("its references go too deep"));
}

TEST_F(DataStoreTest, AKeyTheDataLacksGivesARecordOfSavedValuesOnly) {
    ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
    PlayerPrefs::SetInt("ghost_count", 4);
    PlayerPrefs::SetString("ghost_next", "alpha");
    std::shared_ptr<Box> ghost;
    // A missing item is not a failure: the lookup returns true, and the caller cannot tell from
    // the result that the data lacks the key.
    ASSERT_TRUE(DataStore::TryGetCustom(DataStore::dataDictionary(), "ghost", ghost));
    EXPECT_EQ(ghost->Key, "ghost");
    EXPECT_EQ(ghost->count, 4);
    // Nothing is saved for the label, so it keeps the member's own default.
    EXPECT_EQ(ghost->label, "");
    ASSERT_TRUE(ghost->next) << "a saved reference of a missing item is picked up";
    EXPECT_EQ(ghost->next->Key, "alpha");
}

TEST_F(DataStoreTest, ALoadThatThrowsIsLoggedAndReportedButStillGivesTheRecord) {
    ASSERT_TRUE(DataStore::InitFromText(kSmallData, "small"));
    Box::failKey = "zeta";
    std::shared_ptr<Box> box;
    // The result is false although the record is handed out, so a false result does not mean that
    // the pointer is null.
    EXPECT_FALSE(DataStore::TryGetCustom(DataStore::dataDictionary(), "zeta", box));
    // Cleared before the first assertion, because a failed assertion leaves the test at once and
    // the key would still be set for the tests after it.
    Box::failKey.clear();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Key, "zeta");
    // The fields gave 3 before the saved values were reached, where the exception came.
    EXPECT_EQ(box->count, 3) << "what was read before the error stays";
    EXPECT_TRUE(env.log().Contains("Game data record 'zeta' could not be loaded: broken value"));
}

}  // namespace
