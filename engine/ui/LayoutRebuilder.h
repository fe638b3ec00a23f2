#pragma once
// Runs the layout of a subtree now: sizes reported children first, then controllers from the
// top down, widths before heights. The interface pass does it for every canvas each frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
