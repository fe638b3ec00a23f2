#pragma once
// Holds the running engine's analytics service (the JSON-lines file unless a test installs
// another) and runs, once a frame, the answers the service left for the main thread.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "kits/analytics/AnalyticsService.h"

namespace kits::analytics {

class AnalyticsSystem final : public engine::EngineSystem {
  public:
    AnalyticsSystem();

    static AnalyticsSystem& Get();
    static AnalyticsService& Service() { return Get().service(); }

    AnalyticsService& service() { return *service_; }
    template <class T>
    T* Install(std::unique_ptr<T> service) {
        T* raw = service.get();
        service_ = std::move(service);
        return raw;
    }

    // Runs `answer` on the main thread in a later frame.
    void Defer(std::function<void()> answer);

    void PollInput() override;

  private:
    std::unique_ptr<AnalyticsService> service_;
    struct Deferred {
        int frame;
        std::function<void()> answer;
    };
    std::vector<Deferred> deferred_;
};

}  // namespace kits::analytics
