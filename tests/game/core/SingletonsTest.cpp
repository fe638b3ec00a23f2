// The run-wide singletons and the small object helpers: the mode-select panel memory,
// version actions, the screen-sleep policy, delayed and scripted destruction, and the
// MorvelMethod helpers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppVersionAction.h"
#include "game/core/DelayDistroy.h"
#include "game/core/DestroyMe.h"
#include "game/core/Dontde.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/Main.h"
#include "game/core/ModeScelectSceneNowPanel.h"
#include "game/core/MorvelMethod.h"
#include "game/core/NotificationCenter.h"
#include "game/core/ScreenSleepManager.h"
#include "game/core/TimeManager.h"
#include "game/economy/AchievementManager.h"
#include "tests/game/core/Watchers.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Ref;
using Panel = ModeScelectSceneNowPanel;

class SingletonsTest : public ::testing::Test {
  protected:
    // The engine in env is a member and therefore exists before SetUp runs, so the types can be
    // registered here.
    void SetUp() override { coretest::RegisterWatchers(); }
    testsupport::TestEngine env;
};

TEST_F(SingletonsTest, ASceneChangeKeepsTheRunWideSingletonsAndRenewsThePerSceneOnes) {
    // A Ref tests false once its object is destroyed. That lets the checks after the scene change
    // ask which singletons survived, where a raw pointer would dangle.
    const Ref<Main> main = Main::Sington();
    const Ref<TimeManager> time = TimeManager::Instance();
    const Ref<Panel> panel = Panel::GetSington();
    // CraneMode is not the panel a new object starts with, so finding it after the change proves
    // that the same object and its state were kept.
    panel->nowPanel = Panel::CraneMode;
    const Ref<NotificationCenter> hub = NotificationCenter::DefaultCenter();
    // Gives the old hub an entry, so that the empty list of the new hub below means something.
    hub->AddObserver(main, "DoCashScale");
    const Ref<AchievementManager> achievements = AchievementManager::GetSington();

    testsupport::RegisterProbeTypes();
    testsupport::AssetRootScope fixtures;
    engine::SceneManager::LoadScene("First");
    env.Frames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "First");
    EXPECT_TRUE(main && time && panel);
    EXPECT_EQ(Main::Sington(), main.get());
    EXPECT_EQ(TimeManager::Instance(), time.get());
    EXPECT_EQ(Panel::GetSington()->nowPanel, Panel::CraneMode);
    EXPECT_FALSE(hub);
    EXPECT_FALSE(achievements);
    // The lookup creates a hub for the new scene. It is empty although main, which was registered
    // with the old hub, is still alive.
    EXPECT_TRUE(NotificationCenter::DefaultCenter()->notifications.empty());
    EXPECT_NE(AchievementManager::GetSington(), nullptr);
}

TEST_F(SingletonsTest, ModePanelMemoryIsKeptAndPairsModesWithPanels) {
    Panel* p = Panel::GetSington();
    EXPECT_EQ(Panel::GetSington(), p);
    EXPECT_EQ(p->gameObject()->name(), "ModeScelectSceneNowPanel");
    // Living in the kept scene is what lets the object outlast scene changes.
    EXPECT_TRUE(p->gameObject()->scene()->isKeptScene());
    EXPECT_EQ(p->nowPanel, Panel::ModeScelect);

    const struct {
        Panel::NowPanel panel;
        const char* key;
    } pairs[] = {{Panel::CareerMode, "Mode1"}, {Panel::SmallCarMode, "Mode2"},
                 {Panel::TruckMode, "Mode3"},  {Panel::ForkLiftMode, "Mode4"},
                 {Panel::Plane, "Mode5"},      {Panel::CraneMode, "Mode6"}};
    // Each pair is checked both ways, from panel to key and from mode to panel, so a wrong entry
    // cannot hide behind a one-way lookup.
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(p->GetModeTypeTypeByModeData(c.panel), c.key);
        auto mode = std::make_shared<GDEModeDataData>(c.key);
        EXPECT_EQ(p->GetPanelTypeByModeData(mode), c.panel);
    }
    EXPECT_EQ(p->modePanelTypes.size(), 6u);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(SingletonsTest, UnknownModesAndPanelsAreLoggedWithADefault) {
    Panel* p = Panel::GetSington();
    // These two panels stand for no mode, so they are missing from the pairs and give an empty
    // key.
    for (Panel::NowPanel panel : {Panel::Shop, Panel::ModeScelect}) {
        // Without the clear, the message logged for the first panel would satisfy the check for
        // the second.
        env.log().Clear();
        EXPECT_EQ(p->GetModeTypeTypeByModeData(panel), "");
        EXPECT_TRUE(env.log().Contains("unknow ModeData panelType"));
    }
    EXPECT_EQ(p->GetPanelTypeByModeData(std::make_shared<GDEModeDataData>("Mode9")),
              Panel::ModeScelect);
    EXPECT_EQ(p->GetPanelTypeByModeData(nullptr), Panel::ModeScelect);
    // One line for the unknown key Mode9 and one for the null mode: both take the same fallback.
    EXPECT_EQ(env.log().Count("unknow Mode Type Set Default Panel Type ModeSelect"), 2);
    p->nowPanel = Panel::TruckMode;
    p->ResetState();
    EXPECT_EQ(p->nowPanel, Panel::ModeScelect);
}

