// The typed catalogue against the project settings file it is generated from and against
// what the engine reads from that file: the three can never disagree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ProjectSettings.h"
#include "game/catalogue/SRInput.h"
#include "game/catalogue/SRLayerMask.h"
#include "game/catalogue/SRLayers.h"
#include "game/catalogue/SRScenes.h"
#include "game/catalogue/SRSortingLayers.h"
#include "game/catalogue/SRTags.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace game;
using engine::ProjectSettings;

// SRInput has no list of its own; these are its fields in declaration order.
std::vector<std::string> InputAxes() {
    // The order matters as much as the names, because the list is compared whole with the engine's
    // own. A new axis must be added here at the matching place.
    return {SRInput::Horizontal,
            SRInput::Vertical,
            SRInput::Fire1,
            SRInput::Fire2,
            SRInput::Fire3,
            SRInput::Jump,
            SRInput::Mouse_X,
            SRInput::Mouse_Y,
            SRInput::Mouse_ScrollWheel,
            SRInput::Submit,
            SRInput::Cancel,
            SRInput::LeftVertical,
            SRInput::CraneArmVertical,
            SRInput::Vertical_Pitch,
            SRInput::Vertical_Speed,
            SRInput::ForkLiftLiftMoveVertical,
            SRInput::CraneHorizontal,
            SRInput::LeftHorizontal,
            SRInput::Horizontal_Roll};
}

class CatalogueTest : public ::testing::Test {
  protected:
    testsupport::TestEngine env;
    // Declared after `env` on purpose: members are initialised in declaration order, so the engine
    // is up before the settings are fetched.
    const ProjectSettings& settings = ProjectSettings::Current();
};

// Checks three things against each other: a scene's position in the catalogue, its own build index
// and the index the settings give for its name.
TEST_F(CatalogueTest, ScenesAreTheBuildListInBuildOrder) {
    std::vector<std::string> names;
    for (size_t i = 0; i < SRScenes::All().size(); ++i) {
        const auto& scene = SRScenes::All()[i];
        EXPECT_EQ(scene.buildIndex(), static_cast<int>(i)) << scene.name();
        EXPECT_EQ(settings.BuildIndexOf(scene.name()), scene.buildIndex()) << scene.name();
        names.push_back(scene.name());
    }
    // Comparing whole lists also catches a scene that is in the file but not in the catalogue.
    EXPECT_EQ(names, settings.scenes());
    EXPECT_EQ(SRScenes::All().size(), 7u);
    EXPECT_EQ(SRScenes::Cover().name(), "Cover");
    EXPECT_EQ(SRScenes::Cover().buildIndex(), 1);
    EXPECT_EQ(SRScenes::TwoCityScene().buildIndex(), 6);
    // Compares addresses: the named accessor must return the very entry of the list, not an equal
    // copy.
    EXPECT_EQ(&SRScenes::Cover(), &SRScenes::All()[1]);
}

// The file has 32 slots, and an empty name marks an unused one. The catalogue holds only the named
// slots, so each is paired with its slot number before comparing.
TEST_F(CatalogueTest, LayersAndMasksAreTheNamedLayersOfTheFile) {
    const auto& file = settings.section("layers");
    ASSERT_TRUE(file.is_array());
    ASSERT_EQ(file.size(), 32u);
    std::vector<std::pair<std::string, int>> named;
    for (int i = 0; i < 32; ++i)
        if (!file[i].get<std::string>().empty()) named.emplace_back(file[i].get<std::string>(), i);
    // Must hold before the loop, which indexes both lists together.
    ASSERT_EQ(SRLayers::All().size(), named.size());
    for (size_t i = 0; i < named.size(); ++i) {
        const auto& layer = SRLayers::All()[i];
        EXPECT_EQ(layer.name(), named[i].first);
        EXPECT_EQ(static_cast<int>(layer), named[i].second);
        // A mask is a single bit at the layer number: layer 10 gives 1024 and layer 22 gives
        // 4194304.
        EXPECT_EQ(layer.mask(), 1 << named[i].second);
        // What the physics engine reads from the same file.
        EXPECT_EQ(engine::LayerMask::NameToLayer(layer.name()), layer.number());
        EXPECT_EQ(engine::LayerMask::GetMask({layer.name()}), layer.mask());
    }
    // Goes over all 32 slots, so an unused one must give an empty name from the engine too.
    for (int n = 0; n < 32; ++n)
        EXPECT_EQ(engine::LayerMask::LayerToName(n), file[n].get<std::string>()) << n;

    EXPECT_EQ(SRLayers::All().size(), 22u);
    EXPECT_EQ(static_cast<int>(SRLayers::Ground()), 10);
    EXPECT_EQ(SRLayers::Ground().mask(), SRLayerMask::Ground);
    EXPECT_EQ(SRLayerMask::Ground, 1024);
    EXPECT_EQ(static_cast<int>(SRLayers::CraneBox()), 22);
    EXPECT_EQ(SRLayers::CraneBox().mask(), 4194304);
    EXPECT_EQ(SRLayerMask::CraneBox, 4194304);
    // List positions and layer numbers part from the fourth layer on.
    EXPECT_EQ(SRLayers::All()[3].name(), "Water");
    // One slot before Water is unnamed, so its list position is 3 but its number 4. Using the
    // position as a layer number would pick the wrong layer.
    EXPECT_EQ(SRLayers::Water().number(), 4);
    EXPECT_EQ(SRLayers::Ignore_Raycast().name(), "Ignore Raycast");
    EXPECT_EQ(SRLayerMask::Ignore_Raycast, 4);
    EXPECT_EQ(SRLayerMask::All, 2147483647);
    EXPECT_EQ(SRLayerMask::None, 0);

    // A layer handle goes wherever a layer number does.
    auto* box = engine::GameObject::Create("Box");
    box->set_layer(SRLayers::CraneBox());
    EXPECT_EQ(box->layer(), 22);
}

