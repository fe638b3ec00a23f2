// The time owner: the requested scale, freeze locks, the per-frame repair of the engine's
// scale, one instance at a time, and the freezer component.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/TimeFreezer.h"
#include "game/core/TimeManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Time;
using game::TimeFreezer;
using game::TimeManager;

// Every test gets a new fixture and with it a new engine, so no manager exists until a test causes
// one to be made. The first test depends on that.
class TimeManagerTest : public ::testing::Test {
  protected:
    testsupport::TestEngine env;
};

TEST_F(TimeManagerTest, TheFirstUseMakesOneKeptInstanceThatTakesTheEnginesScale) {
    // UnSafeInstance only looks and may return null, whereas scale() below creates the manager on
    // demand. The order matters: the engine's scale must be changed before that first use for the
    // new manager to take over 0.75.
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
    Time::set_timeScale(0.75f);
    EXPECT_EQ(TimeManager::scale(), 0.75f);
    TimeManager* t = TimeManager::UnSafeInstance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name(), "TimeManager");
    EXPECT_TRUE(t->initialised);
    EXPECT_EQ(TimeManager::Instance(), t);
    EXPECT_EQ(engine::FindObjectsOfType<TimeManager>().size(), 1u);
}

TEST_F(TimeManagerTest, SettingTheScaleAppliesItAtOnceWithoutALock) {
    TimeManager::set_scale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    // Gives the per-frame repair two chances to run. It must stay silent, because the setter has
    // already brought the engine's scale into line.
    env.Frames(2);
    EXPECT_FALSE(env.log().Contains("Fix TimeSale")) << "nothing to repair";
}

TEST_F(TimeManagerTest, ALockForcesZeroAndItsReleaseRestoresTheRequestedScale) {
    auto* pause = engine::GameObject::Create("PausePanel");
    TimeManager::set_scale(1.0f);
    TimeManager::FreezeTime(pause);
    // Locks are held per object, not counted per call, so the single UnFreezeTime below is enough
    // to release both calls.
    TimeManager::FreezeTime(pause);  // no duplicate
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItemsCount(), 1);
    EXPECT_EQ(TimeManager::scale(), 0.0f) << "at once";
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    TimeManager::set_scale(0.5f);  // only stored while locked
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    env.Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    TimeManager::UnFreezeTime(pause);
    // The manager reports the 0.5 stored during the lock at once. The engine's own scale follows
    // in the next frame's repair, which is why the log line is expected after it.
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    env.Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(env.log().Contains("Fix TimeSale :0.5"));
}

TEST_F(TimeManagerTest, ALockEndsWithItsObject) {
    auto* tip = engine::GameObject::Create("Tip");
    auto* other = engine::GameObject::Create("Other");
    TimeManager::FreezeTime(tip);
    TimeManager::FreezeTime(other);
    TimeManager::set_scale(0.5f);
    env.Frames(1);
    engine::Object::Destroy(tip);
    // Destroy takes effect at the end of a frame, so the first frame removes the object and the
    // second lets the manager drop its lock.
    env.Frames(2);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the other lock still holds";
    EXPECT_EQ(TimeManager::Instance()->lockTimeFreezeItems.size(), 1u);

    engine::Object::Destroy(other);
    env.Frames(1);  // destroyed at the end of this frame
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    // The manager already reports 0.5, but the engine's scale has not been repaired yet. Clearing
    // the log here lets the count below show that one frame makes exactly one repair.
    env.log().Clear();
    env.Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(env.log().Count("Fix TimeSale :0.5"), 1);
}

