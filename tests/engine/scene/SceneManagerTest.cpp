// Loading scenes of the fixture build list: single, additive, asynchronous, and the failures
// that must leave the current scene as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using testsupport::Probe;
using testsupport::ProbeJournal;

// Gives each test a new engine over the fixture assets and an empty journal. The journal holds
// lines such as "Player:OnDestroy", from which tests learn which callbacks ran and in what order.
// It lives outside the fixture and is reached through ProbeJournal(), so SetUp clears it to keep
// lines of an earlier test out.
class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::RegisterProbeTypes();
        ProbeJournal().clear();
    }
    // Loads the first fixture scene, and runs the frame that brings it in and the one that
    // starts it.
    void LoadFirst() {
        // The load is only asked for here; the frames after it carry it out. The ASSERT returns
        // from this helper alone, so on failure the calling test records it and goes on.
        SceneManager::LoadScene("First");
        env.Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "First");
    }
    bool Journaled(const std::string& line) const {
        auto& j = ProbeJournal();
        return std::find(j.begin(), j.end(), line) != j.end();
    }

    // Members are built in this order and destroyed in reverse, so the asset root is in place
    // before the engine starts and stays until the engine is gone.
    testsupport::AssetRootScope assets;
    testsupport::TestEngine env;
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheScenesButKeepsDontDestroyOnLoadObjects) {
    std::vector<std::string> loaded, changed;
    SceneManager::sceneLoaded().Add([&](engine::Scene* s, LoadSceneMode m) {
        loaded.push_back(s->name() + (m == LoadSceneMode::Single ? "/single" : "/additive"));
    });
    SceneManager::activeSceneChanged().Add([&](engine::Scene* before, engine::Scene* now) {
        changed.push_back((before->IsValid() ? before->name() : "-") + ">" + now->name());
    });

    SceneManager::LoadScene("First");
    // Nothing changes inside the caller's frame.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    env.Frames(1);
    engine::Scene* first = SceneManager::GetActiveScene();
    EXPECT_EQ(first->name(), "First");
    EXPECT_EQ(first->buildIndex(), 0);
    EXPECT_EQ(first->path(), "Scenes/First.json");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(player->layer(), 8);
    // The slash in the path goes from parent to child, so the probe's target has to be the Wheel
    // below Player.
    EXPECT_EQ(player->GetComponent<Probe>()->target.get(), GameObject::Find("Player/Wheel"));
    ASSERT_NE(GameObject::Find("Manager"), nullptr);
    // Manager lives in the kept scene, which is not counted: sceneCount was 1 above with this
    // object present.
    EXPECT_TRUE(GameObject::Find("Manager")->scene()->isKeptScene());
    // Awake and OnEnable came with the load at the end of the frame; Start waits for the next.
    EXPECT_TRUE(Journaled("Player:OnEnable"));
    EXPECT_FALSE(Journaled("Player:Start"));
    env.Frames(1);
    EXPECT_TRUE(Journaled("Player:Start"));

    // A number is taken as a build index, and Second is entry 1 of the fixture list.
    SceneManager::LoadScene(1);
    env.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_TRUE(Journaled("Player:OnDestroy"));
    GameObject* manager = GameObject::Find("Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(Journaled("Manager:OnDestroy"));
    EXPECT_NE(GameObject::Find("Level"), nullptr);
    // The kept object hears of each single load with the new build index.
    EXPECT_EQ(manager->GetComponent<Probe>()->levelsLoaded, 2);
    // 1 is the index of Second. The count of 2 above includes the load of First, the one that
    // brought this object in.
    EXPECT_EQ(manager->GetComponent<Probe>()->lastLevel, 1);

    EXPECT_EQ(loaded, (std::vector<std::string>{"First/single", "Second/single"}));
    // Both entries start with the "-" written for an invalid scene: a single load has already
    // closed the old scene when the event is raised, so its name is not reported.
    EXPECT_EQ(changed, (std::vector<std::string>{"->First", "->Second"}));
    EXPECT_EQ(env.log().Errors(), 0) << env.log().Dump();
}

TEST_F(SceneManagerTest, OldObjectsGoBeforeTheNewOnesAwake) {
    LoadFirst();
    // Drops the lines from the load of First, so that the positions compared below come from the
    // change of scenes alone.
    ProbeJournal().clear();
    SceneManager::LoadScene("Second");
    env.Frames(1);
    auto& j = ProbeJournal();
    auto at = [&](const std::string& line) {
        // Gives the position of the line in the journal; a line that is not there gets j.size(),
        // past the last entry.
        return std::find(j.begin(), j.end(), line) - j.begin();
    };
    EXPECT_LT(at("Player:OnDestroy"), at("Level:Awake target=none"));
}

TEST_F(SceneManagerTest, AdditiveSceneStaysBesideTheActiveOneUntilUnloaded) {
    LoadFirst();
    SceneManager::LoadScene("City", LoadSceneMode::Additive);
    env.Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    engine::Scene* city = SceneManager::GetSceneByName("City");
    ASSERT_TRUE(city->IsValid());
    // Lookup by name and by index must give the same scene object, not two descriptions of it.
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), city);
    EXPECT_NE(GameObject::Find("City"), nullptr);
    EXPECT_NE(GameObject::Find("Player"), nullptr);

    auto op = SceneManager::UnloadSceneAsync("City");
    // The request is only queued; the scene goes when the next frame runs.
    EXPECT_FALSE(op->isDone());
    env.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("City"), nullptr);
    // A scene that is not loaded is reported as an invalid scene object rather than null, so
    // IsValid can be called on the result directly.
    EXPECT_FALSE(SceneManager::GetSceneByName("City")->IsValid());

    // The last scene cannot go.
    auto last = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    // Refused on the spot: done and failed before any frame has run, unlike the accepted request
    // above.
    EXPECT_TRUE(last->isDone());
    EXPECT_TRUE(last->failed());
    EXPECT_TRUE(env.log().Contains("Unloading the last loaded scene"));
    // Runs a frame to show that the refused request left nothing behind that would still remove
    // the scene.
    env.Frames(1);
    EXPECT_NE(GameObject::Find("Player"), nullptr);
}

