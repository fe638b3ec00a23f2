#pragma once
// Interfaces a component implements to hear the pointer. The event system calls the topmost
// element's handler, or the nearest one above it in the hierarchy, only on enabled components
// of active objects.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Press and release on the same element, without a drag in between.
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// On press, for the object that would be dragged.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
