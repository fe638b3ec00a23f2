#pragma once
// Clips the element's descendants to its rectangle; its own graphic shows or not.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
    ENGINE_OBJECT(Mask, UIBehaviour)
  public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool on) { showMaskGraphic_ = on; }

    static void Reflect(TypeBuilder<Mask>& t);

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
