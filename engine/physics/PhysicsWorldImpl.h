#pragma once
// The inside of PhysicsWorld, shared by its sources (stepping, events, queries).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class WheelCollider;

// Two colliders that touched in a step, the lower instance id first.
struct PairKey {
    int64_t lo = 0;
    int64_t hi = 0;
    friend bool operator<(const PairKey& a, const PairKey& b) {
        return a.lo != b.lo ? a.lo < b.lo : a.hi < b.hi;
    }
    friend bool operator==(const PairKey& a, const PairKey& b) {
        return a.lo == b.lo && a.hi == b.hi;
    }
};

// A touching pair as the last step left it.
struct PairState {
    PairKey key;
    bool trigger = false;
    Ref<Collider> lo;
    Ref<Collider> hi;
};

// A touching pair found after a step, with its contacts (collisions only).
struct PairContact {
    Vector3 point;
    Vector3 normalOnLo;  // from hi toward lo
    float separation = 0;
    float impulse = 0;
};

struct FoundPair {
    PairKey key;
    bool trigger = false;
    ColliderSlot* lo = nullptr;
    ColliderSlot* hi = nullptr;
    std::vector<PairContact> contacts;
};

class PairFilterCallback;
class FilteringDispatcher;

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld* owner);
    ~Impl();

    PhysicsWorld* self;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<FilteringDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<PairFilterCallback> pairFilter;

    std::vector<std::unique_ptr<ColliderSlot>> colliders;  // registration order; null holes
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<std::unique_ptr<JointSlot>> joints;
    size_t holes = 0;
    // The wheel colliders, in the order they came.
    std::vector<ColliderSlot*> wheels;
    // Colliders whose source can change without telling (meshes edited in place).
    std::vector<Ref<Collider>> watched;
    uint64_t nextOrder = 1;
    uint32_t layerCollides[32];
    btVector3 gravity = btVector3(0, -9.81f, 0);
    uint64_t seenHierarchy = ~0ull;
    uint64_t seenAnyChange = ~0ull;
    bool dirty = true;  // something besides transforms changed since the last sync
    // Bullet refreshes the boxes of moving bodies at the start of a step; queries between
    // steps need them where the bodies went.
    bool aabbsStale = false;

    // Pairs that touched after the last step, sorted by key.
    std::vector<PairState> previous;

    // ---- the pair rules ----
    bool LayersCollide(int a, int b) const { return (layerCollides[a & 31] >> (b & 31)) & 1u; }
    bool PairAllowed(const ColliderSlot* a, const ColliderSlot* b) const;
    bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    bool WasPaired(int64_t a, int64_t b) const;
    // The collider of a contact point or query hit on an object (child index for bodies).
    static ColliderSlot* SlotAt(const btCollisionObject* object, int index);
    static ColliderSlot* SlotOfWrapper(const struct btCollisionObjectWrapper* w);

    // ---- keeping Bullet in line with the scene ----
    void Sync();
    void Compact();
    void ResolveOwners();
    void SyncColliders();
    void SyncBodies();
    void SyncJoints();
    void RebuildShape(ColliderSlot& s);
    void PlaceStandalone(ColliderSlot& s);
    void RemoveStandalone(ColliderSlot& s);
    void DetachFromOwner(ColliderSlot& s);
    void RebuildBody(BodySlot& b);
    void UpdateMass(BodySlot& b);
    void ApplyBodySettings(BodySlot& b);
    void AddBodyToWorld(BodySlot& b);
    void RemoveBodyFromWorld(BodySlot& b);
    void RemoveJoint(JointSlot& j);

    // ---- the step ----
    void ApplyDrag(float dt);
    void StepWheels(float dt);
    void WriteBack();
    void CheckJoints();

    // ---- events ----
    std::vector<FoundPair> CollectPairs() const;
    void DeliverEvents(std::vector<FoundPair> found);
    void Forget(int64_t colliderId);
};

// ---------------------------------------------------------------- Bullet hooks

class PairFilterCallback : public btOverlapFilterCallback {
  public:
    explicit PairFilterCallback(const PhysicsWorld::Impl* w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world_->ObjectsMayTouch(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                       static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

  private:
    const PhysicsWorld::Impl* world_;
};

// Pairs found earlier are checked again each step: layers, bodies and trigger flags change.
class FilteringDispatcher : public btCollisionDispatcher {
  public:
    FilteringDispatcher(btCollisionConfiguration* c, const PhysicsWorld::Impl* w)
        : btCollisionDispatcher(c), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && world_->ObjectsMayTouch(a, b);
    }

  private:
    const PhysicsWorld::Impl* world_;
};

// The world whose callbacks Bullet calls (one engine runs at a time).
extern PhysicsWorld::Impl* gPhysicsWorld;

}  // namespace engine
