#pragma once
// A texture (or a render target, such as a camera's picture) on the element's rectangle,
// showing the part of it given by `uvRect`.
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_OBJECT(RawImage, Graphic)
  public:
    RawImage() = default;

    Texture* texture() const { return texture_.get(); }
    void set_texture(Texture* t);
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& r);
    // Sizes the rectangle to the texture's pixels times the shown part.
    void SetNativeSize() override;

    static void Reflect(TypeBuilder<RawImage>& t);

  private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
