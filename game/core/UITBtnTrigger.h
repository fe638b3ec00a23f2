#pragma once
// Shows or hides a list of named tweens when its element is clicked, released or pressed.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class UITBtnTrigger : public engine::MonoBehaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
    ENGINE_OBJECT(UITBtnTrigger, engine::MonoBehaviour)
  public:
    enum UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITweenButtonEventType type = OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    // ShowTween or HideTween (by useShow) of every name, in order.
    void Trigger();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Reflect(engine::TypeBuilder<UITBtnTrigger>& t);
};

}  // namespace game
