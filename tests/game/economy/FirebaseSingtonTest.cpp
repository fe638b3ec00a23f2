// The analytics starter: it sets the service up once the dependency check, answered on a
// later frame, says the service is there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/FirebaseSington.h"
#include "kits/analytics/AnalyticsSystem.h"
#include "kits/analytics/RecordingAnalytics.h"
#include "tests/support/TestEngine.h"

namespace {

using kits::analytics::AnalyticsSystem;
using kits::analytics::DependencyStatus;
using kits::analytics::RecordingAnalytics;

TEST(FirebaseSingtonTest, TheStarterSetsTheServiceUpOnceTheCheckAnswersLater) {
    testsupport::TestEngine env;
    // Installed before the starter is made, so that the set-up calls land in this recorder.
    auto* recorder = AnalyticsSystem::Get().Install(std::make_unique<RecordingAnalytics>());
    game::FirebaseSington* starter = game::FirebaseSington::Sington();
    EXPECT_EQ(game::FirebaseSington::Sington(), starter);
    // The answer is not there after one frame but is after the second, so code that reads
    // firebaseInitialized must expect false at first.
    env.Frames(1);
    EXPECT_FALSE(starter->firebaseInitialized);
    env.Frames(1);
    EXPECT_TRUE(starter->firebaseInitialized);
    EXPECT_EQ(starter->dependencyStatus, DependencyStatus::Available);
    // The whole list is compared, so a changed order, a missing call or an extra one fails here.
    EXPECT_EQ(recorder->setup,
              (std::vector<std::string>{
                  "SetAnalyticsCollectionEnabled(true)", "SetUserProperty(sign_up_method,Google)",
                  "SetUserId(cargotownuser)", "SetMinimumSessionDuration(10000)",
                  "SetSessionTimeoutDuration(1800000)"}));
    EXPECT_TRUE(env.log().Contains("Enabling data collection."));
}

TEST(FirebaseSingtonTest, AFailedCheckIsLoggedAndSetsNothingUp) {
    testsupport::TestEngine env;
    auto* recorder = AnalyticsSystem::Get().Install(std::make_unique<RecordingAnalytics>());
    // Set before the starter exists, so that its check cannot get the default answer first.
    recorder->dependencyAnswer = DependencyStatus::UnavailableMissing;
    game::FirebaseSington* starter = game::FirebaseSington::Sington();
    // One frame more than a good answer takes in the test above, so an empty set-up list means
    // refusal and not an answer still on its way.
    env.Frames(3);
    EXPECT_FALSE(starter->firebaseInitialized);
    EXPECT_TRUE(recorder->setup.empty());
    EXPECT_TRUE(env.log().Contains("UnavailableMissing"));
}

}  // namespace
