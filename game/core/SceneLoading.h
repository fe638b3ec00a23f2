#pragma once
// The scene switcher: loads scenes at once or in the background (let in after a second), and
// shows a background load's progress when it has a progress display.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DropDownItem.h"
#include "game/core/SceneLoadingList.h"

namespace game {

class SceneLoading : public engine::MonoBehaviour {
    ENGINE_OBJECT(SceneLoading, engine::MonoBehaviour)
  public:
    engine::Ref<engine::Transform> loadingProcessInfoRoot;
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    std::shared_ptr<engine::AsyncOperation> loadingAsync;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    // Drop-downs that offer the list's scenes.
    std::vector<engine::Ref<DropDownItem>> changeButton;

    // A progress display is there.
    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

    static std::string GetCurrentSceneName();
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(const std::string& name);

    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    // An empty name loads the first scene of the build.
    void LoadScene(const std::string& sceneName);
    // The drop-down's value.
    void LoadScene(DropDownItem* dropDownItem);
    void Reload();
    void QuitGame();

    static void SetFillAmount(engine::Image* image, float value);
    static void FillInfo(engine::Text* text, const std::string& info);
    void SetActive(engine::GameObject* item, bool flag);
    void SetActive(engine::Component* item, bool flag);

    static void Reflect(engine::TypeBuilder<SceneLoading>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void HoldAndLetIn(std::shared_ptr<engine::AsyncOperation> op);
};

}  // namespace game
