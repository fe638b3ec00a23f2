// The scene's notification hub: who is called, in which order, with what, and what happens
// to observers that die or that handlers add and remove during a post.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/NotificationCenter.h"
#include "tests/game/core/Watchers.h"
#include "tests/support/TestEngine.h"

namespace {

using coretest::Calls;
using coretest::Watcher;
using game::NotificationCenter;
using Strings = std::vector<std::string>;

// Registers and removes other observers from inside its handler.
class Meddler : public engine::MonoBehaviour {
    ENGINE_OBJECT(Meddler, engine::MonoBehaviour)
  public:
    // An unset reference, or destroyHub left false, turns its step off, so each test switches on
    // just the interference it needs.
    engine::Ref<engine::Component> toAdd;
    engine::Ref<engine::Component> toRemove;
    bool destroyHub = false;

    // The call is recorded before any meddling, so it shows up in Calls() even when this handler
    // goes on to destroy the hub.
    void OnPanelBack() {
        Calls().push_back("meddler:OnPanelBack");
        if (toAdd) NotificationCenter::DefaultCenter()->AddObserver(toAdd, "OnPanelBack");
        if (toRemove) NotificationCenter::DefaultCenter()->RemoveObserver(toRemove, "OnPanelBack");
        // Immediate destruction removes the hub while its own PostNotification is still on the
        // call stack. A queued Destroy would let the post finish first and would not exercise that
        // case.
        if (destroyHub)
            engine::Object::DestroyImmediate(NotificationCenter::DefaultCenter()->gameObject());
    }
    // The hub reaches handlers by their name as text, so the method must be registered under
    // exactly the string used in AddObserver and PostNotification.
    static void Reflect(engine::TypeBuilder<Meddler>& t) {
        t.Method("OnPanelBack", &Meddler::OnPanelBack);
    }
};

class NotificationCenterTest : public ::testing::Test {
  protected:
    // The types have to be registered before a test adds them as components. Calls() is shared by
    // the tests in this process, so entries of an earlier test are cleared here.
    void SetUp() override {
        coretest::RegisterWatchers();
        engine::Register<Meddler>();
        Calls().clear();
    }
    // The label prefixes what the watcher records, for example "a:OnPanelBack". It is also the
    // object's name.
    Watcher* MakeWatcher(const std::string& label) {
        auto* w = engine::GameObject::Create(label)->AddComponent<Watcher>();
        w->label = label;
        return w;
    }
    // Looks the hub up on every call instead of keeping a pointer, so a test that destroys the hub
    // gets the new one from its next hub() call.
    NotificationCenter& hub() { return *NotificationCenter::DefaultCenter(); }

