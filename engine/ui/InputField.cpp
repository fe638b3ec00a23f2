/*
 * Keeps one string and mirrors it into a label and a placeholder. Edits from code, typing and
 * Backspace go through Apply, which cuts, compares, stores, redraws and then notifies. Focus is
 * held twice, as a flag in the field and as one shared reference, and activating or deactivating a
 * field updates both. The event system's selection is tied to it: taking focus selects the object,
 * and Update ends the edit once the selection has moved elsewhere.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/math/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files. It is returned by reference because callers assign to it as well as read it.
Ref<InputField>& FocusedField() {
    static Ref<InputField> f;
    return f;
}

// Cuts to `limit` characters (code points), never inside one; 0 is no limit.
std::string Limit(std::string s, int limit) {
    return limit <= 0 ? s : Utf8::Truncate(s, static_cast<size_t>(limit));
}
}  // namespace

void InputField::Reflect(TypeBuilder<InputField>& t) {
    // The numbers repeat the values of ContentType in the header, so a new enumerator has to be
    // added in both places.
    RegisterEnum<ContentType>("InputField+ContentType", {{"Standard", 0},
                                                         {"Autocorrected", 1},
                                                         {"IntegerNumber", 2},
                                                         {"DecimalNumber", 3},
                                                         {"Alphanumeric", 4},
                                                         {"Name", 5},
                                                         {"EmailAddress", 6},
                                                         {"Password", 7},
                                                         {"Pin", 8}});
    t.Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("contentType", &InputField::contentType_)
        .Field("readOnly", &InputField::readOnly_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

InputField* InputField::Focused() {
    return FocusedField().get();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // text_ and characterLimit_ are registered as plain members, so values written that way skip
    // Apply. The limit is enforced here instead, without onValueChanged.
    text_ = Limit(text_, characterLimit_);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit first, so onEndEdit is still raised and the shared reference does not
    // stay on a disabled field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Apply(std::string value, bool notify) {
    // The cut comes before the comparison, so typing past the limit raises no event: with a limit
    // of 3 and "abc" stored, "abcd" becomes "abc" and the next line returns.
    value = Limit(std::move(value), characterLimit_);
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    // Listeners run last, when text_ and the label are already up to date. One that sets the text
    // again re-enters Apply, and the equality test stops that once the value no longer changes.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::set_text(std::string value) {
    Apply(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Apply(std::move(value), false);
}

void InputField::set_characterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // Sending the current text through Apply shortens it to the new limit and notifies only if
    // something was cut.
    Apply(text_, true);
}

void InputField::set_contentType(ContentType t) {
    contentType_ = t;
    UpdateLabel();
}

void InputField::set_textComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::set_placeholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            // One asterisk per code point, not per byte, so a two-byte letter shows as one. Only
            // the label is masked; text_ keeps the real characters.
            label->set_text(std::string(Utf8::Length(text_), '*'));
        } else {
            label->set_text(text_);
        }
    }
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

bool InputField::Allows(char c, size_t position) const {
    // The ctype functions are undefined for negative values other than EOF, and char may be
    // signed, so the byte is converted first.
    const unsigned char u = static_cast<unsigned char>(c);
    switch (contentType_) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return std::isdigit(u) ||
                   (c == '-' && position == 0 && contentType_ == ContentType::IntegerNumber);
        case ContentType::DecimalNumber:
            return std::isdigit(u) || (c == '-' && position == 0) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return u < 0x80 && std::isalnum(u);
        default:
            // Standard, Autocorrected, Name, EmailAddress and Password all end here. 0x20 is the
            // space, so tabs and newlines are dropped.
            return u >= 0x20;  // bytes of multi-byte characters pass too
    }
}

void InputField::InsertText(std::string_view typed) {
    if (!focused_ || readOnly_ || !IsInteractable()) return;
    std::string next = text_;
    // Each character is tested against the copy built so far, because a minus is accepted only at
    // byte 0: in an empty IntegerNumber field "a-5-" leaves "-5". Text is added at the end, and
    // the whole batch raises at most one event.
    for (char c : typed)
        if (Allows(c, next.size())) next.push_back(c);
    Apply(std::move(next), true);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // The previous field finishes first, raising its own onEndEdit and giving up the selection if
    // it holds it, before this one takes over.
    if (InputField* other = FocusedField().get(); other && other != this)
        other->DeactivateInputField();
    focused_ = true;
    FocusedField() = this;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything else, so a nested call returns at once, for instance when an
    // onEndEdit listener disables this object.
    focused_ = false;
    if (FocusedField().get() == this) FocusedField() = nullptr;
    // Clears the selection only while it is still this object. If the edit ended because something
    // else was selected, that stays selected.
    if (EventSystem* es = EventSystem::current();
        es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    EventSystem* es = EventSystem::current();
    // Without an event system this test is skipped, and focus lasts until a key, disabling or a
    // call ends it.
    if (es && es->currentSelectedGameObject() != gameObject()) {
        DeactivateInputField();
        return;
    }
    // Escape ends the edit just as Return does: the typed text is kept, not rolled back.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    // Both calls count code points, so a multi-byte character is removed whole. The empty test
    // keeps the count from going below zero.
    if (Input::GetKeyDown(KeyCode::Backspace) && !readOnly_ && !text_.empty())
        Apply(Utf8::Truncate(text_, Utf8::Length(text_) - 1), true);
}

}  // namespace engine
