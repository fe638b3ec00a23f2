// The start-up more-games page: the time-out in real time, showing once the game list is
// there, and exactly one callback for every show request.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/TimeManager.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "game/promotion/ZelvarSystemManagers.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiDriver.h"

namespace {

using game::ZelvarMoreGamesList;
using game::ZelvarSystemManagers;

// Drives the more-games page through its requests on a real-time clock and counts the callbacks.
// InitWithCheckTimeout starts the time-out, a Show call hands over the two callbacks, and then
// either the game list arrives and the page opens, or time runs out and the request fails.
// GameListArrives only sets the flag on ZelvarSystemManagers; the page notices it in a later
// frame. Each test adds up both counters, so a callback that is lost or called twice shows.
class MoreGamesListTest : public ::testing::Test {
  protected:
    // The two outcomes of the current request, counted.
    ZelvarMoreGamesList::Callback Success() {
        return [this] { ++successes; };
    }
    ZelvarMoreGamesList::Callback Fail() {
        return [this] { ++failures; };
    }
    float Now() const { return engine::Time::realtimeSinceStartup(); }
    // Takes a moment on the real-time clock, not a duration: at 3.0, RunTo(9.9f) runs 6.9 seconds.
    void RunTo(float realSeconds) { env.RunRealSeconds(realSeconds - Now()); }
    void GameListArrives() { ZelvarSystemManagers::Instance()->hasLoadZelvarGameList = true; }

    testsupport::TestEngine env;
    int successes = 0;
    int failures = 0;
};

TEST_F(MoreGamesListTest, TheTemplateMakesOneKeptHiddenPage) {
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    EXPECT_EQ(page->gameObject()->name(), "ZelvarMoreGamesList");
    ASSERT_TRUE(page->rootItem);
    EXPECT_FALSE(page->rootItem->activeSelf());
    EXPECT_FALSE(page->InShowingZelvarMoregameList());
    // Asking again returns the same page and does not build a second one.
    EXPECT_EQ(ZelvarMoreGamesList::Instance(), page);
    env.Frames(1);
    EXPECT_EQ(page->gameTitles.at(0)->text(), "Cargo Town");
    // Not ready because the game list has not been loaded in this test.
    EXPECT_FALSE(page->readyToShow());
}

TEST_F(MoreGamesListTest, NeverReadyFailsAtTheTimeOutInRealTimeEvenWithTimeStopped) {
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // Stops game time before any frame has run, so a time-out measured in game time would never be
    // reached.
    game::TimeManager::set_scale(0.0f);
    RunTo(3.0f);
    page->ShowAndCheckAfterTimeout(Success(), Fail());
    // The 10 seconds count from InitWithCheckTimeout, near 0, not from the request at 3.0, which
    // would move the failure to 13.
    RunTo(9.9f);
    EXPECT_EQ(failures, 0);
    RunTo(10.1f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    env.RunRealSeconds(2.0);
    // Two more seconds show that the failure is not reported again.
    EXPECT_EQ(failures, 1);
}

TEST_F(MoreGamesListTest, ARequestAfterTheTimeOutOrARightNowRequestFailsBeforeReturning) {
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    RunTo(4.0f);
    // At 4 seconds the time-out is still 6 away, but this call does not wait: with no list it
    // fails at once. No frame runs before the check, so the callback came from inside the call.
    page->ShowAndCheckRightNow(Success(), Fail());
    EXPECT_EQ(failures, 1);

    // Starts the clock afresh on the same page. From 4.0 with 2 seconds it ends at 6.0, so the
    // request at 6.5 is already too late.
    page->InitWithCheckTimeout(2.0f);
    RunTo(6.5f);
    page->ShowAndCheckAfterTimeout(Success(), Fail());
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(page->InShowingZelvarMoregameList());
}

TEST_F(MoreGamesListTest, AGameListInTimeShowsThePageAndClosingItSucceedsOnce) {
    testsupport::UiDriver ui(env);
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    RunTo(3.0f);
    page->ShowAndCheckAfterTimeout(Success(), Fail());
    RunTo(3.9f);
    EXPECT_FALSE(page->InShowingZelvarMoregameList());
    GameListArrives();
    env.Frames(2);
    EXPECT_TRUE(page->InShowingZelvarMoregameList());
    // The list arrived at 3.9 and two frames followed, so the page opens without waiting for the
    // time-out.
    EXPECT_NEAR(Now(), 3.95f, 0.1f);
    // The page holds game time while it is up.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Well past the 10 second mark: once the page is showing, the time-out no longer fails the
    // request, and success waits for the close.
    RunTo(12.0f);
    EXPECT_EQ(successes + failures, 0);

    // Turns false when the page is destroyed, which a plain pointer could not show.
    const engine::Ref<ZelvarMoreGamesList> shown(page);
    ASSERT_TRUE(ui.Tap("ZelvarMoreGamesList/RootItem/CloseButton"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    env.Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The page is destroyed a short while after the tap, not within it, hence the extra real time.
    env.RunRealSeconds(0.6);
    EXPECT_FALSE(shown);

    // A new page is made on demand and is ready at once while the game list stays loaded.
    ZelvarMoreGamesList* next = ZelvarMoreGamesList::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(next->readyToShow());
    EXPECT_EQ(successes, 1);
}

TEST_F(MoreGamesListTest, ADestroyedPageStillFailsItsWaitingRequestOnce) {
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    page->ShowAndCheckAfterTimeout(Success(), Fail());
    env.RunRealSeconds(1.0);
    engine::Object::Destroy(page->gameObject());
    env.Frames(1);
    EXPECT_EQ(failures, 1);
    // Passes the moment at which the time-out would have fired, to show that it does not fail the
    // request a second time.
    RunTo(12.0f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(MoreGamesListTest, AReplacedRequestEndsAsNotShownAndAThrowingCallbackIsLogged) {
    ZelvarMoreGamesList* page = ZelvarMoreGamesList::Instance();
    page->InitWithCheckTimeout();
    page->ShowAndCheckAfterTimeout(Success(), Fail());
    // The new request takes the place of the first, whose failure callback runs during this call;
    // that is the single failure counted next.
    page->ShowAndCheckAfterTimeout(Success(), [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(failures, 1);
    RunTo(10.5f);
    // The exception is caught and its text logged, so it does not escape through the frame loop.
    // The throwing callback adds nothing to the counter, which stays at 1.
    EXPECT_TRUE(env.log().Contains(" Close Game List Fail  Callback Exception : boom"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

}  // namespace
