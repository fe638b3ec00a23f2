/*
 * Stores sizes and a leave-out flag for the layout code to read through two interfaces. It
 * computes nothing and triggers nothing: a new value counts when the next layout pass reads it.
 */
#pragma once
// Sizes a designer gives an element for the layout groups (-1: none), or a request to be left
// out of them.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_OBJECT(LayoutElement, UIBehaviour)
  public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void set_ignoreLayout(bool on) { ignoreLayout_ = on; }
    float minWidth() const override { return minWidth_; }
    void set_minWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void set_layoutPriority(int p) { layoutPriority_ = p; }

    static void Reflect(TypeBuilder<LayoutElement>& t);

  private:
    bool ignoreLayout_ = false;
    // LayoutUtility skips negative values, so an untouched size leaves the decision to other
    // elements on the object. Zero is a real value and does take part.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the 0 that Image and LayoutGroup report, so a size set here replaces theirs even
    // when it is smaller: a preferred width of 50 here wins over their 200.
    int layoutPriority_ = 1;
};

}  // namespace engine
