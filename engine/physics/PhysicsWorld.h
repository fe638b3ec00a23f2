#pragma once
// The physics world of the running engine: Bullet behind the original engine's vocabulary.
// The first collider, body or physics setting makes it.
//
// Each fixed step (after every FixedUpdate): bring Bullet in line with the scene (new,
// changed, moved and removed colliders and bodies; transforms written by scripts teleport),
// apply drag, push the wheels, step Bullet once by fixedDeltaTime, write the bodies back to
// their transforms. After the step, trigger and collision enter, stay and exit come from
// comparing the touching pairs with those of the step before, sorted by the colliders'
// instance ids, and go to the behaviours of both objects (and of their bodies' objects) before
// the frame's Update.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btConvexShape;
class btCollisionShape;
class btTypedConstraint;

namespace engine {

class Collider;
class Joint;
class Rigidbody;
struct BodySlot;
struct ColliderSlot;
struct JointSlot;

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world, made when first asked for.
    static PhysicsWorld& Get();
    // Null while the running engine has none.
    static PhysicsWorld* Find();

    void FixedStep() override;
    void AfterFixedStep() override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    bool LayersCollide(int a, int b) const;
    // The layers that `layer` collides with, as a mask (a query of what it would touch).
    int CollisionMask(int layer) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Brings Bullet in line with the scene; queries call it so that they see this frame's
    // objects where scripts put them.
    void Sync();

    // What a query accepts.
    struct Filter {
        int layerMask = -1;
        bool hitTriggers = true;
        const BodySlot* ignoreBody = nullptr;
        const Collider* ignoreCollider = nullptr;
    };
    bool RaycastClosest(const Vector3& from, const Vector3& direction, float maxDistance,
                        const Filter& filter, RaycastHit& hit);
    std::vector<RaycastHit> RaycastEvery(const Vector3& from, const Vector3& direction,
                                         float maxDistance, const Filter& filter);
    bool SweepClosest(const btConvexShape& shape, const Vector3& from, const Quaternion& rotation,
                      const Vector3& direction, float maxDistance, const Filter& filter,
                      RaycastHit& hit);
    std::vector<Collider*> Overlap(btCollisionShape& shape, const Vector3& position,
                                   const Quaternion& rotation, const Filter& filter);

    btDiscreteDynamicsWorld& bullet();

    // --- for the physics components ---
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void Register(Joint* j);
    void Unregister(Joint* j);
    // The scene's shape changed above or below these (new parent, body, trigger flag).
    void StructureChanged() { structureDirty_ = true; }
    void ShapeChanged(Collider* c);
    void BodyChanged(Rigidbody* rb, bool massOrShape);
    void JointChanged(Joint* j);
    // The body of a collider as the world sees it (null when static or unknown).
    static BodySlot* OwnerOf(const Collider* c);
    // The joint's Bullet constraint while it holds (null otherwise).
    static btTypedConstraint* ConstraintOf(const Joint* j);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
    bool structureDirty_ = true;
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
