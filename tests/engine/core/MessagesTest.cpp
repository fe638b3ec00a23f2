// Calls by name: messages, delayed calls and events.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UnityEvent.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/TestEngine.h"

namespace {

using coretest::Journal;
using coretest::Recorder;
using engine::GameObject;
using engine::SendMessageOptions;
using Lines = std::vector<std::string>;

// Shared setup for calls by name. The engine is a member, so it already exists when SetUp
// registers the test types, and each test gets a fresh one.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::RegisterTestTypes();
        Journal().clear();
    }
    // Counts only lines labelled "r", so a recorder whose ticks are to be counted must carry that
    // label.
    static int Ticks() {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), "r:Tick"));
    }
    // On an active object Awake and OnEnable have run before the label is set, so they are
    // journaled under the default one. Tests clear the journal after adding their recorders for
    // that reason.
    Recorder* Add(GameObject* go, const char* label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    testsupport::TestEngine env;
};

TEST_F(Messages, SendMessageReachesEveryComponentOfTheObjectOnly) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* a1 = Add(a, "a1");
    Add(a, "a2");
    Add(b, "b1");
    a1->set_enabled(false);  // disabled components still receive messages
    Journal().clear();
    a->SendMessage("Ping");
    EXPECT_EQ(Journal(), (Lines{"a1:Ping", "a2:Ping"}));
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(Messages, ArgumentsConvertAndHandlersWithoutAParameterAreCalledAnyway) {
    auto* a = GameObject::Create("a");
    Add(a, "r");
    Journal().clear();
    a->SendMessage("PingWith", "hello");
    a->SendMessage("Count", 3.0f);  // a float reaches an int parameter
    a->SendMessage("Ping", 12);     // a handler without a parameter ignores the value
    EXPECT_EQ(Journal(), (Lines{"r:PingWith hello", "r:Count 3", "r:Ping"}));
}

