#pragma once
// An analytics service for tests: keeps every event and set-up call, and answers the
// dependency check with `dependencyAnswer`.
#include <string>
#include <vector>

#include "kits/analytics/AnalyticsService.h"

namespace kits::analytics {

class RecordingAnalytics final : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        std::string parameterName;  // empty for an event without a parameter
        int64_t parameterValue = 0;
    };
    std::vector<Event> events;
    // Set-up calls as text: "SetUserId(...)", "SetAnalyticsCollectionEnabled(true)", ...
    std::vector<std::string> setup;
    DependencyStatus dependencyAnswer = DependencyStatus::Available;

    // The names of the events, in order.
    std::vector<std::string> names() const;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  int64_t parameterValue) override;
    void SetAnalyticsCollectionEnabled(bool on) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetMinimumSessionDuration(int64_t milliseconds) override;
    void SetSessionTimeoutDuration(int64_t milliseconds) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
};

}  // namespace kits::analytics
