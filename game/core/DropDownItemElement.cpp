/*
 * Holds an on/off state and shows it as a check mark. Clicks and set_isOn report a change through
 * toggleEvent, while SetToggleWithoutEvent lets the owning list set the state without being called
 * back.
 */
#include "game/core/DropDownItemElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void DropDownItemElement::Reflect(engine::TypeBuilder<DropDownItemElement>& t) {
    t.Field("checkImage", &DropDownItemElement::checkImage)
        .Field("elementText", &DropDownItemElement::elementText)
        .Field("_elementRect", &DropDownItemElement::_elementRect)
        .Field("toggleEvent", &DropDownItemElement::toggleEvent)
        .Field("_isOn", &DropDownItemElement::_isOn)
        .Method("Toggle",
                static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle))
        .Method("ToggleEvent", &DropDownItemElement::ToggleEvent)
        .Method("UpdateState", &DropDownItemElement::UpdateState)
        .Method("SetToggleWithoutEvent", &DropDownItemElement::SetToggleWithoutEvent);
}

// The cast gives null if the object has no RectTransform, so callers test the result.
engine::RectTransform* DropDownItemElement::elementRect() {
    if (!_elementRect) _elementRect = dynamic_cast<engine::RectTransform*>(transform());
    return _elementRect.get();
}

void DropDownItemElement::set_isOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    ToggleEvent();
}

std::string DropDownItemElement::text() const {
    return elementText ? elementText->text() : std::string();
}

// The object is renamed even when there is no label.
void DropDownItemElement::set_text(const std::string& value) {
    if (elementText) elementText->set_text(value);
    gameObject()->SetName(value);
}

// Without a rectangle the size is zero.
engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* r = elementRect();
    if (!r) return {};
    const engine::Rect rect = r->rect();
    return {rect.width, rect.height};
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

// The check mark is refreshed after the event because a listener may change _isOn: DropDownItem
// turns a clicked entry back on, and that final state is what must show.
void DropDownItemElement::ToggleEvent() {
    toggleEvent.Invoke();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->set_enabled(_isOn);
}

void DropDownItemElement::Toggle() {
    _isOn = !_isOn;
    ToggleEvent();
}

// Unlike the form without arguments, this raises toggleEvent only if the state really changes.
void DropDownItemElement::Toggle(bool flag) {
    set_isOn(flag);
}

bool DropDownItemElement::Equals(const std::string& value) const {
    return text() == value;
}

// Compares labels only; the on/off state does not count.
bool DropDownItemElement::Equals(const DropDownItemElement& other) const {
    return text() == other.text();
}

void DropDownItemElement::OnPointerClick(engine::PointerEventData&) {
    Toggle();
}

}  // namespace game