TEST_F(TimeManagerTest, IsTimeFreezeAtAThousandthOrLess) {
    // The limit itself counts as frozen: 0.001 is, 0.0011 is not.
    const struct {
        float scale;
        bool frozen;
    } cases[] = {{0.0f, true}, {0.001f, true}, {0.0011f, false}, {0.5f, false}, {2.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        TimeManager::set_scale(c.scale);
        EXPECT_EQ(TimeManager::IsTimeFreeze(), c.frozen);
    }
}

TEST_F(TimeManagerTest, TheEnginesScaleIsPutBackWhenSomethingElseChangedIt) {
    TimeManager::set_scale(1.0f);
    // Goes past the manager straight to the engine, as other code might; the next frame has to
    // bring back the requested 1.
    Time::set_timeScale(0.2f);
    env.Frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(env.log().Contains("Fix TimeSale :1"));
}

TEST_F(TimeManagerTest, ANegativeOrNaNScaleIsRefused) {
    TimeManager::set_scale(0.5f);
    TimeManager::set_scale(-1.0f);
    // NaN needs its own case because every ordered comparison with it is false, so a check for
    // values below zero alone would let it through.
    TimeManager::set_scale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_EQ(env.log().Count("TimeManager: refused the time scale"), 2);
}

TEST_F(TimeManagerTest, UnfreezingWithoutAnInstanceMakesNone) {
    auto* item = engine::GameObject::Create("Item");
    // Releasing a lock must not create the manager, unlike reading the scale or asking for
    // Instance().
    TimeManager::UnFreezeTime(item);
    EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr);
}

TEST_F(TimeManagerTest, ASecondInstanceDestroysItsOwnObject) {
    TimeManager* first = TimeManager::Instance();
    auto* second = engine::GameObject::Create("Second")->AddComponent<TimeManager>();
    EXPECT_TRUE(second->WillBeDestroyed());
    // A Ref turns false once its object is destroyed, so it can be tested after the frame in which
    // a raw pointer would be left dangling.
    const engine::Ref<engine::GameObject> secondObject = second->gameObject();
    env.Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(TimeManager::Instance(), first);
}

TEST_F(TimeManagerTest, APlacedInstanceBecomesTheInstanceAndALaterOneDestroysItself) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    a->SetActive(false);
    b->SetActive(false);
    // On inactive objects neither component has woken, so there is still no instance. The order of
    // activation decides which one wins, not the order of creation.
    a->AddComponent<TimeManager>();
    b->AddComponent<TimeManager>();
    a->SetActive(true);  // becomes the instance
    EXPECT_EQ(TimeManager::UnSafeInstance(), a->GetComponent<TimeManager>());
    EXPECT_EQ(a->name(), "TimeManager");
    b->SetActive(true);
    EXPECT_TRUE(b->GetComponent<TimeManager>()->WillBeDestroyed());
}

TEST_F(TimeManagerTest, AFreezerHoldsALockWhileEnabled) {
    auto* page = engine::GameObject::Create("MoreGamesPage");
    page->SetActive(false);
    auto* freezer = page->AddComponent<TimeFreezer>();
    // With both flags set, freezing wins while the page is enabled; disabling it gives the lock
    // back.
    freezer->alwaysFreeze = true;
    freezer->alwaysUnFreeze = true;
    page->SetActive(true);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    page->SetActive(false);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeManagerTest, AFreezerMatchesTheActiveSceneNameWithoutCase) {
    // The test engine's first scene is named "Main".
    auto* go = engine::GameObject::Create("Freezer");
    go->SetActive(false);
    auto* freezer = go->AddComponent<TimeFreezer>();
    freezer->freezeTimeSceneKeywords = {"", "garage"};
    EXPECT_FALSE(freezer->CheckSceneKeywords()) << "an empty keyword matches nothing";
    // One matching keyword is enough, and it may match inside the name: "aI" is found in "Main"
    // once case is ignored.
    freezer->freezeTimeSceneKeywords = {"garage", "aI"};
    EXPECT_TRUE(freezer->CheckSceneKeywords());
    go->SetActive(true);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    // The lock must also go when the freezer is destroyed rather than disabled; the second frame
    // gives the manager time to settle.
    engine::Object::Destroy(go);
    env.Frames(2);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

}  // namespace
