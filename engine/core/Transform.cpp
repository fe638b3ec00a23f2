/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix and
 * rotation from them on demand. Pose setters, the world ones included, end up writing local values
 * and calling MarkDirty, which flags the whole subtree; the next world read runs UpdateWorld,
 * which brings the ancestors up to date first. Re-parenting moves a transform between its parent's
 * child list and its scene's root list, and can rewrite the local values so that the world pose
 * stays.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::Reflect(TypeBuilder<Transform>&) {}

// Copies the local pose only. Parent and child links are left as they are, and the original must
// be a Transform because the cast is unchecked.
void Transform::CloneFrom(const Component& original, CloneContext&) {
    auto& o = static_cast<const Transform&>(original);
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    MarkDirty();
}

uint64_t Transform::anyChangeCount_ = 0;
uint64_t Transform::hierarchyChangeCount_ = 0;

// Visits every descendant even when this transform is already dirty, since watchers rely on the
// counters and the hook for each change. anyChangeCount_ grows by one per transform visited:
// moving a parent with three leaf children adds 4.
void Transform::MarkDirty() {
    dirty_ = true;
    hasChanged_ = true;
    ++changeCount_;
    ++anyChangeCount_;
    OnTransformChanged();
    for (Transform* c : children_) c->MarkDirty();
}

// Relies on MarkDirty having reached the whole subtree: a clean flag here is taken to mean that no
// ancestor has changed either. Asking the parent for its matrix refreshes it first, so the
// recursion climbs as far as the nearest clean ancestor.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::set_localRotation(const Quaternion& q) {
    // Normalized on every write so that rounding errors from repeated small turns don't build up.
    localRotation_ = q.normalized();
    MarkDirty();
}
void Transform::set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }
void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::set_position(const Vector3& p) {
    // The parent's inverse matrix takes its position, rotation and scale out of the point; without
    // a parent, local and world are the same.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    MarkDirty();
}

// Multiplies the scales component by component up the chain and ignores rotations: a local 2 under
// a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_rotation(q);
    set_position(p);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    MarkDirty();
}

void Transform::set_right(const Vector3& r) {
    set_rotation(Quaternion::FromToRotation(Vector3::right(), r));
}
void Transform::set_up(const Vector3& u) { set_rotation(Quaternion::FromToRotation(Vector3::up(), u)); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

// Self space turns the offset by the rotation but does not scale it, so one unit forward is one
// world unit even on an object scaled by 2.
void Transform::Translate(const Vector3& t, Space relativeTo) {
    if (relativeTo == Space::World)
        set_position(position() + t);
    else
        set_position(position() + TransformDirection(t));
}

void Transform::Translate(const Vector3& t, const Transform* relativeTo) {
    if (relativeTo)
        set_position(position() + relativeTo->TransformDirection(t));
    else
        Translate(t, Space::World);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // The order of the product picks the axes: a turn multiplied on the right is about the
    // object's own axes, one on the left about the world's.
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

// Swings the position around the point, then turns the object by the same angle. With the point at
// the origin, an object at (1, 0, 0) turned 180 degrees about up ends at (-1, 0, 0), facing the
// opposite way.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 offset = position() - point;
    set_position(point + q * offset);
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        Debug::LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return children_[index];
}

// Splits off the first name and hands the rest to the matching child: "a/b" looks for "b" below
// "a". When several children are called "a", each is tried in order until one contains the rest.
Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->GetName() != first) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// A transform counts as a child of itself; SetParent depends on this to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& v = parent_->children_;
        return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    auto& v = s->roots();
    return static_cast<int>(std::find(v.begin(), v.end(), gameObject()) - v.begin());
}

// The item is taken out before the index is applied, so the index is its final place: moving A in
// [A, B, C] to 1 gives [B, A, C]. Out-of-range values are clamped to the first or last place.
void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& v, auto item) {
        auto it = std::find(v.begin(), v.end(), item);
        if (it == v.end()) return;
        v.erase(it);
        int i = std::clamp(index, 0, static_cast<int>(v.size()));
        v.insert(v.begin() + i, item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* s = gameObject()->scene())
        move(s->roots_, gameObject());
    // Sibling order does not affect the pose, so nothing is marked dirty and the change counters
    // stay put.
    hasChanged_ = true;
    OnTransformChanged();
}

// Any index beyond the end works here, because SetSiblingIndex clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Leaves the transform in no list, with its children still attached; the caller has to place it
// again.
void Transform::Detach() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        parent_ = nullptr;
    } else if (Scene* s = gameObject()->scene()) {
        auto& v = s->roots_;
        v.erase(std::remove(v.begin(), v.end(), gameObject()), v.end());
    }
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(this)) {
        Debug::LogError("Can't set the parent of '" + GetName() + "' to '" + p->GetName() +
                            "': it would make a cycle in the hierarchy",
                        this);
        return;
    }
    GameObject* go = gameObject();
    // With a null parent both sides are equal, so un-parenting passes this check.
    if (go->isTemplate() != (p ? p->gameObject()->isTemplate() : go->isTemplate())) {
        Debug::LogError("Can't move '" + GetName() + "' between a template and a scene", this);
        return;
    }
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    // Must be read before Detach, while the old parent chain is still in place.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    Scene* oldScene = go->scene();
    Detach();
    // Counted only once the refusals above are passed; sibling moves don't count.
    ++hierarchyChangeCount_;
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        // The whole subtree follows its new parent into that parent's scene.
        if (p->gameObject()->scene() != oldScene) go->SetSceneOfTree(p->gameObject()->scene());
    } else if (oldScene) {
        oldScene->roots_.push_back(go);
    }
    if (worldPositionStays) {
        localPosition_ = p ? p->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * worldRot : worldRot).normalized();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent of 3 becomes a local 2. On an axis where the parent's
        // scale is 0 the world value is kept, as it can't be divided.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    // Needed even when the local values are kept, since they now give a different world pose under
    // the new parent.
    MarkDirty();

    // Tell the components, then bring the activation state in line with the new parent.
    for (auto& c : go->ComponentHandles())
        if (Component* cc = c.get()) SafeCall(cc, "OnTransformParentChanged", [&] { cc->OnTransformParentChanged(); });
    go->SyncActivation();
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent removes each child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
