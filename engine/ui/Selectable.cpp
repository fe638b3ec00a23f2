/*
 * Works out which state a control is in and shows it on the target graphic as a tint or a sprite.
 * Pointer events and setters change a flag or a setting and then call DoStateTransition, which
 * derives the state afresh and records it in shown_. Update compares that record with the current
 * state, which catches changes that arrive without a call, such as a new selection in the event
 * system. Derived controls that override OnEnable or OnPointerDown call the base version to keep
 * this working.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Reflect(TypeBuilder<SpriteState>& t) {
    t.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    RegisterEnum<Transition>("Selectable+Transition",
                             {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    t.Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("colors", &Selectable::colors_)
        .Field("spriteState", &Selectable::spriteState_);
}

void Selectable::Awake() {
    // Fills in a graphic only where none was assigned. It may still be null, and then no tint or
    // sprite is applied.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    DoStateTransition(true);
}

void Selectable::OnDisable() {
    // The matching up or exit event may not reach a disabled control, so flags left set could make
    // it look pressed when it is enabled again.
    pointerDown_ = false;
    pointerInside_ = false;
    DoStateTransition(true);
}

// Canvas groups may change without telling anyone: follow them once a frame.
void Selectable::Update() {
    // shown_ starts as Normal, which is also a real state, so shownOnce_ is needed to force the
    // first transition.
    if (!shownOnce_ || currentSelectionState() != shown_) DoStateTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::set_interactable(bool on) {
    interactable_ = on;
    DoStateTransition(false);
}
void Selectable::set_transition(Transition t) {
    transition_ = t;
    // Instant, as is a change of target graphic; new colours or sprites go through the non-instant
    // path.
    DoStateTransition(true);
}
void Selectable::set_targetGraphic(Graphic* g) {
    targetGraphic_ = g;
    DoStateTransition(true);
}
void Selectable::set_colors(const ColorBlock& c) {
    colors_ = c;
    DoStateTransition(false);
}
void Selectable::set_spriteState(const SpriteState& s) {
    spriteState_ = s;
    DoStateTransition(false);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled beats pressed, pressed beats selected, selected beats
    // highlighted. A selected control under the pointer therefore shows Selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    EventSystem* es = EventSystem::current();
    // Without the gameObject() test, a null selection would equal a null object and count as
    // selected.
    if (es && gameObject() && es->currentSelectedGameObject() == gameObject())
        return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(bool instant) {
    if (!gameObject()) return;
    // An inactive or disabled component shows Normal, even if it is not interactable.
    SelectionState s = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    shown_ = s;
    shownOnce_ = true;
    // Used as an index into both tables below, so their order must follow the values of
    // SelectionState, from Normal at 0 to Disabled at 4.
    const auto state = static_cast<size_t>(s);
    Graphic* g = targetGraphic_.get();
    if (transition_ == Transition::ColorTint && g) {
        const Color byState[] = {colors_.normalColor, colors_.highlightedColor,
                                 colors_.pressedColor, colors_.selectedColor,
                                 colors_.disabledColor};
        g->CrossFadeColor(byState[state] * colors_.colorMultiplier,
                          instant ? 0 : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        if (Image* img = image()) {
            // The normal state shows the image's own sprite.
            Sprite* const byState[] = {
                nullptr, spriteState_.highlightedSprite.get(), spriteState_.pressedSprite.get(),
                spriteState_.selectedSprite.get(), spriteState_.disabledSprite.get()};
            // A state with no sprite set also passes null, and so falls back to the image's own
            // sprite.
            img->set_overrideSprite(byState[state]);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    DoStateTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, unlike the press, so a control that is switched off
    // while held does not stay pressed.
    pointerDown_ = false;
    DoStateTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight can appear as soon as interaction is
    // allowed again.
    pointerInside_ = true;
    DoStateTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    DoStateTransition(false);
}

}  // namespace engine
