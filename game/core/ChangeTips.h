#pragma once
// Rotating tip pictures of the loading scene: shows the next of `tipsSprite` on `tipsImage`
// every `changetime` seconds, fading it in.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class ChangeTips : public engine::MonoBehaviour {
    ENGINE_OBJECT(ChangeTips, engine::MonoBehaviour)
  public:
    int nowIndex = 0;
    float changetime = 2.0f;
    engine::Ref<engine::Image> tipsImage;
    std::vector<engine::Ref<engine::Sprite>> tipsSprite;

    void Change();

    static void Reflect(engine::TypeBuilder<ChangeTips>& t);

  protected:
    void Start() override;
};

}  // namespace game