    testsupport::TestEngine env;
};

TEST_F(NotificationCenterTest, TheVocabularyHasThirtyDistinctNames) {
    const std::set<std::string> names(std::begin(NotificationCenter::kNames),
                                      std::end(NotificationCenter::kNames));
    // A set drops duplicates. Thirty names here and thirty array elements below together prove
    // that no name occurs twice.
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(std::size(NotificationCenter::kNames), 30u);
}

TEST_F(NotificationCenterTest, ObserversAreCalledInRegistrationOrderWithTheNotification) {
    Watcher* a = MakeWatcher("a");
    Watcher* b = MakeWatcher("b");
    Watcher* c = MakeWatcher("c");
    // The order b, a, c differs from the creation order a, b, c, so the expected calls can only
    // come from the order of registration.
    for (Watcher* w : {b, a, c})
        hub().AddObserver(w, "DoCashScale");
    hub().AddObserver(a, "DoCashScale");  // a second registration keeps one entry
    hub().PostNotification(c, "DoCashScale");
    EXPECT_EQ(Calls(), (Strings{"b:DoCashScale", "a:DoCashScale", "c:DoCashScale"}));
    // The sender c is also an observer and is called like the others; being the sender does not
    // exclude it.
    EXPECT_EQ(a->senders, Strings{"c"});
    EXPECT_EQ(hub().notifications["DoCashScale"].size(), 3u);
}

TEST_F(NotificationCenterTest, HandlersMayTakeTheNotificationReadOnlyOrNothing) {
    Watcher* a = MakeWatcher("a");
    hub().AddObserver(a, "FreashInfo");
    hub().AddObserver(a, "OnPanelBack", a);
    hub().PostNotification(nullptr, "FreashInfo");
    hub().PostNotification(NotificationCenter::Notification(a, "OnPanelBack"));
    EXPECT_EQ(Calls(), (Strings{"a:FreashInfo FreashInfo", "a:OnPanelBack"}));
}

// Each registered observer causes its whole object to receive the message, so two observers on one
// object give 2 x 2 = 4 calls: x and y for the first entry, then x and y again for the second.
TEST_F(NotificationCenterTest, TwoComponentsOfOneObjectRunItsHandlersTwice) {
    Watcher* first = MakeWatcher("x");
    auto* second = first->gameObject()->AddComponent<Watcher>();
    second->label = "y";
    hub().AddObserver(first, "OnPanelBack");
    hub().AddObserver(second, "OnPanelBack");
    hub().PostNotification(nullptr, "OnPanelBack");
    EXPECT_EQ(Calls(),
              (Strings{"x:OnPanelBack", "y:OnPanelBack", "x:OnPanelBack", "y:OnPanelBack"}));
}

TEST_F(NotificationCenterTest, ADeadObserverIsSkippedAndDroppedButTheNameStays) {
    Watcher* a = MakeWatcher("a");
    Watcher* b = MakeWatcher("b");
    hub().AddObserver(a, "OnPanelBack");
    hub().AddObserver(b, "OnPanelBack");
    engine::Object::Destroy(a->gameObject());
    // Destroy only queues the object; the frame carries it out, so the post below meets a
    // reference that is already dead.
    env.Frames(1);
    hub().PostNotification(nullptr, "OnPanelBack");
    EXPECT_EQ(Calls(), Strings{"b:OnPanelBack"});
    // Posting is what drops the dead entry: two were registered and one is left after the post.
    EXPECT_EQ(hub().notifications["OnPanelBack"].size(), 1u);

    engine::Object::Destroy(b->gameObject());
    env.Frames(1);
    // Cleared so that the log check at the end covers just the two posts that follow.
    env.log().Clear();
    hub().PostNotification(nullptr, "OnPanelBack");
    // The first post empties the list and the second one meets the empty list. Because the name is
    // still present, neither logs that the notify list was not found.
    hub().PostNotification(nullptr, "OnPanelBack");
    // The count has to be checked before the next line uses operator[], which would insert an
    // empty list under a missing name and hide its loss.
    ASSERT_EQ(hub().notifications.count("OnPanelBack"), 1u);
    EXPECT_TRUE(hub().notifications["OnPanelBack"].empty());
    EXPECT_TRUE(env.log().entries().empty()) << env.log().Dump();
}

TEST_F(NotificationCenterTest, ObserversAddedOrRemovedDuringAPostAreSafe) {
    // The meddler is registered between early and late, so late is removed while its turn is still
    // to come.
    Watcher* early = MakeWatcher("early");
    auto* meddler = engine::GameObject::Create("meddler")->AddComponent<Meddler>();
    Watcher* late = MakeWatcher("late");
    Watcher* added = MakeWatcher("added");
    hub().AddObserver(early, "OnPanelBack");
    hub().AddObserver(meddler, "OnPanelBack");
    hub().AddObserver(late, "OnPanelBack");
    meddler->toAdd = added;
    meddler->toRemove = late;

    hub().PostNotification(nullptr, "OnPanelBack");
    // The one added is not called by the post it was added in; the one removed is not called.
    EXPECT_EQ(Calls(), (Strings{"early:OnPanelBack", "meddler:OnPanelBack"}));

    Calls().clear();
    // With both references cleared the meddler only records its call. The second post then shows
    // the lasting result: late is gone and added stands at the end of the list.
    meddler->toAdd = nullptr;
    meddler->toRemove = nullptr;
    hub().PostNotification(nullptr, "OnPanelBack");
    EXPECT_EQ(Calls(), (Strings{"early:OnPanelBack", "meddler:OnPanelBack", "added:OnPanelBack"}));
}

TEST_F(NotificationCenterTest, AHandlerThatDestroysTheHubEndsThePost) {
    auto* meddler = engine::GameObject::Create("meddler")->AddComponent<Meddler>();
    Watcher* after = MakeWatcher("after");
    hub().AddObserver(meddler, "OnPanelBack");
    hub().AddObserver(after, "OnPanelBack");
    meddler->destroyHub = true;
    hub().PostNotification(nullptr, "OnPanelBack");
    EXPECT_EQ(Calls(), Strings{"meddler:OnPanelBack"});
    // The old hub is gone, so hub() makes a new one here. The two registrations above belonged to
    // the old hub and are not carried over.
    EXPECT_TRUE(hub().notifications.empty()) << "a new hub starts empty";
}

TEST_F(NotificationCenterTest, EmptyAndUnknownNamesAreLoggedAndChangeNothing) {
    Watcher* a = MakeWatcher("a");
    hub().AddObserver(a, "");
    EXPECT_TRUE(env.log().Contains("Null name specified for notification in AddObserver."));
    EXPECT_TRUE(hub().notifications.empty());
    hub().PostNotification(a, "");
    EXPECT_TRUE(env.log().Contains("Null name sent to PostNotification."));
    // Nobody observes this name, so the post finds no list and logs the name it was given.
    hub().PostNotification(a, "MissionComplete");
    EXPECT_TRUE(env.log().Contains("Notify list not found in PostNotification: MissionComplete"));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(NotificationCenterTest, RemovingTheLastObserverRemovesTheName) {
    Watcher* a = MakeWatcher("a");
    hub().AddObserver(a, "OnPanelBack");
    // Explicit removal of the last observer erases the entry, unlike a dead observer dropped
    // during a post, which leaves an empty list behind.
    hub().RemoveObserver(a, "OnPanelBack");
    // Removing under a name that was not registered has to be harmless too.
    hub().RemoveObserver(a, "SetStage");
    EXPECT_EQ(hub().notifications.count("OnPanelBack"), 0u);
}

TEST_F(NotificationCenterTest, EachSceneHasItsOwnHub) {
    NotificationCenter* first = NotificationCenter::DefaultCenter();
    EXPECT_EQ(first->gameObject()->name(), "Default Notification Center");
    EXPECT_EQ(NotificationCenter::DefaultCenter(), first);
    first->AddObserver(MakeWatcher("a"), "OnPanelBack");
    // A scene change destroys the hub with its scene.
    engine::Object::Destroy(first->gameObject());
    env.Frames(1);
    // The pointer in first dangles from here on. Only the new pointer may be used, and its empty
    // list shows that the observer of the old scene was not taken along.
    NotificationCenter* second = NotificationCenter::DefaultCenter();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->notifications.empty());
}

}  // namespace
