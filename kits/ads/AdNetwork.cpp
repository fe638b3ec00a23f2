/*
 * Holds posted ad events back until a later frame, then passes them to the listener in the order
 * posted.
 */
#include "kits/ads/AdNetwork.h"

#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace kits::ads {

void AdNetwork::Post(AdEvent event) {
    queue_.push_back({engine::Time::frameCount(), std::move(event)});
}

void AdNetwork::Pump(int frame) {
    std::vector<AdEvent> due;
    std::vector<Queued> later;
    for (auto& q : queue_) {
        // An event posted in frame 10 stays queued through Pump(10) and goes out with Pump(11).
        if (q.frame < frame)
            due.push_back(std::move(q.event));
        else
            later.push_back(std::move(q));
    }
    queue_ = std::move(later);
    // The due events have already left the queue, so without a listener they are dropped.
    if (!listener_) return;
    for (const AdEvent& e : due)
        engine::SafeCall(nullptr, "ad event", [&] { listener_(e); });
}

}  // namespace kits::ads
