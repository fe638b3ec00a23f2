#pragma once
// Base of the shapes the physics world knows. A collider belongs to the nearest body on its
// object or above it (attachedRigidbody); without one it is static and follows its transform
// when a script moves it. A trigger reports what overlaps it instead of blocking it.
//
// Switching a collider off (disabling it, deactivating its object or destroying it) reports
// no exit to anyone: what overlapped it is simply forgotten, and switching it on again reports
// an enter for what overlaps it then.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderSlot;

// A collision shape built for one scale, with whatever data it points into.
struct BuiltShape {
    virtual ~BuiltShape();
    std::unique_ptr<btCollisionShape> shape;
};

class Collider : public Behaviour {
    ENGINE_OBJECT(Collider, Behaviour)
  public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool t);
    PhysicMaterial* sharedMaterial() const { return material_.get(); }
    void set_sharedMaterial(PhysicMaterial* m);
    // The same material (no per-collider copy is made).
    PhysicMaterial* material() const { return sharedMaterial(); }
    void set_material(PhysicMaterial* m) { set_sharedMaterial(m); }

    // The nearest body on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty (zero size at the object) while it is off.
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& position) const;
    // Fills the triangle part of a ray's hit (mesh colliders know their triangles).
    virtual void FillMeshHit(struct RaycastHit& hit, int triangleIndex) const;

    static void Reflect(TypeBuilder<Collider>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape in world units for the transform's lossy scale, centred on the collider's
    // centre (ShapeCenter); null when the collider has nothing to collide with.
    virtual std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const = 0;
    // Offset of the shape from the transform's origin, in local (unscaled) units.
    virtual Vector3 ShapeCenter() const { return Vector3::zero(); }
    // Whether a body may carry the shape (a concave mesh may not).
    virtual bool CanMove() const { return true; }
    // Whether the collider takes part in contacts at all (wheels only cast rays).
    virtual bool HasShape() const { return true; }
    // Whether what the shape was built from changed behind its back (a mesh edited in place).
    virtual bool ShapeOutdated() const { return false; }
    // The designer fields that shape the collider changed.
    void ShapeChanged();

    bool isTrigger_ = false;
    Ref<PhysicMaterial> material_;

  private:
    friend class PhysicsWorld;
    friend struct ColliderSlot;
    PhysicsWorld* world_ = nullptr;
    ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
