#pragma once
// Clips the element's descendants to its rectangle, without a graphic of its own.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
    ENGINE_OBJECT(RectMask2D, UIBehaviour)
  public:
    static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
