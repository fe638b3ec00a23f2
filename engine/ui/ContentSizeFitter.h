/*
 * Two layout callbacks, one per axis, share a single Fit that looks up the mode of its axis.
 */
#pragma once
// Sizes its own rectangle to what its content reports (minimum or preferred), per axis.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_OBJECT(ContentSizeFitter, UIBehaviour)
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    // Setters only store the mode; the rectangle follows when the matching layout callback next
    // runs.
    void set_horizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode verticalFit() const { return verticalFit_; }
    void set_verticalFit(FitMode m) { verticalFit_ = m; }

    // Axis 0 is horizontal and 1 vertical, as in the size vector that Fit indexes.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Reflect(TypeBuilder<ContentSizeFitter>& t);

  private:
    void Fit(int axis);
    // Unconstrained makes Fit return early, so a new fitter changes nothing.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
