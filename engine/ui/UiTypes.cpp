/*
 * Names the interface classes to the engine's type registry, from RectTransform and the canvas
 * classes to the layout groups. The list holds types alone: which fields a class exposes is stated
 * in its own static Reflect, as in Toggle and ToggleGroup.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiTypes() {
    Register<RectTransform>();
    Register<Canvas>();
    Register<CanvasScaler>();
    Register<CanvasGroup>();
    // UIBehaviour has no include of its own above; ToggleGroup.h brings it in.
    Register<UIBehaviour>();
    Register<Graphic>();
    Register<Image>();
    Register<RawImage>();
    Register<Text>();
    Register<SpriteRenderer>();
    Register<Mask>();
    Register<RectMask2D>();
    // Base classes stand above the classes built on them: Selectable above Toggle, as Graphic is
    // above Text and UIBehaviour above ToggleGroup.
    Register<Selectable>();
    Register<Button>();
    Register<Toggle>();
    Register<ToggleGroup>();
    Register<Slider>();
    Register<Scrollbar>();
    Register<ScrollRect>();
    Register<InputField>();
    Register<LayoutElement>();
    Register<LayoutGroup>();
    Register<HorizontalOrVerticalLayoutGroup>();
    Register<HorizontalLayoutGroup>();
    Register<VerticalLayoutGroup>();
    Register<GridLayoutGroup>();
    Register<ContentSizeFitter>();
}

}  // namespace engine
