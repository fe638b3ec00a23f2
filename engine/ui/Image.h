#pragma once
// A sprite (or a plain colour without one) on the element's rectangle, drawn whole, nine-sliced,
// tiled or filled. A filled image shows `fillAmount` of itself, horizontally, vertically or
// radially from the chosen origin. Its layout size is the sprite's native size.
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    ENGINE_OBJECT(Image, Graphic)
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // Fill origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial
    // corners and edges BottomLeft, TopLeft, TopRight, BottomRight (0..3) or Bottom, Left,
    // Top, Right (0..3).

    Image() = default;

    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* s);
    Sprite* overrideSprite() const {
        return overrideSprite_ ? overrideSprite_.get() : sprite_.get();
    }
    void set_overrideSprite(Sprite* s);
    Type type() const { return type_; }
    void set_type(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m);
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool on);
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int o);
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool on);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void set_pixelsPerUnitMultiplier(float v);
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    static void Reflect(TypeBuilder<Image>& t);

  protected:
    void Awake() override;

  private:
    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
