/*
 * Sets up the analytics service and holds delayed events until their time comes. Start asks for a
 * dependency check, whose answer reaches OnDependencies; that configures the service and raises
 * firebaseInitialized last. SendLater runs apart from this, as a coroutine on this object that
 * ends in AnalyticsEvent::SendEvent.
 */
#include "game/economy/FirebaseSington.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/economy/AnalyticsEvent.h"
#include "kits/analytics/AnalyticsSystem.h"

namespace game {

engine::Ref<FirebaseSington> FirebaseSington::sington;

FirebaseSington* FirebaseSington::Sington() {
    if (!sington) {
        auto* go = engine::GameObject::Create("FirebaseSington");
        sington = go->AddComponent<FirebaseSington>();
        // Waiting coroutines run on this object, so it has to outlive the scene that raised the
        // events.
        engine::Object::DontDestroyOnLoad(go);
    }
    return sington.get();
}

void FirebaseSington::Awake() {
    if (!sington) sington = this;
}

void FirebaseSington::Start() {
    // The callback holds a Ref, not a bare pointer, so an answer that comes after this object is
    // destroyed is ignored.
    engine::Ref<FirebaseSington> self(this);
    kits::analytics::AnalyticsSystem::Service().CheckAndFixDependencies(
        [self](kits::analytics::DependencyStatus status) {
            if (self) self->OnDependencies(status);
        });
}

void FirebaseSington::OnDependencies(kits::analytics::DependencyStatus status) {
    using kits::analytics::DependencyStatus;
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                                kits::analytics::ToString(status));
        return;
    }
    auto& service = kits::analytics::AnalyticsSystem::Service();
    engine::Debug::Log("Enabling data collection.");
    service.SetAnalyticsCollectionEnabled(true);
    engine::Debug::Log("Set user properties.");
    service.SetUserProperty("sign_up_method", "Google");
    service.SetUserId(analyticsUserId);
    // Both durations are in milliseconds: 10 seconds, then 30 minutes (1,800,000).
    service.SetMinimumSessionDuration(10 * 1000);
    service.SetSessionTimeoutDuration(30 * 60 * 1000);
    firebaseInitialized = true;
}

void FirebaseSington::Update() {
    // Refills the slot from a living instance if the registered one has gone.
    if (!sington) sington = this;
}

void FirebaseSington::SendLater(float seconds, std::string name, std::string parameterName,
                                int64_t parameterValue) {
    StartCoroutine(SendAfter(seconds, std::move(name), std::move(parameterName), parameterValue));
}

// The strings are taken by value because the coroutine outlives the caller's arguments. The wait
// uses real time, so a time scale of 0 does not hold the event back.
engine::Routine FirebaseSington::SendAfter(float seconds, std::string name,
                                           std::string parameterName, int64_t parameterValue) {
    co_await engine::WaitForSecondsRealtime(seconds);
    AnalyticsEvent::SendEvent(name, parameterName, parameterValue);
}

}  // namespace game
