#pragma once
// Base of the interface components: a behaviour that knows its rectangle.
#include "engine/core/MonoBehaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
    ENGINE_OBJECT(UIBehaviour, MonoBehaviour)
  public:
    // Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The object's rectangle; null on an object that is not an interface element.
    RectTransform* rectTransform() const;
};

}  // namespace engine