TEST_F(SingletonsTest, AVersionActionRunsOncePerInstallationEvenWhenItFails) {
    int runs = 0;
    // The lambdas capture runs by reference, which is fine because the list and the counter live
    // in the same test body.
    std::vector<AppVersionAction::VersionAction> actions{
        {"1.0", "1", [&] { ++runs; }},
        {"1.1", "2",
         [&] {
             ++runs;
             throw std::runtime_error("disk full");
         }},
    };
    // The key is made from both version strings, so the same version with another second part
    // counts as a separate action.
    EXPECT_EQ(actions[1].prefsKey(), "VersionAction (1.1:2)");
    // The exception of the second action is caught inside and logged with its text; if it came out
    // of this call, the test would end here.
    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(env.log().Contains("VersionAction (1.0:1) begin Invoke Addition Action"));
    EXPECT_TRUE(env.log().Contains("VersionAction (1.0:1) end Invoke Addition Action"));
    EXPECT_TRUE(
        env.log().Contains("VersionAction (1.1:2) exception Invoke Addition Action : disk full"));
    // The mark is stored for the failed action too, so a failure is not tried again at the next
    // check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VersionAction (1.1:2)"), 1);

    AppVersionAction::VersionAction::CheckAndInvoke(actions);
    // Still 2: both actions are found marked in the preferences and are skipped.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(env.log().Contains("VersionAction (1.1:2) Has Been Invoke Addition Action"));
    // The closing line is written once per check, whether or not an action ran.
    EXPECT_EQ(env.log().Count("End VersionAction Checker"), 2);
}

TEST_F(SingletonsTest, TheVersionCheckerRunsBeforeTheFirstFrame) {
    GameObject::Create("Versions")->AddComponent<AppVersionAction>();
    // Adding the component is enough: after a single frame the check has been completed exactly
    // once.
    env.Frames(1);
    EXPECT_EQ(env.log().Count("End VersionAction Checker"), 1);
}

TEST_F(SingletonsTest, ScreenNeverSleepsWhileTheGameHasFocus) {
    auto* first = GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
    auto* second = GameObject::Create("Sleep2")->AddComponent<ScreenSleepManager>();
    // Taken before the frame because the second manager destroys its own object in it; afterwards
    // the raw pointer must not be used, while this Ref can still be asked.
    const Ref<GameObject> secondObject = second->gameObject();
    env.Frames(1);
    EXPECT_EQ(ScreenSleepManager::_instance(), first);
    EXPECT_FALSE(secondObject) << "later ones destroy themselves";
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::NeverSleep);

    // Pause and focus are tested as separate pairs. Losing either hands the timeout back to the
    // system, and regaining it keeps the screen awake again.
    env.engine().SendApplicationPause(true);
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::SystemSetting);
    env.engine().SendApplicationPause(false);
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::NeverSleep);
    env.engine().SendApplicationFocus(false);
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::SystemSetting);
    env.engine().SendApplicationFocus(true);
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::NeverSleep);
    EXPECT_TRUE(env.log().Contains("ScreenSleepManager OnApplicationFocus: True sleepTimeout: -1"));
    // Quitting also hands the timeout back, although the game still had focus at that moment.
    env.engine().SendApplicationQuit();
    EXPECT_EQ(ScreenSleepManager::sleepTimeout(), ScreenSleepManager::SystemSetting);
}

