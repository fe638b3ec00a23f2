#pragma once
// The root of an interface: its graphics are drawn in hierarchy order (later siblings on top),
// canvases by sorting order. A root canvas drawn over the screen fills it: its rectangle is the
// screen size divided by the scale factor (from a CanvasScaler on the same object, if any).
// A nested canvas with overrideSorting is drawn as a canvas of its own, by its sorting order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasDrawItem.h"

namespace engine {

class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
    ENGINE_OBJECT(Canvas, Behaviour)
  public:
    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode m);
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool on) { overrideSorting_ = on; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void set_pixelPerfect(bool on) { pixelPerfect_ = on; }
    // The factor from canvas units to pixels: the scaler's when one is on the root canvas, else
    // the value set here. Nested canvases use their root's.
    float scaleFactor() const;
    void set_scaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // The canvas an element belongs to for menus and pop-ups: the canvas on the root of its
    // hierarchy, or when that root has none, the first canvas among the root's descendants.
    static Canvas* FindRootCanvas(const Transform* element);

    // Brings a screen-space root canvas's rectangle to the current screen. The layout pass
    // does it every frame; it is cheap to call more often.
    void UpdateRootRect();

    // This canvas's graphics in draw order (nested canvases that sort themselves left out;
    // items with `visible` off are only for the pointer).
    void CollectGraphics(std::vector<CanvasDrawItem>& out) const;
    // Every canvas that draws as its own batch (enabled root canvases and nested canvases with
    // overrideSorting), in draw order: by sorting order, then in the order they were enabled.
    static void CollectCanvases(std::vector<Canvas*>& out);

    static void Reflect(TypeBuilder<Canvas>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
