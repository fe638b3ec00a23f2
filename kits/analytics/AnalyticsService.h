#pragma once
// The analytics service as the game uses it: named events with at most one integer
// parameter, and the set-up calls made once the service's dependency check has passed.
#include <cstdint>
#include <functional>
#include <string>

namespace kits::analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

const char* ToString(DependencyStatus status);

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          int64_t parameterValue) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetMinimumSessionDuration(int64_t milliseconds) = 0;
    virtual void SetSessionTimeoutDuration(int64_t milliseconds) = 0;

    // Checks what the service needs; the answer comes on a later frame, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace kits::analytics