TEST_F(SingletonsTest, DelayDistroyWaitsItsSecondsOfGameTime) {
    auto* go = GameObject::Create("Smoke");
    go->AddComponent<DelayDistroy>()->dalaySecond = 2.0f;
    const Ref<GameObject> smoke = go;
    TimeManager::set_scale(0.0f);
    // Three real seconds exceed the delay of two, so a delay measured in real time would have
    // destroyed the object here.
    env.RunRealSeconds(3.0);
    EXPECT_TRUE(smoke) << "game time stood still";
    TimeManager::set_scale(1.0f);
    // The wait starts from zero game time: 1.9 s is just short of the delay, and the next 0.2 s
    // bring it to 2.1 s, just past it.
    env.RunSeconds(1.9);
    EXPECT_TRUE(smoke);
    env.RunSeconds(0.2);
    EXPECT_FALSE(smoke);
}

TEST_F(SingletonsTest, DestroyMeAndTreeClearingDestroyByName) {
    auto* go = GameObject::Create("Popup");
    auto* me = go->AddComponent<DestroyMe>();
    const Ref<GameObject> popup = go;
    // Calls the component's method by name through the object, so it works only while that name is
    // registered for DestroyMe.
    go->SendMessage("ItsDestroyTime");
    (void)me;
    env.Frames(1);
    EXPECT_FALSE(popup);

    auto* keeper = GameObject::Create("Keeper")->AddComponent<Dontde>();
    const Ref<GameObject> t1 = GameObject::Create("Tree");
    const Ref<GameObject> t2 = GameObject::Create("Tree");
    const Ref<GameObject> bush = GameObject::Create("Bush");
    // Gives the new component a frame to start and move its object to the kept scene.
    env.Frames(1);
    EXPECT_TRUE(keeper->gameObject()->scene()->isKeptScene());
    // Both trees have to be gone right after the call, with no frame in between, while the bush
    // stays because its name differs.
    keeper->sas();
    EXPECT_FALSE(t1);
    EXPECT_FALSE(t2);
    EXPECT_TRUE(bush);

    // A tree that holds the caller goes at the end of the frame instead.
    auto* tree = GameObject::Create("Tree");
    auto* inner = tree->AddComponent<Dontde>();
    const Ref<GameObject> own = tree;
    // The component sits on the tree it is asked to destroy. Destroying it at once would delete
    // the object whose method is still running, so here the tree outlives the call and goes in the
    // next frame.
    inner->sas();
    EXPECT_TRUE(own);
    env.Frames(1);
    EXPECT_FALSE(own);
}

// A layer is the number of a bit in the mask. Layer 31 is the sign bit of an int, so 1 << 31 is
// negative and a test for a result above zero would miss it. The mask 0x7fffffff has every bit but
// that one, and ~(1 << 3) every bit but bit 3.
TEST_F(SingletonsTest, LayerMaskTestCountsEveryLayerIncluding31) {
    auto* go = GameObject::Create("Thing");
    const struct {
        int layer;
        int mask;
        bool in;
    } cases[] = {{0, 1, true},        {0, 2, false},        {5, 1 << 5, true},
                 {31, 1 << 31, true}, {31, -1, true},       {31, 0x7fffffff, false},
                 {30, 1 << 30, true}, {3, ~(1 << 3), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " in " + std::to_string(c.mask));
        go->set_layer(c.layer);
        EXPECT_EQ(MorvelMethod::IsInLayerMask(go, c.mask), c.in);
    }
}

TEST_F(SingletonsTest, SortByNameUsesOneCollationWhateverTheLocale) {
    std::vector<Ref<GameObject>> list;
    for (const char* n : {"b", "B", "a", "item10", "Item2", "A", "c"})
        list.emplace_back(GameObject::Create(n));
    // Letters are compared without case first, and the lower-case form comes first on a tie: a, A,
    // b, B. Digits are compared as characters and not as numbers, so item10 precedes Item2 because
    // 1 sorts before 2.
    MorvelMethod::SortByName(list, false);
    std::vector<std::string> names;
    for (auto& r : list)
        names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "A", "b", "B", "c", "item10", "Item2"}));

    // Descending order is the exact reverse, ties included: A now stands before a at the end of
    // the list.
    MorvelMethod::SortByName(list, true);
    EXPECT_EQ(list[0]->name(), "Item2");
    EXPECT_EQ(list[5]->name(), "A");
    EXPECT_EQ(list[6]->name(), "a");
}

