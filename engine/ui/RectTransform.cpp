/*
 * Keeps two views of one placement in step: the anchor, pivot and size values, and the local
 * position inherited from Transform. Setters change the values and call Place or PlaceTree, which
 * derive the local position; OnTransformChanged goes the other way when the transform itself was
 * moved. The placing_ flag marks writes made here so that they are not converted back, and
 * placedLocal_ holds the last position both views agreed on. The size is not stored: rect()
 * computes it from the parent's rectangle on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("pivot", &RectTransform::pivot_);
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent_)) return p->rect();
    return Rect();
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 * 0.5 +
// 20 = 220; a pivot of 0.5 puts the left edge at -110.
Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    Vector2 size(pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The result is in the parent's local space, because pr starts at the parent's lower-left corner
// relative to its pivot.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 a(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return Vector2(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
}

void RectTransform::Place() {
    Vector2 ref = AnchorReference(parentRect());
    Vector3 local(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z);
    // Recorded before the early return, so OnTransformChanged compares against the current
    // placement even when nothing moved.
    placedLocal_ = local;
    if (local.x == localPosition_.x && local.y == localPosition_.y) return;
    localPosition_ = local;
    placing_ = true;
    MarkDirty();
    placing_ = false;
}

// A child that is not a RectTransform ends the walk on its branch; rectangles below it get an
// empty parentRect and do not depend on this one.
void RectTransform::PlaceTree() {
    Place();
    for (Transform* c : children_)
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->PlaceTree();
}

void RectTransform::ForceUpdateRectTransforms() {
    PlaceTree();
}

void RectTransform::OnTransformChanged() {
    if (placing_) return;
    // Someone moved the transform itself (a position tween, set_position): the anchored
    // position follows, so both views stay one.
    if (localPosition_.x != placedLocal_.x || localPosition_.y != placedLocal_.y) {
        Vector2 ref = AnchorReference(parentRect());
        anchoredPosition_ = Vector2(localPosition_.x - ref.x, localPosition_.y - ref.y);
    }
    placedLocal_ = localPosition_;
}

void RectTransform::SetParent(Transform* p, bool worldPositionStays) {
    if (!worldPositionStays) {
        Transform::SetParent(p, false);
        return;
    }
    const Rect before = rect();
    Transform* old = parent_;
    Transform::SetParent(p, true);
    if (parent_ == old) return;  // refused, or no change
    // The world scale stays, so the local size must stay as well.
    const Rect after = rect();
    // Anchors stretched from 0 to 1 give 400 under a 400 wide parent and 300 under a 300 wide one,
    // so sizeDelta grows by 100 to make up for it.
    sizeDelta_.x += before.width - after.width;
    sizeDelta_.y += before.height - after.height;
    PlaceTree();
}

void RectTransform::OnTransformParentChanged() {
    PlaceTree();
}

void RectTransform::Awake() {
    PlaceTree();
}

void RectTransform::CloneFrom(const Component& original, CloneContext& ctx) {
    // The copied fields are the truth; the local position follows from them under the
    // clone's own parent.
    placing_ = true;
    Transform::CloneFrom(original, ctx);
    placing_ = false;
    PlaceTree();
}

void RectTransform::set_anchorMin(Vector2 v) {
    anchorMin_ = v;
    PlaceTree();
}
void RectTransform::set_anchorMax(Vector2 v) {
    anchorMax_ = v;
    PlaceTree();
}
void RectTransform::set_pivot(Vector2 v) {
    pivot_ = v;
    PlaceTree();
}
// rect() does not depend on the position, so the children need no new placement and Place is
// enough.
void RectTransform::set_anchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Place();
}
void RectTransform::set_anchoredPosition3D(Vector3 v) {
    anchoredPosition_ = Vector2(v.x, v.y);
    // Place compares only x and y, so a change of depth has to be written and marked dirty here.
    if (localPosition_.z != v.z) {
        localPosition_.z = v.z;
        placing_ = true;
        MarkDirty();
        placing_ = false;
    }
    Place();
}
void RectTransform::set_sizeDelta(Vector2 v) {
    sizeDelta_ = v;
    PlaceTree();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// The upper-right corner stays put. With sizeDelta 100, pivot 0.5 and position 0, moving offsetMin
// from -50 to -30 gives size 80 and position 10, so offsetMax is still 10 + 40 = 50.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    PlaceTree();
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    PlaceTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    // Solves rect() for sizeDelta: size 300 with anchors 0 to 1 in a 400 wide parent gives -100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    PlaceTree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // The position is that of the pivot, not of the near side: right edge, inset 10, size 100,
    // pivot 0.5 gives -10 - 50 = -60.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    PlaceTree();
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    const Rect r = rect();
    c[0] = Vector3(r.xMin(), r.yMin(), 0);
    c[1] = Vector3(r.xMin(), r.yMax(), 0);
    c[2] = Vector3(r.xMax(), r.yMax(), 0);
    c[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    GetLocalCorners(c);
    const Matrix4x4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        c[i] = m.MultiplyPoint3x4(c[i]);
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine
