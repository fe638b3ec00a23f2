#pragma once
// Base of everything an interface draws: a colour on a rectangle, and whether the pointer
// stops on it. A graphic catches the pointer over its whole rectangle whatever its colour, so
// a transparent image is a blocker.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class Graphic : public UIBehaviour {
    ENGINE_OBJECT(Graphic, UIBehaviour)
  public:
    Color color() const { return color_; }
    virtual void set_color(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on) { raycastTarget_ = on; }

    // The tint of the selectable transitions, multiplied into what is drawn. The fades are
    // immediate: the state is what tests and the renderer read.
    Color tintColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The nearest enabled canvas above (or on) the element.
    Canvas* canvas() const;
    // True when the screen point lies inside the element's rectangle and inside every mask
    // above it.
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void SetNativeSize() {}

    // Changes whenever something drawn changes (colour, sprite, text, fill), for caches.
    uint32_t version() const { return version_; }
    void SetVerticesDirty() { ++version_; }

    static void Reflect(TypeBuilder<Graphic>& t);

  protected:
    Graphic() = default;
    Color color_ = Color::white();
    bool raycastTarget_ = true;

  private:
    Color tint_ = Color::white();
    uint32_t version_ = 0;
};

}  // namespace engine
