// Layer names and masks from the project settings.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMaskField.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::LayerMask;

TEST(LayerMasks, TheProjectsLayersHaveTheirNamesAndNumbers) {
    testsupport::TestEngine env;
    // Reloaded once env exists, so that a complaint about the settings lands in the log counted at
    // the end of the test.
    LayerMask::ReloadNames();
    const std::pair<const char*, int> table[] = {
        {"Default", 0}, {"Ignore Raycast", 2}, {"Water", 4},   {"Vehicle", 8},   {"Ground", 10},
        {"Shodow", 11}, {"NpcCar", 18},        {"Player", 21}, {"CraneBox", 22}, {"Garage", 24}};
    for (auto& [name, number] : table) {
        EXPECT_EQ(LayerMask::NameToLayer(name), number) << name;
        EXPECT_EQ(LayerMask::LayerToName(number), name);
    }
    // An unknown name gives -1, while a number without a name gives an empty string. 3 and 25 are
    // unnamed slots; 32 is past the last bit of a 32-bit mask.
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(25), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Each name sets the bit of its number: Ground is 1 << 10 = 1024 and CraneBox 1 << 22 =
    // 4194304. An unknown name adds no bit, so its -1 never reaches a shift, and an empty list
    // gives 0.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "CraneBox"}), 1024 | 4194304);
    EXPECT_EQ(LayerMask::GetMask({"Ground", "NoSuchLayer"}), 1024);
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{}), 0);
    EXPECT_EQ(env.log().Count("Project settings"), 0);
}

struct BrokenSettingsCase {
    const char* name;
    const char* contents;  // null: no file at all
};

void PrintTo(const BrokenSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableSettings : public ::testing::TestWithParam<BrokenSettingsCase> {};

TEST_P(UnreadableSettings, LeaveTheBuiltInLayersWithAWarning) {
    testsupport::TestEngine env;
    testsupport::TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the reload reads it.
    if (GetParam().contents)
        std::ofstream(dir.path() / "ProjectSettings.json") << GetParam().contents;
    // The asset root is shared by the whole process, so it is kept here and put back before the
    // temporary folder goes.
    const auto root = engine::Resources::assetRoot();
    engine::Resources::SetAssetRoot(dir.path());
    LayerMask::ReloadNames();
    // Water is built in and Ground comes from the project, so the pair tells the fallback from
    // names left over from an earlier load.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_EQ(env.log().Count("Project settings"), 1);
    // The checks above are EXPECTs, which do not leave the test, so the root is restored even when
    // one fails. The last check shows that a failed load does not stick.
    engine::Resources::SetAssetRoot(root);
    LayerMask::ReloadNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 10);
}

INSTANTIATE_TEST_SUITE_P(LayerMasks, UnreadableSettings,
                         ::testing::Values(BrokenSettingsCase{"Missing", nullptr},
                                           BrokenSettingsCase{"NotJson", "{layers: nope"},
                                           BrokenSettingsCase{
                                               "TooFewLayers",
                                               R"({"scenes": [], "layers": ["Default"]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A designer field holding a mask, as the traffic cars' ground and barrier layers do.
class Prober : public engine::MonoBehaviour {
    ENGINE_OBJECT(Prober, engine::MonoBehaviour)
  public:
    engine::LayerMask groundLayer;
    static void Reflect(engine::TypeBuilder<Prober>& t) {
        t.Field("groundLayer", &Prober::groundLayer);
    }
};

// Lets a single field be read from bare JSON: references and assets resolve to null, and errors
// are collected for the test to count.
struct NoFile : engine::DeserializeContext {
    std::vector<std::string> errors;
    engine::Object* ResolveLocal(int64_t) override { return nullptr; }
    engine::Object* LoadAsset(const std::string&, const engine::TypeInfo&) override {
        return nullptr;
    }
    void FieldError(const std::string& m) override { errors.push_back(m); }
};

TEST(LayerMasks, MaskFieldsReadTheirNumberInEitherForm) {
    testsupport::TestEngine env;
    engine::Register<Prober>();
    const engine::FieldInfo* f = engine::TypeOf<Prober>().FindField("groundLayer");
    // An ASSERT, because f is dereferenced straight after.
    ASSERT_NE(f, nullptr);
    Prober p;
    NoFile ctx;
    // A mask may be a bare number or an object with m_Bits. 4195328 is 4194304 + 1024, so the
    // second read also proves that the value was replaced.
    f->read(&p, nlohmann::json(1024), ctx);
    EXPECT_EQ(p.groundLayer, 1024);
    f->read(&p, nlohmann::json::parse(R"({"m_Bits": 4195328})"), ctx);
    EXPECT_EQ(p.groundLayer.value, 1024 | 4194304);
    EXPECT_TRUE(ctx.errors.empty());
    // A string is neither form and is not looked up as a layer name. It must follow the good
    // reads, since the value they left is what has to survive.
    f->read(&p, nlohmann::json("Ground"), ctx);
    EXPECT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(p.groundLayer.value, 1024 | 4194304);  // a bad value leaves the field
}

}  // namespace