TEST_F(SingletonsTest, ClearNullItemKeepsTheLivingInOrder) {
    std::vector<Ref<GameObject>> list{GameObject::Create("1"), nullptr, GameObject::Create("2"),
                                      GameObject::Create("3")};
    // Destroyed immediately because no frame runs in this test. The list now holds two kinds of
    // empty slot, one null from the start and one whose object has died.
    engine::Object::DestroyImmediate(list[2].get());
    MorvelMethod::ClearNullItem(list);
    // Four slots minus the null one and the dead one leave two, still in their old order.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name(), "1");
    EXPECT_EQ(list[1]->name(), "3");
}

TEST_F(SingletonsTest, ComponentsByTypeNameComeDepthFirstAndSkipInactiveSubtrees) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* a1 = GameObject::Create("a1");
    auto* b = GameObject::Create("b");
    // The tree is root with the children a and b, and a1 below a. Depth first, this gives root, a,
    // a1, b.
    a->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    b->transform()->SetParent(root->transform());
    // The watchers are added in the order b, a1, root, so the expected order can only come from
    // walking the tree. The object a gets none and is missing from the results.
    for (GameObject* g : {b, a1, root})
        g->AddComponent<coretest::Watcher>()->label = g->name();
    a->AddComponent<DestroyMe>();

    auto labels = [](const std::vector<engine::Component*>& found) {
        std::vector<std::string> out;
        for (auto* c : found)
            out.push_back(c->name());
        return out;
    };
    EXPECT_EQ(labels(MorvelMethod::GetComponentsInChildren(root, "Watcher", false)),
              (std::vector<std::string>{"root", "a1", "b"}));
    // Only a is switched off. Its child a1 is still active itself, yet it drops out because the
    // walk does not enter an inactive object.
    a->SetActive(false);
    EXPECT_EQ(labels(MorvelMethod::GetComponentsInChildren(root, "Watcher", false)),
              (std::vector<std::string>{"root", "b"}));
    EXPECT_EQ(labels(MorvelMethod::GetComponentsInChildren(root, "Watcher", true)),
              (std::vector<std::string>{"root", "a1", "b"}));
    // The rule also holds for the starting object: a is inactive, so the search ends before it
    // reaches a1.
    EXPECT_EQ(MorvelMethod::GetComponentInChildren(a, "Watcher", false), nullptr);
    EXPECT_EQ(MorvelMethod::GetComponentInChildren(a, "Watcher", true)->name(), "a1");
    EXPECT_EQ(MorvelMethod::GetComponentInChildren(root, "DestroyMe", true)->name(), "a");

    // An empty type name finds nothing, with an empty list from one helper and null from the
    // other. Each call logs its own line, hence the two counted below.
    EXPECT_TRUE(MorvelMethod::GetComponentsInChildren(root, "", true).empty());
    EXPECT_EQ(MorvelMethod::GetComponentInChildren(root, "", true), nullptr);
    EXPECT_EQ(env.log().Count("is NUll"), 2);
}

TEST_F(SingletonsTest, LayersAndDestroyHelpers) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    // Without the recursive flag only the root changes, so the child keeps layer 0. The next call
    // uses a different layer, 9, so that its effect on the root can be seen too.
    MorvelMethod::SetGameObjectLayer(root, 8, false);
    EXPECT_EQ(child->layer(), 0);
    MorvelMethod::SetGameObjectLayer(root, 9, true);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 9);

    // A null target is logged and otherwise ignored.
    MorvelMethod::DestroyObject(nullptr);
    EXPECT_TRUE(env.log().Contains("Destroy Target Object is NULL"));
    const Ref<GameObject> r = root;
    MorvelMethod::DestroyObject(root);
    // The frame lets the destruction take effect before the Ref is tested.
    env.Frames(1);
    EXPECT_FALSE(r);
}

}  // namespace
