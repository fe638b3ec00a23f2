#pragma once
// The loading scene: the target of every main move. It loads `loadName` in the background
// and shows the progress, or, when not loading in the background, shows the scene for
// `keepTime` seconds and then fades to the target.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Loading : public engine::MonoBehaviour {
    ENGINE_OBJECT(Loading, engine::MonoBehaviour)
  public:
    // The scene to load next; kept across scene changes.
    static inline std::string loadName;
    std::shared_ptr<engine::AsyncOperation> async;
    // Progress in percent, cut toward zero, and as 0..1.
    int progress = 0;
    float value = 0.0f;
    // Seconds to show the scene when not loading in the background.
    float keepTime = 2.0f;
    bool isAsync = true;
    float totleTime = 0.0f;
    bool isStart = false;
    engine::Ref<engine::Text> LoadingText;
    engine::Ref<engine::Image> LoadingImage;

    // Moves to `loadingScene` through the changer; that scene then loads `sceneName`.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);
    void StartLoadScene();
    // Shows a load progress of 0..1 on the text and the bar.
    void ShowProgress(float loadProgress);

    static void Reflect(engine::TypeBuilder<Loading>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine LoadRoutine();
    // A target that cannot be loaded: back to the screen the player came from.
    void GiveUp(const std::string& why);
    bool givenUp_ = false;
    std::string backTo_;
};

}  // namespace game
