#pragma once
// The start-up more-games page: a full-screen list of the maker's games, shown between the
// splash and the cover when the promoted-game list arrives in time, on demand, and in place of
// an interstitial. It is one persistent object made from the packaged template
// "ZelvarMoreGamesList". A show request ends in exactly one of its two callbacks: success once
// the shown page is closed, failure when the page could not be shown (not ready before the
// time-out, asked for after it, or the page object destroyed while the request waited).
//
// All times are real seconds since start-up, so a stopped game time does not stop the time-out.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/TimeFreezer.h"

namespace game {

class ZelvarMoreGamesList : public engine::MonoBehaviour {
    ENGINE_OBJECT(ZelvarMoreGamesList, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<ZelvarMoreGamesList>& t);

    using Callback = std::function<void()>;

    // Texts that show the game's own product name.
    std::vector<engine::Ref<engine::Text>> gameTitles;
    // Destroy the page object once a shown page is closed.
    bool destroyToClose = true;
    // Freezes game time while the page is up; released on close.
    engine::Ref<TimeFreezer> timeFreezer;
    // Seconds between closing a shown page and hiding it.
    float hideItemDelay = 0.5f;
    // The visible page.
    engine::Ref<engine::GameObject> rootItem;
    // Nothing is shown before a show request.
    bool waitForOtherAction = true;
    // Time-out of InitWithCheckTimeout() without an argument.
    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    // Readiness also needs the promoted games' pictures downloaded.
    bool requireResourceReady = false;

    // The page; made from its template when there is none (also after it was destroyed).
    static ZelvarMoreGamesList* Instance();

    // The stored readiness; checked again first while false, once the start-up wait is over.
    bool readyToShow();
    // The page object and its content are both active.
    bool InShowingZelvarMoregameList() const;

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    // Arms the show time-out: from now, for `maxTimeoutDuratio` seconds (none when not above 0).
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    // Shows when ready, waiting for a running time-out.
    void ShowAndCheckAfterTimeout(Callback success, Callback fail) {
        ShowAndCheck(std::move(success), std::move(fail), false);
    }
    // Shows when ready, else fails before returning.
    void ShowAndCheckRightNow(Callback success, Callback fail) {
        ShowAndCheck(std::move(success), std::move(fail), true);
    }
    void ShowAndCheck(Callback success, Callback fail, bool forceTimeOut);

    void DisplayGameList();
    // Ends the show request with its outcome (the page's close button calls it too).
    void CloseGameList();
    void HideItems();

    // True during the first seconds after start-up, while the promotion client settles.
    static bool CheckWaitTime();
    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { quitting_ = true; }
    void OnDestroy() override;

  private:
    static engine::Ref<ZelvarMoreGamesList> instance;
    engine::Routine HideItemsLater(float seconds);
    bool TimeoutRuns() const { return inCheckShowTimeoutCondition && currentMaxTimeout > 0.0f; }
    void SetActive(engine::GameObject* item, bool active);
    // Takes the outcome's callback, clears both and runs the taken one.
    void RunOutcome(bool success);

    bool _readyToShow = false;
    Callback _showSuccessCallback;
    Callback _showFailCallback;
    bool displayed_ = false;  // the page is on screen for the current request
    bool quitting_ = false;
};

}  // namespace game
