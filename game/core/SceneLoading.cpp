/*
 * Loads scenes by name or index through SceneManager and drives the progress display. LoadScene
 * and Reload pick the target, ApplicationLoadLevel logs it and chooses between an immediate and a
 * background load, and HoldAndLetIn keeps the running operation in `loadingAsync`, which Update
 * polls. LoadScene and Reload load in the background only when a progress display is there; direct
 * callers of ApplicationLoadLevel choose for themselves.
 */
#include "game/core/SceneLoading.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "engine/scene/SceneManager.h"
#include "kits/tween/Tweens.h"

namespace game {

void SceneLoading::Reflect(engine::TypeBuilder<SceneLoading>& t) {
    // LoadScene has two overloads, so the cast picks the one that takes a string; without it the
    // address would be ambiguous.
    t.Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
        .Field("loadingPercentText", &SceneLoading::loadingPercentText)
        .Field("loadingSprite", &SceneLoading::loadingSprite)
        .Field("sceneListPrefa", &SceneLoading::sceneListPrefa)
        .Field("changeButton", &SceneLoading::changeButton)
        .Method("LoadScene",
                static_cast<void (SceneLoading::*)(const std::string&)>(&SceneLoading::LoadScene))
        .Method("Reload", &SceneLoading::Reload)
        .Method("QuitGame", &SceneLoading::QuitGame);
}

std::string SceneLoading::GetCurrentSceneName() {
    return engine::SceneManager::GetActiveScene()->name();
}

void SceneLoading::LoadLevel(int index) {
    engine::SceneManager::LoadScene(index);
}

void SceneLoading::LoadLevel(const std::string& name) {
    engine::SceneManager::LoadScene(name);
}

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return engine::SceneManager::LoadSceneAsync(name);
}

namespace {

// The label and the target are joined as they are: "name" and "Cover" without async give
// "ApplicationLoadLevel -> nameCover -> isAsyncFalse Time " and then the seconds.
std::string LogLine(const std::string& what, const std::string& target, bool isAsync) {
    return "ApplicationLoadLevel -> " + what + target + " -> isAsync" +
           (isAsync ? "True" : "False") + " Time " +
           engine::ToString(engine::Time::realtimeSinceStartup());
}

}  // namespace

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    engine::Debug::LogError(LogLine("name", name, isAsync), this);
    if (isAsync)
        HoldAndLetIn(LoadLevelAsync(name));
    else
        LoadLevel(name);
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::Debug::LogError(LogLine("index", std::to_string(index), isAsync), this);
    if (isAsync)
        HoldAndLetIn(LoadLevelAsync(index));
    else
        LoadLevel(index);
}

void SceneLoading::HoldAndLetIn(std::shared_ptr<engine::AsyncOperation> op) {
    // Stored so that Update can show the progress while activation is held back. A later
    // background load replaces it here.
    loadingAsync = op;
    op->set_allowSceneActivation(false);
    // The lambda holds `op` by value and not `this`, so the operation stays alive and is let in
    // even if this component is gone or `loadingAsync` has been replaced by then.
    kits::tween::DelayedCall(
        1.0f, [op] { op->set_allowSceneActivation(true); }, true);
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    if (sceneName.empty())
        ApplicationLoadLevel(0, asyncFlag());
    else
        ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::LoadScene(DropDownItem* dropDownItem) {
    // The value goes through the string overload, so an empty one loads scene index 0. A null item
    // is ignored.
    if (dropDownItem) LoadScene(dropDownItem->Value());
}

void SceneLoading::Reload() {
    ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag());
}

void SceneLoading::QuitGame() {
    engine::Application::Quit();
}

void SceneLoading::SetFillAmount(engine::Image* image, float value) {
    if (image) image->set_fillAmount(value);
}

void SceneLoading::FillInfo(engine::Text* text, const std::string& info) {
    if (text) text->set_text(info);
}

void SceneLoading::SetActive(engine::GameObject* item, bool flag) {
    // Update asks for the same state frame after frame; comparing with the object's own flag first
    // means the engine is called only on a change.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void SceneLoading::SetActive(engine::Component* item, bool flag) {
    if (item) SetActive(item->gameObject(), flag);
}

void SceneLoading::Start() {
    // Without a list the drop-downs are neither filled nor listened to, and loading works only
    // through direct calls.
    if (SceneLoadingList* list = sceneListPrefa.get()) {
        DropDownItem::Init(list->sceneList, GetCurrentSceneName(), changeButton);
        // The listener can outlive this component, so it holds a Ref and tests it; a choice made
        // after the component is destroyed does nothing.
        engine::Ref<SceneLoading> self(this);
        DropDownItem::AddListener(
            [self](DropDownItem* item) {
                if (self) self->LoadScene(item);
            },
            changeButton);
    }
    if (loadingSprite) loadingSprite->set_fillAmount(0.0f);
}

void SceneLoading::Update() {
    engine::Transform* root = loadingProcessInfoRoot.get();
    // A background load started without a display still runs and is let in; it just shows nothing.
    if (!root) return;
    if (loadingAsync && !loadingAsync->isDone()) {
        // A progress of 0.25 fills a quarter of the image and reads "25.00%".
        const float p = loadingAsync->progress();
        SetFillAmount(loadingSprite.get(), p);
        FillInfo(loadingPercentText.get(), engine::FormatNumber(p * 100.0f, "F2") + "%");
        SetActive(root->gameObject(), true);
    } else {
        // Reached when no load was started and again once one is done, so the display is emptied
        // and hidden in both cases. A finished `loadingAsync` can therefore stay stored.
        SetFillAmount(loadingSprite.get(), 0.0f);
        FillInfo(loadingPercentText.get(), "");
        SetActive(root->gameObject(), false);
    }
}

}  // namespace game
