/*
 * Routes three pointer events to one action: each handler compares its event with type, and the
 * one that matches calls Trigger, which passes the names on to UITween's static calls.
 */
#include "game/core/UITBtnTrigger.h"

#include "engine/core/Reflect.h"
#include "game/core/UITween.h"

namespace game {

void UITBtnTrigger::Reflect(engine::TypeBuilder<UITBtnTrigger>& t) {
    t.Field("type", &UITBtnTrigger::type)
        .Field("useShow", &UITBtnTrigger::useShow)
        .Field("ids", &UITBtnTrigger::ids)
        .Method("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::Trigger() {
    // Copied: a tween it drives may switch this object off or change the list.
    const std::vector<std::string> names = ids;
    // Read once before the loop, so the whole list goes the same way.
    const bool show = useShow;
    for (const std::string& id : names)
        show ? UITween::ShowTween(id) : UITween::HideTween(id);
}

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
    if (type == OnClick) Trigger();
}

void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
    if (type == OnUp) Trigger();
}

void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
    if (type == OnDown) Trigger();
}

}  // namespace game
