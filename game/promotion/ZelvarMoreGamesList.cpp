/*
 * Carries a show request from the first readiness check to its callback. InitWithCheckTimeout
 * hides the content and starts the clock, ShowAndCheck stores the callbacks and clears
 * waitForOtherAction, and Update then displays or closes the page as readiness or the time-out
 * decides. CloseGameList settles the request through RunOutcome and hides the page, at once or
 * after a delay. The start-up wait and a positive readiness result sit in an engine system, so
 * they carry over to a page made later.
 */
#include "game/promotion/ZelvarMoreGamesList.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/ServiceObject.h"
#include "game/promotion/ZelvarSystemManagers.h"

namespace game {

namespace {

// What outlives one page object but not the run: the start-up wait and the cached readiness.
struct MoreGamesRun final : engine::EngineSystem {
    float minWaitForInit = 2.0f;
    bool cachePreReadyToShow = false;
};

MoreGamesRun& Run() {
    return *engine::Engine::Get().GetOrAddSystem<MoreGamesRun>(1000);
}

float Now() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

engine::Ref<ZelvarMoreGamesList> ZelvarMoreGamesList::instance;

void ZelvarMoreGamesList::Reflect(engine::TypeBuilder<ZelvarMoreGamesList>& t) {
    t.Field("gameTitles", &ZelvarMoreGamesList::gameTitles)
        .Field("destroyToClose", &ZelvarMoreGamesList::destroyToClose)
        .Field("timeFreezer", &ZelvarMoreGamesList::timeFreezer)
        .Field("hideItemDelay", &ZelvarMoreGamesList::hideItemDelay)
        .Field("rootItem", &ZelvarMoreGamesList::rootItem)
        .Field("defaultMaxTimeout", &ZelvarMoreGamesList::defaultMaxTimeout)
        .Field("requireResourceReady", &ZelvarMoreGamesList::requireResourceReady)
        .Method("CloseGameList", &ZelvarMoreGamesList::CloseGameList)
        .Method("DisplayGameList", &ZelvarMoreGamesList::DisplayGameList)
        .Method("HideItems", &ZelvarMoreGamesList::HideItems);
}

ZelvarMoreGamesList* ZelvarMoreGamesList::Instance() {
    if (instance) return instance.get();
    // Without its template the page has nothing to show, but its callbacks still run.
    ZelvarMoreGamesList* page = MakeService<ZelvarMoreGamesList>("ZelvarMoreGamesList", true);
    engine::Object::DontDestroyOnLoad(page->gameObject());
    instance = page;
    return page;
}

void ZelvarMoreGamesList::Awake() {
    // The first page to wake takes the shared slot; a later one does not replace it.
    if (!instance) instance = this;
}

void ZelvarMoreGamesList::Start() {
    for (auto& title : gameTitles)
        if (title) title->set_text(engine::Application::productName());
}

bool ZelvarMoreGamesList::readyToShow() {
    if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

bool ZelvarMoreGamesList::InShowingZelvarMoregameList() const {
    return gameObject()->activeSelf() && rootItem && rootItem->activeSelf();
}

bool ZelvarMoreGamesList::CheckWaitTime() {
    MoreGamesRun& run = Run();
    // Zero still counts as waiting. With frames of 0.5 s the value goes 2.0, 1.5, 1.0, 0.5, 0.0,
    // -0.5, so five calls return true and the sixth returns false.
    if (run.minWaitForInit < 0.0f) return false;
    run.minWaitForInit -= engine::Time::unscaledDeltaTime();
    return true;
}

bool ZelvarMoreGamesList::CheckGameListReadyToShow() {
    MoreGamesRun& run = Run();
    // Without a loaded list both the page's flag and the cached one are cleared, so an earlier
    // positive result cannot stand in for the list.
    if (!ZelvarSystemManagers::Instance()->hasLoadZelvarGameList) {
        run.cachePreReadyToShow = false;
        _readyToShow = false;
        return false;
    }
    // Once the condition has held, the cache bypasses it: a page made later is ready without a new
    // resource test as long as the list stays loaded.
    _readyToShow = run.cachePreReadyToShow || CheckGameResouceReadyCondition();
    if (_readyToShow) run.cachePreReadyToShow = true;
    return _readyToShow;
}

bool ZelvarMoreGamesList::CheckGameResouceReadyCondition() const {
    // The downloaded pictures come with the promotion client; until then none is ever ready.
    return !requireResourceReady;
}

void ZelvarMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    currentMaxTimeout = maxTimeoutDuratio;
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0.0f;
    startCheckTime = Now();
    CheckGameListReadyToShow();
    waitForOtherAction = true;
    SetActive(rootItem.get(), false);
    // The object stays active while the clock runs so that Update can watch it; with a time-out of
    // 0 or less it is switched off at once.
    SetActive(gameObject(), inCheckShowTimeoutCondition);
}

void ZelvarMoreGamesList::ShowAndCheck(Callback success, Callback fail, bool forceTimeOut) {
    // A request that is replaced before its outcome ends as not shown, so its caller is
    // never left waiting.
    if (_showSuccessCallback || _showFailCallback) RunOutcome(false);
    _showSuccessCallback = std::move(success);
    _showFailCallback = std::move(fail);
    const bool ready = readyToShow();
    waitForOtherAction = false;
    // This can clear the flag but never sets it. With the clock started at 3 s for 10 s, a request
    // at 9 s keeps waiting, while one at 14 s is past the limit of 13 s.
    if (ready || forceTimeOut || Now() > startCheckTime + currentMaxTimeout)
        inCheckShowTimeoutCondition = false;
    // While the clock still runs, Update finishes the request later. Otherwise CloseGameList runs
    // the failure callback before this call returns.
    if (!ready) {
        SetActive(rootItem.get(), false);
        SetActive(gameObject(), inCheckShowTimeoutCondition);
        if (!inCheckShowTimeoutCondition) CloseGameList();
        return;
    }
    // Only the object is activated here; Update finds waitForOtherAction cleared and brings up the
    // content through DisplayGameList.
    SetActive(gameObject(), true);
}

void ZelvarMoreGamesList::Update() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = Now();
        // Either way of ending the wait falls through, so the page can be shown or closed in this
        // same frame.
        if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout)
            inCheckShowTimeoutCondition = false;
        else
            return;
    }
    // CloseGameList sets this again, which keeps Update from reopening a closed page before the
    // next show request.
    if (waitForOtherAction) return;
    if (!_readyToShow)
        CloseGameList();
    else if (!rootItem || !rootItem->activeSelf())
        DisplayGameList();
}

