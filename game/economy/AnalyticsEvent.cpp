/*
 * Turns event texts into service names and sends them now or later. The word-list and counting
 * calls each build one text and pass it through LogEventName to LogEventHit, which cleans the name
 * and either sends it or hands it to FirebaseSington to wait. Both ways end in SendEvent. Counters
 * live in PlayerPrefs, so counting carries on from one run to the next.
 */
#include "game/economy/AnalyticsEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "engine/math/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/FirebaseSington.h"
#include "kits/analytics/AnalyticsSystem.h"

namespace game {

namespace {

// Seconds of real time since start-up; an event at exactly 10 already goes out at once.
constexpr float kEarliestSend = 10.0f;

}  // namespace

void AnalyticsEvent::Reflect(engine::TypeBuilder<AnalyticsEvent>& t) {
    t.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent);
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName,
                                 int64_t parameterValue) {
    const float t = engine::Time::realtimeSinceStartup();
    // Trimming comes first, so outer blanks do not turn into underscores: " Level 3 " becomes
    // "Level_3". A text of blanks alone ends up empty and is dropped.
    std::string name = engine::Replace(engine::Trim(eventName), " ", "_");
    if (name.empty()) {
        engine::Debug::LogError("Error Empty Event Name. " + engine::ToString(t));
        return;
    }
    // front() needs the empty check above. "3 stars" arrives here as "3_stars" and leaves as
    // "Event_3_stars"; a leading underscore or a non-ASCII letter gets the prefix too.
    if (eventStartLetters.find(name.front()) == std::string::npos) {
        engine::Debug::LogError("Event Name Start with letter, change from " + name + " to " +
                                eventStartHeader + name + " --> " + engine::ToString(t));
        name = eventStartHeader + name;
    }
    if (t >= kEarliestSend) {
        SendEvent(name, parameterName, parameterValue);
        return;
    }
    FirebaseSington* starter = FirebaseSington::Sington();
    // At t = 4 the delay is 10 - 4 + 1 = 7, which puts the send at about 11 seconds.
    const float delay = kEarliestSend - t + 1.0f;
    engine::Debug::LogError(" delay " + engine::ToString(delay) +
                            "s action bacause too early whill cause crash" + engine::ToString(t));
    starter->SendLater(delay, name, parameterName, parameterValue);
}

void AnalyticsEvent::SendEvent(const std::string& name, const std::string& parameterName,
                               int64_t parameterValue) {
    if (!FirebaseSington::Sington()) {
        engine::Debug::LogError("Null FirebaseSington");
        return;
    }
    auto& service = kits::analytics::AnalyticsSystem::Service();
    // An empty parameter name means the value is dropped, so the 0 passed by LogEventName is not
    // sent.
    if (parameterName.empty())
        service.LogEvent(name);
    else
        service.LogEvent(name, parameterName, parameterValue);
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) {
    LogEventHit(eventCategory, "", 0);
}

void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) {
    LogEventName(InfoBuilder(words));
}

std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        out += words[i];
        // The blank depends on the index alone: {"Buy", ""} gives "Buy " with a trailing blank,
        // which LogEventHit trims off.
        if (i + 1 < words.size()) out += ' ';
    }
    return out;
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    // The key is the raw text with "{0}" still in it, so one counter serves every number: the
    // third "Level {0}" is sent as "Level_3".
    const int count = AddAndGetCountValue(eventName);
    const std::string number = std::to_string(count);
    const std::string text = eventName.find("{0}") != std::string::npos
                                 ? engine::Replace(eventName, "{0}", number)
                                 : eventName + " " + number;
    LogEventName(text);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    const int count = engine::PlayerPrefs::GetInt(countPrefsKey, 0) + 1;
    engine::PlayerPrefs::SetInt(countPrefsKey, count);
    return count;
}

// The switch guards this instance method only; the static calls send whatever its value.
void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

}  // namespace game
