#pragma once
// Base of the controls: interactable or not (its own flag and the canvas groups above it),
// and a look per state (normal, highlighted, pressed, selected, disabled) shown on a target
// graphic by colour tint or by sprite swap.
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    ENGINE_RECORD(ColorBlock)
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void Reflect(TypeBuilder<ColorBlock>& t);
};

struct SpriteState {
    ENGINE_RECORD(SpriteState)
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
    static void Reflect(TypeBuilder<SpriteState>& t);
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    ENGINE_OBJECT(Selectable, UIBehaviour)
  public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void set_transition(Transition t);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void set_targetGraphic(Graphic* g);
    // The target graphic as an image (for sprite swaps), or null.
    Image* image() const;
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void set_spriteState(const SpriteState& s);
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Selectable>& t);

  protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows the look of the current state.
    void DoStateTransition(bool instant);

  private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

}  // namespace engine
