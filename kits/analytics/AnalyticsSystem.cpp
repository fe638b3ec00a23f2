/*
 * Owns the current service and a queue of answers stamped with the frame they were deferred in.
 * PollInput runs those from earlier frames.
 */
#include "kits/analytics/AnalyticsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "kits/analytics/JsonLinesAnalytics.h"

namespace kits::analytics {

namespace {
constexpr int kOrderAnalytics = engine::kOrderInput + 60;
}  // namespace

AnalyticsSystem::AnalyticsSystem() : service_(std::make_unique<JsonLinesAnalytics>()) {}

AnalyticsSystem& AnalyticsSystem::Get() {
    return *engine::Engine::Get().GetOrAddSystem<AnalyticsSystem>(kOrderAnalytics);
}

void AnalyticsSystem::Defer(std::function<void()> answer) {
    deferred_.push_back({engine::Time::frameCount(), std::move(answer)});
}

void AnalyticsSystem::PollInput() {
    const int frame = engine::Time::frameCount();
    std::vector<Deferred> due, later;
    // An answer deferred in frame 10 runs in frame 11 at the earliest; both lists keep their
    // order.
    for (auto& d : deferred_)
        (d.frame < frame ? due : later).push_back(std::move(d));
    // Stored before the answers run, so one that calls Defer doesn't change the list being walked.
    deferred_ = std::move(later);
    for (auto& d : due)
        engine::SafeCall(nullptr, "analytics answer", [&] { d.answer(); });
}

}  // namespace kits::analytics
