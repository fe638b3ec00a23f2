#pragma once
// A one-line text entry. A tap focuses it; typed text arrives through InsertText (the window
// forwards its text events to the focused field); Backspace deletes, Return or a tap elsewhere
// ends the edit and raises onEndEdit with the text.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(InputField, Selectable)
  public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };

    InputField() = default;

    const std::string& text() const { return text_; }
    // Cut to the character limit; onValueChanged on a change.
    void set_text(std::string value);
    void SetTextWithoutNotify(std::string value);
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType t);
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool on) { readOnly_ = on; }
    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* g);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typed characters; those the content type does not allow are dropped.
    void InsertText(std::string_view typed);
    // The focused field of the running engine, or null.
    static InputField* Focused();

    UnityEvent<std::string> onValueChanged;
    UnityEvent<std::string> onEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<InputField>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Apply(std::string value, bool notify);
    void UpdateLabel();
    bool Allows(char c, size_t position) const;

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
