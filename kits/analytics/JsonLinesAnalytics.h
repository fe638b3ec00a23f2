#pragma once
// The analytics service the game runs on: one JSON object a line in a file of the data folder
// (analytics.jsonl), each written through at once, so a killed game keeps what it sent.
//
//     {"time":1767225600000,"event":"Exit_display_times_1"}
//     {"time":1767225600000,"event":"Level","params":{"number":3}}
//     {"time":1767225600000,"call":"SetUserId","value":"..."}
#include <filesystem>
#include <fstream>

#include "kits/analytics/AnalyticsService.h"

namespace kits::analytics {

class JsonLinesAnalytics final : public AnalyticsService {
  public:
    // The default file is analytics.jsonl in the data folder; opened on the first line.
    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  int64_t parameterValue) override;
    void SetAnalyticsCollectionEnabled(bool on) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetMinimumSessionDuration(int64_t milliseconds) override;
    void SetSessionTimeoutDuration(int64_t milliseconds) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

  private:
    void WriteLine(const std::string& line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace kits::analytics
