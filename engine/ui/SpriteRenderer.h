/*
 * Holds the settings of a scene sprite: the setters store what they are given and do nothing more.
 */
#pragma once
// A sprite drawn in the scene (not on a canvas), tinted by a colour.
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class SpriteRenderer : public Behaviour {
    ENGINE_OBJECT(SpriteRenderer, Behaviour)
  public:
    SpriteRenderer() = default;

    Sprite* sprite() const { return sprite_.get(); }
    // Null is accepted and leaves the renderer without a sprite.
    void set_sprite(Sprite* s) { sprite_ = s; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void set_flipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void set_flipY(bool on) { flipY_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }

    static void Reflect(TypeBuilder<SpriteRenderer>& t);

  private:
    // Empty until a sprite is set, so sprite() can return null.
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    // Any int is accepted, negative ones included; nothing here clamps it or keeps it unique.
    int sortingOrder_ = 0;
};

}  // namespace engine
