/*
 * Keeps what the game sends in memory, events in `events` and set-up calls as text in `setup`, so
 * a test can compare them in order. The two lists are separate, so the order between an event and
 * a set-up call is not kept. The dependency check goes through AnalyticsSystem's queue and is not
 * recorded.
 */
#include "kits/analytics/RecordingAnalytics.h"

#include "kits/analytics/AnalyticsSystem.h"

namespace kits::analytics {

std::vector<std::string> RecordingAnalytics::names() const {
    std::vector<std::string> out;
    for (const Event& e : events)
        out.push_back(e.name);
    return out;
}

void RecordingAnalytics::LogEvent(const std::string& name) {
    // An empty parameter name marks the event as having no parameter; the value 0 alone doesn't,
    // as a real parameter may be 0.
    events.push_back({name, "", 0});
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                  int64_t parameterValue) {
    events.push_back({name, parameterName, parameterValue});
}

void RecordingAnalytics::SetAnalyticsCollectionEnabled(bool on) {
    setup.push_back(on ? "SetAnalyticsCollectionEnabled(true)"
                       : "SetAnalyticsCollectionEnabled(false)");
}

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    setup.push_back("SetUserProperty(" + name + "," + value + ")");
}

void RecordingAnalytics::SetUserId(const std::string& id) {
    setup.push_back("SetUserId(" + id + ")");
}

void RecordingAnalytics::SetMinimumSessionDuration(int64_t milliseconds) {
    setup.push_back("SetMinimumSessionDuration(" + std::to_string(milliseconds) + ")");
}

void RecordingAnalytics::SetSessionTimeoutDuration(int64_t milliseconds) {
    setup.push_back("SetSessionTimeoutDuration(" + std::to_string(milliseconds) + ")");
}

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Copied at the time of the call: changing dependencyAnswer afterwards affects only later
    // checks, and the queued answer doesn't need this object to be alive.
    const DependencyStatus answer = dependencyAnswer;
    AnalyticsSystem::Get().Defer([done = std::move(done), answer] {
        if (done) done(answer);
    });
}

}  // namespace kits::analytics
