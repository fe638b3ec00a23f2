#pragma once
// Rotating texts of the loading scene: shows the next text of `strs` on its own text element
// every `changetime` seconds, fading it in.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class ChangeText : public engine::MonoBehaviour {
    ENGINE_OBJECT(ChangeText, engine::MonoBehaviour)
  public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    float changetime = 2.0f;

    void Change();

    static void Reflect(engine::TypeBuilder<ChangeText>& t);

  protected:
    void Start() override;
};

}  // namespace game
