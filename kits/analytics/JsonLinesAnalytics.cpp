/*
 * Turns each event and set-up call into one JSON object with a time stamp and appends it to a
 * file. Events go under "event", with an optional "params" object, and set-up calls go through
 * Call under "call" and "value". All of them end in WriteLine, which opens the file when first
 * needed.
 */
#include "kits/analytics/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "kits/analytics/AnalyticsSystem.h"

namespace kits::analytics {

namespace {
// The double braces matter: a list of one name and value pair becomes a JSON object.
nlohmann::json Stamp() {
    return {{"time", engine::DateTime::UtcNow().unixMillis}};
}

// One line; text that is not UTF-8 is replaced rather than thrown on.
std::string Line(const nlohmann::json& j) {
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // a record never spans two lines.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class V>
std::string Call(const char* call, const V& value) {
    nlohmann::json j = Stamp();
    j["call"] = call;
    j["value"] = value;
    return Line(j);
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics() : file_(engine::Paths::DataDir() / "analytics.jsonl") {}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::WriteLine(const std::string& line) {
    // One failed open is final for this object: later lines are dropped without another try or
    // warning.
    if (failed_) return;
    if (!out_.is_open()) {
        // Append mode keeps the lines of earlier runs.
        out_.open(file_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            engine::Debug::LogWarning("Analytics: cannot write " + file_.filename().string() +
                                      "; events are not kept");
            return;
        }
    }
    out_ << line << '\n';
    out_.flush();
}

void JsonLinesAnalytics::LogEvent(const std::string& name) {
    nlohmann::json j = Stamp();
    j["event"] = name;
    WriteLine(Line(j));
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                  int64_t parameterValue) {
    nlohmann::json j = Stamp();
    j["event"] = name;
    j["params"] = {{parameterName, parameterValue}};
    WriteLine(Line(j));
}

void JsonLinesAnalytics::SetAnalyticsCollectionEnabled(bool on) {
    WriteLine(Call("SetAnalyticsCollectionEnabled", on));
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The pair becomes an object, so ("level", "3") is written with "value" as {"level":"3"}.
    WriteLine(Call("SetUserProperty", nlohmann::json{{name, value}}));
}

void JsonLinesAnalytics::SetUserId(const std::string& id) {
    WriteLine(Call("SetUserId", id));
}

void JsonLinesAnalytics::SetMinimumSessionDuration(int64_t milliseconds) {
    WriteLine(Call("SetMinimumSessionDuration", milliseconds));
}

void JsonLinesAnalytics::SetSessionTimeoutDuration(int64_t milliseconds) {
    WriteLine(Call("SetSessionTimeoutDuration", milliseconds));
}

void JsonLinesAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // A file needs nothing; the answer still comes later, as the real service's does.
    AnalyticsSystem::Get().Defer([done = std::move(done)] {
        // An empty callback is skipped, since calling an empty std::function throws.
        if (done) done(DependencyStatus::Available);
    });
}

}  // namespace kits::analytics
