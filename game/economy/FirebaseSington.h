#pragma once
// The analytics starter: kept across scene changes, it checks the analytics service's
// dependencies before its first frame and, when they are there, switches collection on and
// sets the user properties. It also sends the events held back at start-up.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "kits/analytics/AnalyticsService.h"

namespace game {

class FirebaseSington : public engine::MonoBehaviour {
    ENGINE_OBJECT(FirebaseSington, engine::MonoBehaviour)
  public:
    // The one starter; made on a new object "FirebaseSington" when there is none.
    static FirebaseSington* Sington();

    kits::analytics::DependencyStatus dependencyStatus =
        kits::analytics::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

    // The user id every player reports.
    static inline const std::string analyticsUserId = "cargotownuser";

    // Sends a normalised event after `seconds` of real time.
    void SendLater(float seconds, std::string name, std::string parameterName,
                   int64_t parameterValue);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static engine::Ref<FirebaseSington> sington;
    engine::Routine SendAfter(float seconds, std::string name, std::string parameterName,
                              int64_t parameterValue);
    void OnDependencies(kits::analytics::DependencyStatus status);
};

}  // namespace game
