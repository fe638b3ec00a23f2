#pragma once
// Analytics event naming and counting. Event texts become valid names (trimmed, blanks to "_",
// "Event_" in front of a name that does not start with a letter); counted events keep their
// counter in the preferences under the event text itself; events raised in the first ten
// seconds after start-up are held back and sent at about eleven seconds, as the analytics
// service is not safe to call earlier.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class AnalyticsEvent : public engine::MonoBehaviour {
    ENGINE_OBJECT(AnalyticsEvent, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<AnalyticsEvent>& t);

    // The keyword a subclass puts into its event texts.
    std::string analyticsKeyWord;
    // This instance's send switch.
    bool sendAnalyticsEvnet = true;

    static inline const std::string eventStartHeader = "Event_";
    static inline const std::string eventStartLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // The one road to the analytics service.
    static void LogEventHit(const std::string& eventName, const std::string& parameterName,
                            int64_t parameterValue);
    static void LogEventName(const std::string& eventCategory);
    static void LogEventName(const std::vector<std::string>& words);
    // The non-empty words, each but the one at the last index followed by a blank.
    static std::string InfoBuilder(const std::vector<std::string>& words);

    // Adds 1 to the counter under `eventName` and sends the text with "{0}" replaced by the
    // new count (or the text, a blank and the count). An empty text does nothing.
    static void LogEventCount(const std::string& eventName);
    // `itemKey` + "_" + `eventType`; nothing for an empty item key.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName,
                                               const std::string& itemAnalyticsKey) {
        return menuAnalyticsName + " " + itemAnalyticsKey;
    }

    void LogAnalyticsEvent(const std::string& eventCategory);

    // Sends a normalised event now.
    static void SendEvent(const std::string& name, const std::string& parameterName,
                          int64_t parameterValue);
};

}  // namespace game