TEST_F(Messages, MissingReceiverIsAnErrorOnlyWhenOneIsRequired) {
    auto* a = GameObject::Create("a");
    a->SendMessage("Nobody", SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(env.log().Errors(), 0);
    // Without options a receiver is required, so the same call that passed silently above now logs
    // an error.
    a->SendMessage("Nobody");
    EXPECT_EQ(env.log().Count("SendMessage Nobody has no receiver!", engine::LogType::Error), 1);
}

TEST_F(Messages, InactiveObjectsReceiveNothing) {
    auto* a = GameObject::Create("a");
    Add(a, "r");
    // An inactive object shuts out messages, unlike a disabled component on an active object,
    // which still gets them.
    a->SetActive(false);
    Journal().clear();
    a->SendMessage("Ping", SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Messages, UpwardsAndBroadcastWalkTheHierarchy) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid");
    auto* leaf = GameObject::Create("leaf");
    auto* side = GameObject::Create("side");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    side->transform()->SetParent(root->transform());
    Add(root, "root");
    Add(mid, "mid");
    Add(leaf, "leaf");
    Add(side, "side");
    Journal().clear();
    leaf->SendMessageUpwards("Ping");
    // The walk upwards starts with the object itself and ends at the root.
    EXPECT_EQ(Journal(), (Lines{"leaf:Ping", "mid:Ping", "root:Ping"}));
    side->SetActive(false);
    Journal().clear();
    root->BroadcastMessage("Ping");
    // Parents are called before their children, and the inactive side branch is passed over.
    EXPECT_EQ(Journal(), (Lines{"root:Ping", "mid:Ping", "leaf:Ping"}));
}

TEST_F(Messages, InvokeRunsInScaledTimeAndGoesOnWhileDisabledOrInactive) {
    auto* a = GameObject::Create("a");
    auto* r = Add(a, "r");
    Journal().clear();
    r->Invoke("Tick", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    engine::Time::set_timeScale(0);
    // Two seconds of frames, four times the delay, yet the call stays pending because it counts
    // scaled time.
    env.Frames(120);
    EXPECT_EQ(Ticks(), 0) << "no scaled time passes at time scale 0";
    engine::Time::set_timeScale(1);
    r->set_enabled(false);
    a->SetActive(false);
    // The half second starts to run only now, and 0.6 s covers it, with the component disabled and
    // its object inactive.
    env.RunSeconds(0.6);
    EXPECT_EQ(Ticks(), 1);
    // Without a name this asks for any pending call; a single Invoke is removed once it has fired.
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Messages, InvokeRepeatingRepeatsUntilCancelledAndDiesWithTheObject) {
    auto* a = GameObject::Create("a");
    auto* r = Add(a, "r");
    Journal().clear();
    r->InvokeRepeating("Tick", 0.1f, 0.25f);
    // The first call comes after 0.1 s and then one every 0.25 s. The fourth would be due at 0.85
    // s, so the window closes well before it.
    env.RunSeconds(0.62);
    EXPECT_EQ(Ticks(), 3);  // 0.1, 0.35, 0.6
    r->CancelInvoke("Tick");
    env.RunSeconds(1);
    EXPECT_EQ(Ticks(), 3);
    r->InvokeRepeating("Tick", 0.05f, 0.1f);
    // The object goes at the end of the frame, before the first call at 0.05 s is due, so the tick
    // count stays at 3 and no error is logged.
    engine::Object::Destroy(a);
    env.RunSeconds(1);
    EXPECT_EQ(Ticks(), 3);
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(Messages, InvokeOfAnUnknownMethodLogsTheOriginalText) {
    auto* r = Add(GameObject::Create("a"), "r");
    r->Invoke("Nope", 0);
    // A delay of 0 is due by the next frame, so one frame is enough for the message to appear.
    env.Frames(1);
    EXPECT_EQ(env.log().Count("Trying to Invoke method: Recorder.Nope couldn't be called."), 1);
}

TEST_F(Messages, EventsCallStoredListenersFirstAndSurviveAThrowingListener) {
    auto* target = Add(GameObject::Create("t"), "t");
    engine::UnityEvent<int> onCount;
    std::vector<int> seen;
    // EventDefined hands on the value given to Invoke, while the String call below always passes
    // its stored text, whatever the event carries.
    onCount.persistentCalls().push_back({target, "Count", engine::PersistentArgMode::EventDefined, {}});
    onCount.persistentCalls().push_back({target, "PingWith", engine::PersistentArgMode::String,
                                         std::string("fixed")});
    // Added before the recording listener, so that the value in seen proves the calls went on
    // after the exception. The id is kept for the removal below.
    int id = onCount.AddListener([](int) { throw std::runtime_error("listener broke"); });
    onCount.AddListener([&](int v) { seen.push_back(v); });
    Journal().clear();
    onCount.Invoke(5);
    EXPECT_EQ(Journal(), (Lines{"t:Count 5", "t:PingWith fixed"}));
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_EQ(env.log().Count("listener broke", engine::LogType::Exception), 1);
    onCount.RemoveListener(id);
    engine::Object::DestroyImmediate(target->gameObject());
    onCount.Invoke(6);  // a dead stored target is skipped
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
    EXPECT_EQ(env.log().Count("listener broke", engine::LogType::Exception), 1)
        << "a removed listener is not called again";
}

TEST_F(Messages, ClassWideEventsWalkACopySoHandlersMayChangeTheList) {
    engine::Action<> onGameEnded;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference: the id is known only
    // after the second Add, but before Invoke reads it.
    engine::Action<>::HandlerId second = 0;
    onGameEnded.Add([&] {
        calls.push_back(1);
        onGameEnded.Remove(second);          // removal during the walk
        onGameEnded.Add([&] { calls.push_back(3); });  // addition during the walk
    });
    second = onGameEnded.Add([&] { calls.push_back(2); });
    onGameEnded.Invoke();
    // The second handler is still called although the first has just removed it, and the newly
    // added one is not, because the walk uses the list as it stood when Invoke began.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // A handler whose owner is destroyed is dropped.
    auto* owner = GameObject::Create("owner");
    onGameEnded.Add(owner, [&] { calls.push_back(9); });
    engine::Object::DestroyImmediate(owner);
    calls.clear();
    onGameEnded.Invoke();
    // Only the absence of 9 is checked, since the handlers left over from the first part run again
    // and add their own numbers.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 9), 0);
}

}  // namespace
