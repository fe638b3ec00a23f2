#pragma once
// The parts of the automatic layout. Elements report minimum, preferred and flexible sizes
// (-1: no opinion); controllers set sizes and places. The pass asks every element for its
// horizontal sizes children first, sets the horizontal layout parents first, then does the
// same vertically (widths first, so heights may depend on them).
namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places and sizes its children.
class ILayoutGroup : public ILayoutController {};
// Sizes its own rectangle (run before the groups of the same object).
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