void ZelvarMoreGamesList::DisplayGameList() {
    // Set here as well so that a page displayed directly, without a readiness check, closes with
    // the success outcome.
    _readyToShow = true;
    displayed_ = true;
    SetActive(rootItem.get(), true);
    SetActive(gameObject(), true);
}

void ZelvarMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    // One reading decides both the delayed hide and the outcome, so the two agree.
    const bool ready = _readyToShow;
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    // The coroutine is started only on an object active in the hierarchy; in the other cases the
    // page is hidden immediately.
    if (ready && hideItemDelay > 0.0f && gameObject()->activeInHierarchy())
        StartCoroutine(HideItemsLater(hideItemDelay));
    else
        HideItems();
    // Last, so that a callback that asks for the page again finds it settled.
    RunOutcome(ready);
}

void ZelvarMoreGamesList::RunOutcome(bool success) {
    // The callback is moved out and both members are emptied before it runs. A callback that
    // starts a new request can therefore store its own pair without losing it, and a second close
    // finds nothing to run.
    Callback taken = success ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    if (!taken) return;
    // An exception from the callback is logged and stops here, so it cannot escape into Update or
    // OnDestroy.
    try {
        taken();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(" Close Game List") +
                                (success ? " Success" : " Fail ") +
                                " Callback Exception : " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string(" Close Game List") +
                                (success ? " Success" : " Fail ") +
                                " Callback Exception : unknown");
    }
}

engine::Routine ZelvarMoreGamesList::HideItemsLater(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    HideItems();
}

void ZelvarMoreGamesList::HideItems() {
    const bool ready = _readyToShow;
    // The delay is used up by the first ready hide; if the page object is kept, its later closes
    // hide at once.
    if (ready) hideItemDelay = 0.0f;
    displayed_ = false;
    SetActive(rootItem.get(), false);
    // A page that was not ready is only deactivated, even with destroyToClose set, so the same
    // object can serve a later request.
    if (destroyToClose && ready)
        engine::Object::Destroy(gameObject());
    else
        SetActive(gameObject(), false);
}

// When the application is quitting, open callbacks are left unrun.
void ZelvarMoreGamesList::OnDestroy() {
    // A request still open when the page goes ends here: shown pages count as shown.
    if (quitting_ || (!_showSuccessCallback && !_showFailCallback)) return;
    RunOutcome(displayed_);
}

void ZelvarMoreGamesList::SetActive(engine::GameObject* item, bool active) {
    if (item && item->activeSelf() != active) item->SetActive(active);
}

}  // namespace game
