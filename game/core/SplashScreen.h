#pragma once
// The splash: starts the services, plays the logos, loads the title scene in the background
// and lets it in once the logos have ended and the load has reached 0.9 — after the
// more-games page from the second start on, or with an interstitial when asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"

namespace game {

class SplashScreen : public engine::MonoBehaviour {
    ENGINE_OBJECT(SplashScreen, engine::MonoBehaviour)
  public:
    // One logo of the sequence.
    struct SplashImage {
        ENGINE_RECORD(SplashImage)
        engine::Ref<engine::Sprite> splashSprite;
        engine::Color initColor{0, 0, 0, 0};
        engine::Color showColor{1, 1, 1, 1};
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        // 0 or less: the logo does not fade out.
        float hideDuration = 0.5f;
        engine::Color hideColor{0, 0, 0, 0};
        // Grows to 1.1 times its scale over its whole time.
        bool useScale = false;

        static void Reflect(engine::TypeBuilder<SplashImage>& t);
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showZelvarMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    // The template image, copied once per logo.
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::AsyncOperation> async;
    bool hasFinishLogo = false;

    bool hasStartUpBefore() const;
    void set_hasStartUpBefore(bool value);

    void ShowLogo(std::function<void()> callBack);
    engine::GameObject* CopyObj(engine::GameObject* obj, engine::Transform* parent);
    void Load_Scene();
    void CheckShowAd(bool ignoreMoreGameList);
    void ChangeScene();

    static void Reflect(engine::TypeBuilder<SplashScreen>& t);

  protected:
    void Start() override;

  private:
    engine::Routine LoadScene();
};

}  // namespace game