TEST_F(SceneManagerTest, QueuedUnloadsNeverTakeTheLastScene) {
    LoadFirst();
    SceneManager::LoadScene("City", LoadSceneMode::Additive);
    env.Frames(1);
    // Both are allowed when asked, with two scenes loaded; by the time the second runs, its
    // scene is the only one left.
    auto city = SceneManager::UnloadSceneAsync("City");
    auto first = SceneManager::UnloadSceneAsync("First");
    // Not refused when asked, unlike a request made with one scene loaded. The rule therefore has
    // to be checked again when the unload is carried out.
    EXPECT_FALSE(first->isDone());
    EXPECT_TRUE(env.RunUntil([&] { return city->isDone() && first->isDone(); }, 10));
    EXPECT_FALSE(city->failed());
    EXPECT_TRUE(first->failed());
    EXPECT_TRUE(env.log().Contains("Unloading the last loaded scene"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_NE(GameObject::Find("Player"), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadAlsoClosesAdditiveScenes) {
    LoadFirst();
    SceneManager::LoadScene("City", LoadSceneMode::Additive);
    env.Frames(1);
    SceneManager::LoadScene("Second");
    env.Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("City"), nullptr);
}

// Records when a coroutine waiting on a load goes on. progressSeen starts at -1, which no progress
// value takes, so a coroutine that never resumed can be told from one that saw 0.
class LoadWaiter : public engine::MonoBehaviour {
    ENGINE_OBJECT(LoadWaiter, engine::MonoBehaviour)
  public:
    bool resumed = false;
    float progressSeen = -1;
    // The pointer is taken by value, so the coroutine holds its own share of the operation while
    // it is suspended, whatever the caller does with its copy.
    engine::Routine WaitFor(std::shared_ptr<engine::AsyncOperation> op) {
        co_await op;
        resumed = true;
        progressSeen = op->progress();
    }
};

TEST_F(SceneManagerTest, AsyncLoadRisesToPointNineAndHoldsUntilActivationIsAllowed) {
    engine::Register<LoadWaiter>();
    LoadFirst();
    auto op = SceneManager::LoadSceneAsync("Second");
    // Set before any frame runs, so the load has no chance to activate first.
    op->set_allowSceneActivation(false);
    // The waiter sits on Manager because that object is kept through a single load. On Player it
    // would be destroyed with First, before the wait could end.
    auto* waiter = GameObject::Find("Manager")->AddComponent<LoadWaiter>();
    waiter->StartCoroutine(waiter->WaitFor(op));

    std::vector<float> seen;
    // Records the progress after each frame, with enough frames for the load to reach 0.9 and be
    // seen holding there.
    for (int i = 0; i < 12; ++i) {
        env.Frames(1);
        seen.push_back(op->progress());
    }
    // is_sorted accepts equal neighbours, so progress may stand still but must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }))
        << "the load should show progress between the first frame and 0.9";
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(waiter->resumed);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_EQ(GameObject::Find("Level"), nullptr);
    EXPECT_NE(GameObject::Find("Player"), nullptr);

    op->set_allowSceneActivation(true);
    env.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_NE(GameObject::Find("Level"), nullptr);
    // The operation is done after the frame above; the coroutine gets one more frame to resume.
    env.Frames(1);
    EXPECT_TRUE(waiter->resumed);
    EXPECT_FLOAT_EQ(waiter->progressSeen, 1.0f);
}

TEST_F(SceneManagerTest, AsyncAdditiveLoadWithActivationAllowedCompletesOnItsOwn) {
    LoadFirst();
    auto op = SceneManager::LoadSceneAsync("City", LoadSceneMode::Additive);
    int completed = 0;
    // Adds 1 for a call that finds the operation done and 100 for one that comes too early. A
    // total of 1 thus proves a single call at the right time: two good calls would give 2.
    op->completed.Add([&](engine::AsyncOperation* o) { completed += o->isDone() ? 1 : 100; });
    EXPECT_TRUE(env.RunUntil([&] { return op->isDone(); }, 10));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

TEST_F(SceneManagerTest, ScenesThatCannotBeLoadedLeaveTheCurrentSceneAsItWas) {
    // Each case is a label for the trace, a request to make and a fragment expected in the log.
    // ask is a plain function pointer, so the lambdas cannot capture anything; the asynchronous
    // case checks its own operation inside the lambda.
    struct Case {
        const char* what;
        void (*ask)();
        const char* logged;
    };
    const Case cases[] = {
        {"a name not in the build", [] { SceneManager::LoadScene("Help"); },
         "Scene 'Help' couldn't be loaded because it has not been added to the build settings."},
        {"an index past the build", [] { SceneManager::LoadScene(99, LoadSceneMode::Additive); },
         "Scene with build index: 99 couldn't be loaded"},
        {"a negative index", [] { SceneManager::LoadScene(-1); }, "build index: -1"},
        {"a listed scene without a file", [] { SceneManager::LoadScene("NoFile"); },
         "Scenes/NoFile.json is missing"},
        {"a malformed file", [] { SceneManager::LoadScene("Broken"); },
         "Cannot load 'Scenes/Broken.json': malformed JSON"},
        {"an unknown component", [] { SceneManager::LoadScene("BadType"); },
         "unknown component type 'NoSuchComponent' on object 'Odd'"},
        {"an async load of a name not in the build",
         [] { EXPECT_TRUE(SceneManager::LoadSceneAsync("Shop")->failed()); }, "Scene 'Shop'"},
    };
    // A good scene has to be active first, as the cases check that it survives.
    LoadFirst();
    engine::Scene* before = SceneManager::GetActiveScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and journal are emptied for each case, so neither a message nor a callback from an
        // earlier one can decide the checks below.
        env.log().Clear();
        ProbeJournal().clear();
        c.ask();
        env.Frames(1);
        EXPECT_TRUE(env.log().Contains(c.logged)) << env.log().Dump();
        // Compares pointers and not names, so a scene closed and built again under the same name
        // would not pass for the old one.
        EXPECT_EQ(SceneManager::GetActiveScene(), before);
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_NE(GameObject::Find("Player"), nullptr);
        EXPECT_EQ(GameObject::Find("Fine"), nullptr);
        EXPECT_EQ(GameObject::Find("Half"), nullptr);
        EXPECT_TRUE(ProbeJournal().empty()) << "nothing of a failed load may run";
    }
}

TEST_F(SceneManagerTest, AsyncLoadOfAMalformedFileEndsFailedAndKeepsTheScene) {
    LoadFirst();
    auto op = SceneManager::LoadSceneAsync("Broken");
    // The fault lies in the file's content, so frames are run until the operation ends, however
    // far the load gets.
    EXPECT_TRUE(env.RunUntil([&] { return op->isDone(); }, 10));
    EXPECT_TRUE(op->failed());
    // A failed operation is done without reaching 1, so code that waits for isDone must also ask
    // failed before it counts on the scene.
    EXPECT_LT(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_TRUE(env.log().Contains("Scenes/Broken.json"));
}

TEST_F(SceneManagerTest, SetActiveSceneRoutesNewObjectsAndRefusesUnloadedScenes) {
    LoadFirst();
    SceneManager::LoadScene("City", LoadSceneMode::Additive);
    env.Frames(1);
    engine::Scene* city = SceneManager::GetSceneByName("City");
    EXPECT_TRUE(SceneManager::SetActiveScene(city));
    // New objects go into the active scene, which is now City although First was loaded earlier.
    EXPECT_EQ(GameObject::Create("Made")->scene(), city);
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::InvalidScene()));
    // The refused call must not change the active scene on its way out.
    EXPECT_EQ(SceneManager::GetActiveScene(), city);
    // Position 1 follows the order of loading, with First at 0, and is not the build index, which
    // is 2 for City.
    EXPECT_EQ(SceneManager::GetSceneAt(1), city);
    EXPECT_FALSE(SceneManager::GetSceneAt(5)->IsValid());
}

TEST_F(SceneManagerTest, ReloadingTheActiveSceneBuildsItAfresh) {
    LoadFirst();
    GameObject* old = GameObject::Find("Player");
    // The raw pointer must not be used once the reload has destroyed its object. The Ref turns
    // false at that point, so it is the one tested afterwards.
    engine::Ref<GameObject> oldRef = old;
    SceneManager::LoadScene(SceneManager::GetActiveScene()->name());
    env.Frames(1);
    EXPECT_FALSE(oldRef);
    EXPECT_NE(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    // Counts the scenes listed in the build, not those loaded, and includes the one listed without
    // a file.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 6);
}

}  // namespace
