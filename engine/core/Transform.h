#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
    ENGINE_OBJECT(Transform, Component)
public:
    Transform() = default;

    // Local values, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);

    // World values.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    // Approximate world scale (exact without rotated non-uniform scale above).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void set_right(const Vector3& r);
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_up(const Vector3& u);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& t, Space relativeTo = Space::Self);
    void Translate(const Vector3& t, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3(x, y, z), relativeTo);
    }
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // The same as SetParent(p, true).
    void set_parent(Transform* p) { SetParent(p, true); }
    // Keeps the world pose (scale included) when worldPositionStays. A parent that is this
    // transform or one of its descendants is refused with a logged error.
    virtual void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null with a logged error when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by "/".
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* p) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set on every change; cleared by whoever watches it.
    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool v) { hasChanged_ = v; }
    // Counts the changes of this transform's world pose or scale (also through a parent), so
    // that several watchers (physics, rendering) can each tell whether it moved since they
    // looked last without clearing anything.
    uint32_t changeCount() const { return changeCount_; }
    // Run-wide counters: any transform change, and any re-parenting. Systems that cache what
    // lies above or below an object re-check only when these moved.
    static uint64_t anyChangeCount() { return anyChangeCount_; }
    static uint64_t hierarchyChangeCount() { return hierarchyChangeCount_; }

    static void Reflect(TypeBuilder<Transform>& t);

protected:
    void CloneFrom(const Component& original, CloneContext& ctx) override;
    // Called after the local values changed (also through a parent) and after re-parenting.
    virtual void OnTransformChanged() {}
    void MarkDirty();

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

private:
    friend class GameObject;
    friend class Engine;
    void UpdateWorld() const;
    // Pulls this transform out of its parent's child list or its scene's root list.
    void Detach();

    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
    uint32_t changeCount_ = 0;
    static uint64_t anyChangeCount_;
    static uint64_t hierarchyChangeCount_;
};

}  // namespace engine
