// Analytics event naming, counting and the start-up hold-back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/TimeManager.h"
#include "game/economy/AnalyticsEvent.h"
#include "game/economy/FirebaseSington.h"
#include "kits/analytics/AnalyticsSystem.h"
#include "kits/analytics/RecordingAnalytics.h"
#include "tests/support/TestEngine.h"

namespace {

using game::AnalyticsEvent;
using kits::analytics::RecordingAnalytics;
using Names = std::vector<std::string>;

class AnalyticsEventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        analytics =
            kits::analytics::AnalyticsSystem::Get().Install(std::make_unique<RecordingAnalytics>());
    }
    // After these ten seconds of real time an event reaches the recorder within the call that
    // raises it, so the tests can compare names without running more frames.
    void PastHoldBack() { env.RunRealSeconds(10.0); }

    testsupport::TestEngine env;
    // Not owned: Install takes the recorder over and hands back this pointer for looking into it.
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsEventTest, ACountKeepsItsCounterUnderTheTextAndSendsTheCount) {
    PastHoldBack();
    AnalyticsEvent::LogEventCount("Exit display times {0}");
    AnalyticsEvent::LogEventCount("Exit display times {0}");
    AnalyticsEvent::LogEventCount("Watch");
    // Each placeholder gets the same count, giving "1 of 1"; as that starts with a digit, "Event_"
    // goes in front. "Watch" above has no placeholder and gets its count appended instead.
    AnalyticsEvent::LogEventCount("{0} of {0}");
    EXPECT_EQ(analytics->names(),
              (Names{"Exit_display_times_1", "Exit_display_times_2", "Watch_1", "Event_1_of_1"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Exit display times {0}"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Watch"), 1);
    // The counter is read back from the preferences, so it goes on where it was.
    engine::PlayerPrefs::SetInt("Garage tap times {0}", 2);
    // A stored 2 becomes 3, both in the count and in the name sent.
    AnalyticsEvent::LogEventCount("Garage tap times {0}");
    EXPECT_EQ(analytics->names().back(), "Garage_tap_times_3");
}

TEST_F(AnalyticsEventTest, EmptyTextsAndItemKeysCountNothing) {
    PastHoldBack();
    AnalyticsEvent::LogEventCount("");
    // An empty first part stops the count even though the second has text, so neither the bare key
    // nor one starting with an underscore is stored.
    AnalyticsEvent::LogEventCount("", "interstitial popup times {0}");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(""));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("_interstitial popup times {0}"));

    // The two parts are joined by an underscore to make the key. Spaces and the placeholder stay
    // as they are in the key; in the event name the spaces turn into underscores and the
    // placeholder into the count.
    AnalyticsEvent::LogEventCount("Cover", "interstitial popup times {0}");
    EXPECT_EQ(analytics->names(), Names{"Cover_interstitial_popup_times_1"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cover_interstitial popup times {0}"), 1);
}

TEST_F(AnalyticsEventTest, NamesAreTrimmedJoinedAndStartWithALetter) {
    PastHoldBack();
    AnalyticsEvent::LogEventName("  Show Menu  ");
    AnalyticsEvent::LogEventName("3D Map Show");
    AnalyticsEvent::LogEventName("   ");
    // Empty parts are dropped wherever they stand, so this list and the next both give "A_B".
    // InfoBuilder, checked below, joins with spaces and keeps the one before an empty last part.
    AnalyticsEvent::LogEventName(Names{"A", "", "B"});
    AnalyticsEvent::LogEventName(Names{"A", "B", ""});
    AnalyticsEvent::LogEventHit("Level", "number", 3);
    EXPECT_EQ(analytics->names(), (Names{"Show_Menu", "Event_3D_Map_Show", "A_B", "A_B", "Level"}));
    EXPECT_EQ(analytics->events.back().parameterName, "number");
    EXPECT_EQ(analytics->events.back().parameterValue, 3);
    EXPECT_EQ(AnalyticsEvent::InfoBuilder({"A", "B", ""}), "A B ");
    EXPECT_TRUE(
        env.log().Contains("Event Name Start with letter, change from 3D_Map_Show to "
                           "Event_3D_Map_Show"));
    EXPECT_TRUE(env.log().Contains("Error Empty Event Name. "));
}

TEST_F(AnalyticsEventTest, EarlyEventsAreHeldBackUntilElevenSecondsOfRealTime) {
    // At 2.5 seconds the wait still to come is 11 - 2.5 = 8.5, the figure in the log. The steps
    // below end at 10.8 seconds, just short of it, and at 11.1, just past it.
    env.RunRealSeconds(2.5);
    AnalyticsEvent::LogEventName("Early Bird");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(env.log().Contains(" delay 8.5s action bacause too early whill cause crash"));
    // Game time standing still does not stretch the wait.
    game::TimeManager::set_scale(0.0f);
    env.RunRealSeconds(8.3);
    EXPECT_TRUE(analytics->events.empty());
    env.RunRealSeconds(0.3);
    EXPECT_EQ(analytics->names(), Names{"Early_Bird"});
}

}  // namespace