TEST_F(CatalogueTest, TagsAreTheEnginesTagList) {
    // Copied into plain strings so that the list can be compared with the settings in one step,
    // order included.
    std::vector<std::string> tags(SRTags::All().begin(), SRTags::All().end());
    EXPECT_EQ(tags, settings.tags());
    ASSERT_EQ(tags.size(), 20u);
    EXPECT_EQ(tags.front(), "Untagged");
    EXPECT_EQ(tags.back(), "VeskCamera");
    EXPECT_EQ(SRTags::Car_Collider, "Car Collider");
    for (const auto& t : tags)
        EXPECT_TRUE(settings.IsTag(t)) << t;

    // A tag the file does not define is kept but reported, once.
    auto* go = engine::GameObject::Create("Thing");
    go->set_tag(std::string(SRTags::ForkliftBox));
    EXPECT_TRUE(go->CompareTag("ForkliftBox"));
    // A defined tag must log nothing. This also sets the starting count for the check below.
    EXPECT_EQ(env.log().Count("is not defined"), 0);
    go->set_tag("Forklift Box");
    go->set_tag("ForkliftBox");
    // The valid tag in between makes this a real change of tag, so the single report can't be
    // explained by the value staying the same.
    go->set_tag("Forklift Box");
    EXPECT_EQ(env.log().Count("Tag: Forklift Box is not defined."), 1);
    EXPECT_TRUE(go->CompareTag("Forklift Box"));
}

// Names and ids are compared slot by slot, so a changed order fails even when the same layers are
// present.
TEST_F(CatalogueTest, SortingLayersAreTheFilesSortingLayers) {
    const auto& file = settings.section("sortingLayers");
    ASSERT_TRUE(file.is_array());
    ASSERT_EQ(SRSortingLayers::All().size(), file.size());
    for (size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(SRSortingLayers::All()[i].name(), file[i]["name"].get<std::string>());
        EXPECT_EQ(SRSortingLayers::All()[i].id(), file[i]["uniqueID"].get<int64_t>());
    }
    EXPECT_EQ(SRSortingLayers::Default().id(), 0);
    EXPECT_EQ(SRSortingLayers::New_Layer().name(), "New Layer");
    EXPECT_EQ(SRSortingLayers::New_Layer().id(), 637762035);
}

TEST_F(CatalogueTest, InputAxesAreTheAxesTheEngineReads) {
    EXPECT_EQ(InputAxes(), engine::Input::axisNames());
    EXPECT_EQ(InputAxes().size(), 19u);
    // The field has an underscore where the engine's name has a space. Only the name with the
    // space is an axis, which is why "Mouse_X" must be unknown below.
    EXPECT_EQ(SRInput::Mouse_ScrollWheel.name(), "Mouse ScrollWheel");
    for (const auto& axis : InputAxes())
        EXPECT_TRUE(engine::Input::IsAxisDefined(axis)) << axis;
    EXPECT_FALSE(engine::Input::IsAxisDefined("Mouse_X"));

    // The engine drives the axes by these names.
    engine::Input::InjectAxis(SRInput::Vertical_Pitch.name(), -0.5f);
    // Reads back through the same name, which shows that the catalogue's string reaches the axis
    // and not just the list of names.
    EXPECT_FLOAT_EQ(engine::Input::GetAxis(SRInput::Vertical_Pitch.name()), -0.5f);
    // The input state is static, so the injected -0.5 is cleared here rather than left for a later
    // test to read.
    engine::Input::Reset();
}

}  // namespace
