#pragma once
// The "changer": a full-screen picture that covers the screen in real time, loads a scene once
// the screen is covered, then uncovers it and removes itself. It lives across the change it
// makes; only one runs at a time (a second move finds the object "changer" and does nothing).
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace game {

class ChangeScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(ChangeScene, engine::MonoBehaviour)
  public:
    // Drawn over the whole screen.
    engine::Ref<engine::Texture2D> image;
    // The element of the template's top canvas that shows `image`.
    engine::Ref<engine::RawImage> screen;
    // Opacity now, 0..1.
    float nowalpha = 0.0f;
    // Opacity change per second of real time.
    float addtime = 5.0f;
    // True while covering, false while uncovering.
    bool isOut = true;
    std::string loadName;
    // The scene that was shown when the last change loaded its target.
    static inline std::string lastSceneName;
    // Real time of the previous frame.
    double lastTime = 0.0;

    // Starts a move to `scenename` at `caddtime` opacity per second.
    static void StartChange(const std::string& scenename, float caddtime);
    // True when the build holds the scene and its file is there.
    static bool CanLoadScene(const std::string& sceneName);

    static void Reflect(engine::TypeBuilder<ChangeScene>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Draw();
};

}  // namespace game
