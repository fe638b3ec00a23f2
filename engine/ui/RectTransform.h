#pragma once
// The transform of an interface element: a rectangle placed by anchors (fractions of the
// parent's rectangle), a pivot, an anchored position and a size delta. It replaces the plain
// transform on interface objects, so tweens of the transform and of the rectangle drive the
// same object. The rectangle follows the parent's: changing a parent's size moves and sizes
// its children at once.
//
// For a canvas drawn over the screen, world units are screen pixels (origin bottom left).
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Transform {
    ENGINE_OBJECT(RectTransform, Transform)
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Moves the rectangle around the kept anchored position, as a script change does.
    void set_pivot(Vector2 v);
    // The pivot's offset from the anchor reference point (the anchors' pivot-weighted point).
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const {
        return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition_.z);
    }
    void set_anchoredPosition3D(Vector3 v);
    // Size relative to the distance between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // The rectangle in local space: its position is the lower-left corner relative to the pivot.
    Rect rect() const;
    // Corners in local space and in world space: lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned box around the world corners (screen pixels on an overlay canvas).
    Rect worldRect() const;

    // Sets the size along one axis to exactly `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Places this rectangle and its descendants from their values again.
    void ForceUpdateRectTransforms();

    // The rectangle of the parent element: the parent's rect, or an empty one at the origin
    // when the parent is not an interface element.
    Rect parentRect() const;

    // Keeping the world pose keeps the element's size on screen too, whatever its anchors
    // stretch over under the new parent.
    void SetParent(Transform* p, bool worldPositionStays = true) override;

    static void Reflect(TypeBuilder<RectTransform>& t);

  protected:
    void Awake() override;
    void CloneFrom(const Component& original, CloneContext& ctx) override;
    void OnTransformChanged() override;
    void OnTransformParentChanged() override;

  private:
    friend class Canvas;
    Vector2 AnchorReference(const Rect& parent) const;
    // Writes the local position that the values give, for this element and its descendants.
    void Place();
    void PlaceTree();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector3 placedLocal_;  // the local position this rectangle last wrote
    bool placing_ = false;
};

}  // namespace engine
