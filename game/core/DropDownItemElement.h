#pragma once
// One entry of a drop-down list (and the box that shows the selection): a label, a check mark
// and an on/off state whose changes raise toggleEvent. The list's template wires toggleEvent
// to the drop-down (DropDownItem.OnElementToggle with the element, or ToggleFold for the box).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DropDownItemElement : public engine::MonoBehaviour, public engine::IPointerClickHandler {
    ENGINE_OBJECT(DropDownItemElement, engine::MonoBehaviour)
  public:
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Ref<engine::RectTransform> _elementRect;
    engine::UnityEvent<> toggleEvent;
    bool _isOn = true;

    // Its own rectangle, looked up once.
    engine::RectTransform* elementRect();
    bool isOn() const { return _isOn; }
    // A change raises toggleEvent.
    void set_isOn(bool value);
    // The label's text; writing it names the element's object too.
    std::string text() const;
    void set_text(const std::string& value);
    engine::Vector2 size();

    void SetToggleWithoutEvent(bool targetFlag);
    void ToggleEvent();
    void UpdateState();
    void Toggle();
    void Toggle(bool flag);
    bool Equals(const std::string& value) const;
    bool Equals(const DropDownItemElement& other) const;

    // A click flips the state, as a toggle does.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Reflect(engine::TypeBuilder<DropDownItemElement>& t);
};

}  // namespace game
