/*
 * Keeps a Bullet world in step with the engine's transforms, colliders, bodies and joints.
 * Components register slots here, and changes mostly just set dirty flags; Sync later resolves
 * which body owns each collider, then updates colliders, bodies and joints in that order, because
 * each stage uses what the one before it built. FixedStep syncs, applies drag and wheels, lets
 * Bullet advance once, writes the poses of active bodies back to their transforms and reports
 * broken joints. The Bullet hooks reach the same slots through user pointers, so shapes and
 * objects must leave the world before the slots they point at are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// Bullet's hooks are plain function pointers with no context argument, so they find the world
// through this global. The Impl constructor sets it, and the destructor clears it if it still
// points at that Impl.
PhysicsWorld::Impl* gPhysicsWorld = nullptr;

// ---------------------------------------------------------------- Bullet hooks

namespace {

// The parts of a body meet others one by one; the layer matrix and the pair rules apply to
// each part on its own.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    if (!gPhysicsWorld) return true;
    auto* a = static_cast<const ColliderSlot*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderSlot*>(s1->getUserPointer());
    // Shapes without a slot, such as the empty placeholder in a compound, have no rules to apply
    // and are let through.
    if (!a || !b) return true;
    return gPhysicsWorld->PairAllowed(a, b);
}

// Pairs the rules no longer allow (layers changed, bodies came or went) drop their contacts at
// once; pairs Bullet merely skips because both sides sleep keep theirs.
void FilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                          const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (gPhysicsWorld && !gPhysicsWorld->ObjectsMayTouch(a, b)) {
        // The algorithm is null until the pair has been processed for the first time, and then
        // there are no contacts to clear.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                manifolds[i]->clearManifold();
        }
        // Returning before the default callback means no contact is computed for this pair in this
        // pass. The pair itself stays in the broadphase, so it is judged again next time and can
        // start touching once the rules allow it.
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Friction and bounce of each contact from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    // Bullet calls this for objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which Register sets on
    // bodies and PlaceStandalone on lone colliders. A side without a slot is passed on as a null
    // material.
    const ColliderSlot* a = PhysicsWorld::Impl::SlotOfWrapper(w0);
    const ColliderSlot* b = PhysicsWorld::Impl::SlotOfWrapper(w1);
    const PhysicMaterial* ma = a ? a->collider->sharedMaterial() : nullptr;
    const PhysicMaterial* mb = b ? b->collider->sharedMaterial() : nullptr;
    cp.m_combinedFriction = PhysicMaterial::CombinedFriction(ma, mb);
    cp.m_combinedRestitution = PhysicMaterial::CombinedBounciness(ma, mb);
    return true;
}

// Positions match within 1e-6 units, since the length is compared squared. The quaternion dot is
// taken as an absolute value because q and -q are the same rotation. The tolerance absorbs
// rounding, so a pose that went through a matrix and back does not count as a move.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// Volume of a part, for the centre of mass and the share of the mass.
float ShapeVolume(const btCollisionShape* s) {
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // Half extents of 0.5 on each axis give 8 * 0.125 = 1 cubic unit.
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return 8.0f * h.x() * h.y() * h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape*>(s)->getRadius();
            return 4.18879f * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            float r = c->getRadius();
            // A cylinder plus the two half-sphere caps. Radius 0.5 and half height 0.5 give about
            // 0.785 + 0.524 = 1.309.
            return 3.14159f * r * r * (2.0f * c->getHalfHeight()) + 4.18879f * r * r * r;
        }
        default: {
            // Other shapes, such as hulls and meshes, count as their bounding box in their own
            // frame, which overstates anything that does not fill it. The result serves as a
            // weight between parts, not as an exact volume.
            btVector3 lo, hi;
            s->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 d = hi - lo;
            return std::max(0.0f, d.x() * d.y() * d.z());
        }
    }
}

// Bullet puts a body's origin at its centre of mass, so each part's offset from the transform is
// shifted by comOffset. A part at (0, 2, 0) with comOffset (0, 0.5, 0) lands at (0, 1.5, 0). The
// axes stay those of the transform, so the basis is left alone.
btTransform ChildFrame(const ColliderSlot& part, const BodySlot& b) {
    return btTransform(part.relative.getBasis(), part.relative.getOrigin() - b.comOffset);
}

}  // namespace

// ---------------------------------------------------------------- slots

btTransform ColliderSlot::WorldPose() const {
    Transform* t = collider->transform();
    // The scale reaches the centre here, while the shape has its own scale built in, so the
    // returned pose carries none. A centre of (1, 0, 0) under scale (2, 1, 1) sits 2 units out.
    // The sign is kept, so a mirrored object has its collider on the mirrored side.
    Vector3 center = Vector3::Scale(t->lossyScale(), collider->ShapeCenter());
    Quaternion r = t->rotation();
    return ToBt(t->position() + r * center, r);
}

// Asks the component, not Bullet's flag. The two differ between a change on the component and the
// body's return to the world, and BodyChanged relies on that to notice the switch.
bool BodySlot::kinematic() const {
    return rb->isKinematic();
}

// Steps back from the centre of mass to the transform's origin. An unrotated body at (0, 5, 0)
// with comOffset (0, 1, 0) gives a transform at (0, 4, 0).
btTransform BodySlot::TransformPose() const {
    const btTransform& w = body->getWorldTransform();
    return btTransform(w.getRotation(), w * (-comOffset));
}

// ---------------------------------------------------------------- the world

PhysicsWorld::Impl::Impl(PhysicsWorld* owner) : self(owner) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<FilteringDispatcher>(config.get(), this);
    dispatcher->setNearCallback(FilteredNearCallback);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    pairFilter = std::make_unique<PairFilterCallback>(this);
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    world->setGravity(gravity);
    // Sleeping and static objects keep their boxes; those that move are updated as they do.
    world->setForceUpdateAllAabbs(false);
    // Every bit set: at the start all 32 layers collide with each other.
    for (uint32_t& bits : layerCollides)
        bits = 0xFFFFFFFFu;
    gPhysicsWorld = this;
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
}

PhysicsWorld::Impl::~Impl() {
    // Joints go first, because removing a constraint also unhooks it from its two bodies, which
    // must still exist. Clearing the components' pointers makes a later Unregister on them return
    // at once.
    for (auto& j : joints)
        if (j) {
            RemoveJoint(*j);
            j->joint->world_ = nullptr;
            j->joint->slot_ = nullptr;
        }
    for (auto& s : colliders)
        if (s) {
            RemoveStandalone(*s);
            s->collider->world_ = nullptr;
            s->collider->slot_ = nullptr;
        }
    for (auto& b : bodies) {
        RemoveBodyFromWorld(*b);
        b->rb->world_ = nullptr;
        b->rb->slot_ = nullptr;
    }
    // Slots are freed after everything has left the world. Bodies go before colliders, since a
    // body's shape may be a collider's own shape or a compound that points at several.
    joints.clear();
    bodies.clear();
    colliders.clear();
    world.reset();
    // If another world has taken over the global, its hooks must be left in place.
    if (gPhysicsWorld == this) {
        gPhysicsWorld = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
        gContactAddedCallback = nullptr;
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}
PhysicsWorld::~PhysicsWorld() = default;

// Creates the system when it does not exist yet. Code that must not create one, during shutdown
// for example, can use Find and handle null.
PhysicsWorld& PhysicsWorld::Get() {
    return *Engine::Get().GetOrAddSystem<PhysicsWorld>(kOrderPhysics);
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return *impl_->world;
}

Vector3 PhysicsWorld::gravity() const {
    return FromBt(impl_->gravity);
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->gravity = ToBt(g);
    impl_->world->setGravity(impl_->gravity);
    // Bullet hands the new gravity to active bodies alone, so sleeping ones are set here as well.
    // They are also woken, because a body at rest under the old gravity may have to fall under the
    // new one.
    for (auto& b : impl_->bodies) {
        if (!b->rb->useGravity()) continue;
        b->body->setGravity(impl_->gravity);
        if (b->inWorld && !b->kinematic()) b->body->activate(true);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return impl_->LayersCollide(a, b);
}

int PhysicsWorld::CollisionMask(int layer) const {
    // -1 has every bit set, so a layer out of range reads as colliding with everything, in line
    // with LayersCollide.
    if (layer < 0 || layer > 31) return -1;
    return static_cast<int>(impl_->layerCollides[layer]);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Layer numbers must be between 0 and 31");
        return;
    }
    // Both rows are changed so that the matrix stays symmetric. Switching off layers 3 and 8
    // clears bit 8 in row 3 and bit 3 in row 8.
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        impl_->layerCollides[a] |= bitB;
        impl_->layerCollides[b] |= bitA;
    } else {
        impl_->layerCollides[a] &= ~bitB;
        impl_->layerCollides[b] &= ~bitA;
    }
    // Sleeping bodies would keep touching what they may no longer touch.
    for (auto& body : impl_->bodies)
        if (body->inWorld && !body->kinematic()) body->body->activate(true);
}

void PhysicsWorld::Sync() {
    impl_->Sync();
}

// Owners are settled during Sync, so a collider registered since the last one still gives null
// here.
BodySlot* PhysicsWorld::OwnerOf(const Collider* c) {
    return c->slot_ ? c->slot_->owner : nullptr;
}

// Null while the joint waits for a body, has broken, or has not been built yet. The slot owns the
// pointer, and a later Sync may replace the constraint, so callers should not hold on to it.
btTypedConstraint* PhysicsWorld::ConstraintOf(const Joint* j) {
    return j->slot_ && j->slot_->inWorld ? j->slot_->constraint.get() : nullptr;
}

// ---------------------------------------------------------------- pair rules

bool PhysicsWorld::Impl::WasPaired(int64_t a, int64_t b) const {
    // Keys are stored with the smaller id first, so (7, 3) and (3, 7) both look up {3, 7}. The
    // binary search needs the previous list to be sorted by key.
    PairKey k{std::min(a, b), std::max(a, b)};
    auto it = std::lower_bound(previous.begin(), previous.end(), k,
                               [](const PairState& p, const PairKey& key) { return p.key < key; });
    return it != previous.end() && it->key == k;
}

bool PhysicsWorld::Impl::PairAllowed(const ColliderSlot* a, const ColliderSlot* b) const {
    if (a == b || a->ignored || b->ignored) return false;
    if (!LayersCollide(a->collider->gameObject()->layer(), b->collider->gameObject()->layer()))
        return false;
    const bool trigger = a->isTrigger() || b->isTrigger();
    const BodySlot* oa = a->owner;
    const BodySlot* ob = b->owner;
    // A collider counts as moving if a body owns it or it is a character. Two sides that both fail
    // this never pair, not even when one is a trigger.
    const bool movesA = oa || a->record.kind == ObjectRecord::Kind::Character;
    const bool movesB = ob || b->record.kind == ObjectRecord::Kind::Character;
    if (!movesA && !movesB) return false;
    // Parts of one body never meet, except that a trigger keeps what it already held when a
    // body came or went around them (a box frozen into the carrier of the area it stands in).
    if (oa && oa == ob) return trigger && WasPaired(a->id, b->id);
    // Solid contact needs at least one body that forces can move. A character against a static
    // wall, or a kinematic body against another, yields no pair here, while a trigger on either
    // side lets both through.
    if (!trigger) {
        const bool dynamic = (oa && !oa->kinematic()) || (ob && !ob->kinematic());
        if (!dynamic) return false;
    }
    return true;
}

namespace {
// The one collider an object stands for, or null for a body of several parts.
const ColliderSlot* SingleCollider(const ObjectRecord* r) {
    if (r->kind != ObjectRecord::Kind::Body) return r->collider;
    const BodySlot* b = r->body;
    // A single part that sits off the centre of mass is wrapped in a compound, so it also gives
    // null. Such a body takes the per-part route through ChildPairAllowed.
    return !b->compound && b->parts.size() == 1 ? b->parts.front() : nullptr;
}
}  // namespace

bool PhysicsWorld::Impl::ObjectsMayTouch(const btCollisionObject* a,
                                         const btCollisionObject* b) const {
    auto* ra = static_cast<const ObjectRecord*>(a->getUserPointer());
    auto* rb = static_cast<const ObjectRecord*>(b->getUserPointer());
    if (!ra || !rb) return true;  // a query's own shape
    const ColliderSlot* sa = SingleCollider(ra);
    const ColliderSlot* sb = SingleCollider(rb);
    // With one collider on each side no per-part test follows, so the full rules must be applied
    // here.
    if (sa && sb) return PairAllowed(sa, sb);
    // A body's parts are judged one by one later; here only what rules the whole pair out.
    const BodySlot* oa = ra->kind == ObjectRecord::Kind::Body ? ra->body : ra->collider->owner;
    // At least one side is a body at this point, since any other record would have given a single
    // collider above.
    const BodySlot* ob = rb->kind == ObjectRecord::Kind::Body ? rb->body : rb->collider->owner;
    const bool trigA = ra->collider && ra->collider->isTrigger();
    const bool trigB = rb->collider && rb->collider->isTrigger();
    // Equal owners mean a body meeting a collider it carries as a separate object. A solid one is
    // refused. A trigger stays allowed if it was paired with at least one of the parts, and
    // PairAllowed then picks out which.
    if (oa == ob) {
        const ObjectRecord* single = ra->kind == ObjectRecord::Kind::Body ? rb : ra;
        if (!single->collider || !single->collider->isTrigger()) return false;
        for (const ColliderSlot* p : oa->parts)
            if (WasPaired(single->collider->id, p->id)) return true;
        return false;
    }
    // Between solids a dynamic side is required, as in PairAllowed. Layers are not checked yet,
    // because the parts of one body can be on different layers.
    if (!trigA && !trigB) return (oa && !oa->kinematic()) || (ob && !ob->kinematic());
    return true;
}

// The index is the compound child index that Bullet reports. It can be used directly on parts
// because RebuildBody adds one child per part, in the same order. For a body with a direct shape
// the index is ignored.
ColliderSlot* PhysicsWorld::Impl::SlotAt(const btCollisionObject* object, int index) {
    auto* r = static_cast<const ObjectRecord*>(object->getUserPointer());
    if (!r) return nullptr;
    if (r->kind != ObjectRecord::Kind::Body) return r->collider;
    const BodySlot* b = r->body;
    if (b->parts.empty()) return nullptr;
    if (!b->compound) return b->parts.front();
    if (index < 0 || index >= static_cast<int>(b->parts.size())) return nullptr;
    return b->parts[static_cast<size_t>(index)];
}

ColliderSlot* PhysicsWorld::Impl::SlotOfWrapper(const btCollisionObjectWrapper* w) {
    if (!w) return nullptr;
    // For a compound the wrapper holds the child shape, whose user pointer names the exact part.
    // The object's record is the fallback when the shape carries none.
    if (auto* s = static_cast<ColliderSlot*>(w->getCollisionShape()->getUserPointer())) return s;
    auto* r = static_cast<const ObjectRecord*>(w->getCollisionObject()->getUserPointer());
    if (!r) return nullptr;
    if (r->kind != ObjectRecord::Kind::Body) return r->collider;
    // With several parts there is no telling which one was hit, so the answer is null and not a
    // guess.
    return r->body->parts.size() == 1 ? r->body->parts.front() : nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider* c) {
    // Registering twice is harmless: the second call finds the slot and leaves.
    if (c->slot_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = c;
    slot->id = c->GetInstanceID();
    // One counter serves colliders and bodies. Parts and wheel groups are sorted by it, which
    // keeps results independent of the order of later changes.
    slot->order = impl_->nextOrder++;
    slot->record.collider = slot.get();
    c->world_ = this;
    c->slot_ = slot.get();
    // Must be read before the push_back below, while the size still equals the position the slot
    // is about to take.
    slot->index = impl_->colliders.size();
    if (dynamic_cast<WheelCollider*>(c)) impl_->wheels.push_back(slot.get());
    impl_->colliders.push_back(std::move(slot));
    // A mesh collider's shape can go out of date without a transform change or a dirty flag, so
    // Sync polls these even when nothing else has changed.
    if (dynamic_cast<MeshCollider*>(c)) impl_->watched.emplace_back(c);
    impl_->dirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
    ColliderSlot* s = c->slot_;
    if (!s) return;
    // The slot has to be out of its body, the world and the wheel list before it is freed below,
    // since all of them hold plain pointers to it.
    impl_->DetachFromOwner(*s);
    impl_->RemoveStandalone(*s);
    impl_->Forget(s->id);
    auto& wheels = impl_->wheels;
    wheels.erase(std::remove(wheels.begin(), wheels.end(), s), wheels.end());
    // Leaves a null hole instead of shifting the vector, so the index stored in every other slot
    // stays right. Compact closes the holes at the next full sync, and until then loops over
    // colliders must skip nulls.
    impl_->colliders[s->index].reset();
    ++impl_->holes;
    c->slot_ = nullptr;
    c->world_ = nullptr;
    auto& w = impl_->watched;
    // Dead references are swept out on the same pass.
    w.erase(std::remove_if(w.begin(), w.end(),
                           [c](const Ref<Collider>& r) { return !r || r.get() == c; }),
            w.end());
    impl_->dirty = true;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    if (rb->slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rb = rb;
    slot->id = rb->GetInstanceID();
    slot->order = impl_->nextOrder++;
    slot->record.kind = ObjectRecord::Kind::Body;
    slot->record.body = slot.get();
    // Gives the body a valid shape whenever it has no real one: before its first rebuild, while
    // its parts are being replaced, and when it has no colliders at all.
    slot->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, slot->empty.get());
    slot->body = std::make_unique<btRigidBody>(info);
    slot->body->setUserPointer(&slot->record);
    slot->body->setDamping(0, 0);  // drag is ours
    slot->body->setSleepingThresholds(0.1f, 0.1f);
    // Without this flag Bullet would not call CombineMaterials for the body's contacts.
    slot->body->setCollisionFlags(slot->body->getCollisionFlags() |
                                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Velocities kept on the component, either set before registration or saved by the last
    // Unregister, carry over into the new Bullet body.
    slot->body->setLinearVelocity(ToBt(rb->pendingVelocity_));
    slot->body->setAngularVelocity(ToBt(rb->pendingAngularVelocity_));
    rb->world_ = this;
    rb->slot_ = slot.get();
    impl_->bodies.push_back(std::move(slot));
    impl_->dirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    BodySlot* b = rb->slot_;
    if (!b) return;
    // Saved so that a body registered again goes on with the motion it had.
    rb->pendingVelocity_ = FromBt(b->body->getLinearVelocity());
    rb->pendingAngularVelocity_ = FromBt(b->body->getAngularVelocity());
    // Joints on or to this body let go.
    for (auto& j : impl_->joints)
        if (j && (j->a == b || j->b == b)) {
            impl_->RemoveJoint(*j);
            // Both ends are cleared, not just the one that matches, so the joint holds no pointer
            // to the slot about to be freed. The dirty flag makes SyncJoints build it anew if the
            // bodies come back.
            j->a = j->b = nullptr;
            j->dirty = true;
        }
    // Its colliders fall to whatever is above, or stand alone, at the next sync; until then
    // they must not point at it.
    for (auto& s : impl_->colliders)
        if (s && s->owner == b) impl_->DetachFromOwner(*s);
    // Does nothing if detaching a part has already taken the body out. A body without parts is
    // still in the world here.
    impl_->RemoveBodyFromWorld(*b);
    auto it = std::find_if(impl_->bodies.begin(), impl_->bodies.end(),
                           [b](auto& p) { return p.get() == b; });
    if (it != impl_->bodies.end()) impl_->bodies.erase(it);
    rb->slot_ = nullptr;
    rb->world_ = nullptr;
    impl_->dirty = true;
    structureDirty_ = true;
}

// No constraint is made yet. SyncJoints builds it once the bodies involved are in the world.
void PhysicsWorld::Register(Joint* j) {
    if (j->slot_) return;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = j;
    j->world_ = this;
    j->slot_ = slot.get();
    impl_->joints.push_back(std::move(slot));
    impl_->dirty = true;
}

void PhysicsWorld::Unregister(Joint* j) {
    JointSlot* s = j->slot_;
    if (!s) return;
    impl_->RemoveJoint(*s);
    auto it = std::find_if(impl_->joints.begin(), impl_->joints.end(),
                           [s](auto& p) { return p.get() == s; });
    if (it != impl_->joints.end()) impl_->joints.erase(it);
    j->slot_ = nullptr;
    j->world_ = nullptr;
}

// Just marks the slot, so several changes between two syncs cost a single rebuild.
void PhysicsWorld::ShapeChanged(Collider* c) {
    if (c->slot_) c->slot_->shapeDirty = true;
    impl_->dirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb, bool massOrShape) {
    BodySlot* b = rb->slot_;
    if (!b) return;
    impl_->dirty = true;
    if (b->shapeDirty || !b->inWorld) return;  // the rebuild applies everything
    if (massOrShape) impl_->UpdateMass(*b);
    // Bullet's flag still holds the old state and the component the new one. A switch needs a full
    // remove and add, because Bullet picks a body's collision group when the body is added.
    const bool wasKinematic = b->body->isKinematicObject();
    if (wasKinematic != rb->isKinematic()) {
        impl_->RemoveBodyFromWorld(*b);
        impl_->AddBodyToWorld(*b);
    } else {
        impl_->ApplyBodySettings(*b);
    }
}

void PhysicsWorld::JointChanged(Joint* j) {
    if (j->slot_) j->slot_->dirty = true;
    impl_->dirty = true;
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::Impl::Compact() {
    if (holes == 0) return;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), nullptr), colliders.end());
    for (size_t i = 0; i < colliders.size(); ++i)
        colliders[i]->index = i;
    holes = 0;
}

void PhysicsWorld::Impl::Sync() {
    // Comes before the early exit on purpose: after a step the boxes lag behind the bodies even if
    // no component has changed, and queries would search the old places.
    if (aabbsStale) {
        world->updateAabbs();
        aabbsStale = false;
    }
    // The cheap way out when no flag is set and both transform counters stand where the last sync
    // left them. Only the watched mesh colliders still have to be asked.
    if (!dirty && !self->structureDirty_ && seenAnyChange == Transform::anyChangeCount() &&
        seenHierarchy == Transform::hierarchyChangeCount()) {
        bool outdated = false;
        for (const Ref<Collider>& c : watched)
            if (Collider* w = c.get(); w && w->ShapeOutdated()) outdated = true;
        if (!outdated) return;
    }
    Compact();
    if (self->structureDirty_ || seenHierarchy != Transform::hierarchyChangeCount()) {
        self->structureDirty_ = false;
        seenHierarchy = Transform::hierarchyChangeCount();
        ResolveOwners();
    }
    // Colliders first, as they may mark a body's shape dirty; then bodies, which take up the new
    // shapes and enter the world; joints last, as they need their bodies there with a settled
    // centre of mass.
    SyncColliders();
    SyncBodies();
    SyncJoints();
    dirty = false;
    // Read at the end, so that the whole pass counts as seen.
    seenAnyChange = Transform::anyChangeCount();
}

namespace {
// The search starts at the collider's own object and climbs. Bodies without a slot are skipped, so
// when a body is unregistered its colliders pass to the next registered one above.
Rigidbody* NearestBody(const Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->slot()) return rb;
    }
    return nullptr;
}
}  // namespace

void PhysicsWorld::Impl::ResolveOwners() {
    for (auto& sp : colliders) {
        if (!sp) continue;
        ColliderSlot& s = *sp;
        Collider* c = s.collider;
        const bool character = dynamic_cast<const CharacterController*>(c) != nullptr;
        Rigidbody* rb = character ? nullptr : NearestBody(c);
        BodySlot* owner = rb ? rb->slot() : nullptr;
        ObjectRecord::Kind kind;
        if (!c->HasShape()) {
            kind = ObjectRecord::Kind::Static;  // wheels: only the owner matters
        } else if (character) {
            kind = ObjectRecord::Kind::Character;
            owner = nullptr;
        } else if (!owner) {
            kind = ObjectRecord::Kind::Static;
        } else if (c->isTrigger() || !c->CanMove()) {
            // Triggers, and shapes that cannot move with a body, become collision objects of their
            // own that follow the transform. They add nothing to the body's mass or compound.
            kind = ObjectRecord::Kind::Attached;
        } else {
            kind = ObjectRecord::Kind::Body;
        }
        const bool asPart = kind == ObjectRecord::Kind::Body;
        const bool wasPart = s.owner && s.childIndex >= 0;
        const bool ignored = owner && !owner->kinematic() && !c->CanMove() && !c->isTrigger();
        if (ignored && !s.ignored)
            Debug::LogError(
                "A concave mesh collider cannot move with a body that is not "
                "kinematic; it is left out",
                c);
        // Most colliders keep their place and leave here, which spares their bodies a rebuild. The
        // kind is not compared for parts, because their record says Static and never Body.
        if (owner == s.owner && asPart == wasPart && ignored == s.ignored &&
            (asPart || s.record.kind == kind))
            continue;
        DetachFromOwner(s);
        RemoveStandalone(s);
        s.ignored = ignored;
        s.owner = owner;
        // Forces SyncColliders to treat the collider as moved and place it afresh, even if its
        // transform has not changed.
        s.seen = false;
        // A wheel keeps the owner set above, which StepWheels needs, but becomes neither a part
        // nor a carried object.
        if (!c->HasShape()) continue;
        if (asPart) {
            s.record.kind = ObjectRecord::Kind::Static;  // only bodies carry the Body kind
            s.childIndex = static_cast<int>(owner->parts.size());
            owner->parts.push_back(&s);
            owner->shapeDirty = true;
        } else {
            s.record.kind = kind;
            s.record.body = kind == ObjectRecord::Kind::Attached ? owner : nullptr;
            if (kind == ObjectRecord::Kind::Attached) owner->carried.push_back(&s);
        }
    }
    // Keep every body's parts in the order the colliders came, so rebuilt shapes do not
    // depend on the order things changed in.
    for (auto& b : bodies) {
        std::sort(b->parts.begin(), b->parts.end(),
                  [](const ColliderSlot* x, const ColliderSlot* y) { return x->order < y->order; });
        // childIndex doubles as the compound child index, so it has to match the position after
        // sorting.
        for (size_t i = 0; i < b->parts.size(); ++i)
            b->parts[i]->childIndex = static_cast<int>(i);
    }
}

// Handles both forms of ownership. Losing a part takes the body out of the world and marks it for
// a rebuild; losing a carried collider leaves the body as it is. The caller must drop any
// standalone object itself.
void PhysicsWorld::Impl::DetachFromOwner(ColliderSlot& s) {
    BodySlot* b = s.owner;
    if (!b) return;
    if (s.childIndex >= 0) {
        auto it = std::find(b->parts.begin(), b->parts.end(), &s);
        if (it != b->parts.end()) b->parts.erase(it);
        for (size_t i = 0; i < b->parts.size(); ++i)
            b->parts[i]->childIndex = static_cast<int>(i);
        // The body's shape may point at this part's: take the body out until it is rebuilt.
        RemoveBodyFromWorld(*b);
        // The body must let go of the compound before it is freed on the next line.
        b->body->setCollisionShape(b->empty.get());
        b->compound.reset();
        b->shapeDirty = true;
    }
    auto it = std::find(b->carried.begin(), b->carried.end(), &s);
    if (it != b->carried.end()) b->carried.erase(it);
    s.owner = nullptr;
    s.childIndex = -1;
    s.record.body = nullptr;
}

void PhysicsWorld::Impl::RebuildShape(ColliderSlot& s) {
    Transform* t = s.collider->transform();
    // Shapes are built with a positive scale. A mirrored object differs in its pose, which
    // WorldPose works out with the signed scale.
    Vector3 scale = AbsScale(t->lossyScale());
    const bool standalone = s.object != nullptr;
    // The lone object holds a plain pointer to the old shape, so it goes first. PlaceStandalone
    // makes a new one around the new shape.
    if (standalone) RemoveStandalone(s);
    if (s.owner && s.childIndex >= 0) {
        // The body refers to the old shape: out of the world until it is rebuilt.
        RemoveBodyFromWorld(*s.owner);
        s.owner->body->setCollisionShape(s.owner->empty.get());
        s.owner->compound.reset();
        s.owner->shapeDirty = true;
    }
    // By now neither a lone object nor the owner's body refers to the old shape, so it can be
    // freed.
    s.built.reset();
    if (s.collider->HasShape()) s.built = s.collider->BuildShape(scale);
    // This pointer is how ChildPairAllowed and SlotOfWrapper get from a Bullet shape back to its
    // collider.
    if (s.built && s.built->shape) s.built->shape->setUserPointer(&s);
    // SyncColliders compares against this, so a pure move or turn does not rebuild the shape.
    s.builtScale = scale;
    s.shapeDirty = false;
}

// Creates the object on first use and updates it afterwards. A collider with no shape, or one left
// out of its moving body, gets no object.
void PhysicsWorld::Impl::PlaceStandalone(ColliderSlot& s) {
    if (!s.shape() || s.ignored) return;
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(&s.record);
    }
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    const bool trigger = s.isTrigger();
    if (s.record.kind == ObjectRecord::Kind::Static)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    else
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Contacts are still found, so overlaps can be seen, but the solver does not push anything
    // apart.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers are looked at every step, so that a sleeping body inside one still counts;
    // solid static colliders sleep like Bullet's static bodies do.
    if (trigger || s.record.kind != ObjectRecord::Kind::Static)
        o.forceActivationState(DISABLE_DEACTIVATION);
    else
        o.forceActivationState(ISLAND_SLEEPING);
    btTransform pose = s.WorldPose();
    o.setWorldTransform(pose);
    // Setting both poses alike keeps Bullet from reading the placement as motion.
    o.setInterpolationWorldTransform(pose);
    if (!s.objectInWorld) {
        world->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
        s.objectInWorld = true;
    }
    // Needed by hand: with forced box updates off, Bullet skips sleeping objects, and a static
    // collider that was moved would keep its old box.
    world->updateSingleAabb(&o);
}

void PhysicsWorld::Impl::RemoveStandalone(ColliderSlot& s) {
    if (s.object && s.objectInWorld) {
        world->removeCollisionObject(s.object.get());
        s.objectInWorld = false;
    }
    s.object.reset();
}

void PhysicsWorld::Impl::SyncColliders() {
    for (auto& sp : colliders) {
        if (!sp) continue;
        ColliderSlot& s = *sp;
        Collider* c = s.collider;
        if (!c->HasShape()) continue;
        Transform* t = c->transform();
        const uint32_t count = t->changeCount();
        const bool moved = !s.seen || count != s.seenChange;
        bool rebuilt = false;
        // The scale is compared only after a transform change, as it cannot have changed
        // otherwise. A slot with no built shape is always rebuilt.
        if (s.shapeDirty || !s.built || c->ShapeOutdated() ||
            (moved && AbsScale(t->lossyScale()) != s.builtScale)) {
            RebuildShape(s);
            rebuilt = true;
        }
        if (!moved && !rebuilt && (s.object || s.childIndex >= 0 || s.ignored)) continue;
        s.seen = true;
        s.seenChange = count;
        if (s.owner && s.childIndex >= 0) {
            BodySlot& b = *s.owner;
            if (b.shapeDirty) continue;  // the rebuild works the pose out
            Transform* bt = b.rb->transform();
            // The part's pose in the body's frame. With an unrotated body at (0, 3, 0) and a part
            // at (1, 3, 0) this is (1, 0, 0), and it stays so when both rise together, so ordinary
            // motion stops at the SamePose test below.
            btTransform rel = ToBt(bt->position(), bt->rotation()).inverse() * s.WorldPose();
            if (SamePose(rel, s.relative)) continue;
            s.relative = rel;
            if (b.compound)
                b.compound->updateChildTransform(s.childIndex, ChildFrame(s, b), true);
            else
                b.shapeDirty = true;  // it no longer sits on the centre of mass
            if (b.inWorld) world->updateSingleAabb(b.body.get());
        } else if (s.record.kind != ObjectRecord::Kind::Body) {
            PlaceStandalone(s);
        }
    }
}

// Copies the component's settings to Bullet. Mass goes before gravity because Bullet turns the
// acceleration into a force using the current mass.
void PhysicsWorld::Impl::ApplyBodySettings(BodySlot& b) {
    btRigidBody& body = *b.body;
    Rigidbody& rb = *b.rb;
    if (rb.isKinematic())
        body.setMassProps(0, btVector3(0, 0, 0));
    else
        body.setMassProps(rb.mass(), b.localInertia);
    body.updateInertiaTensor();
    // The flag stops the world from giving its own gravity to a body that has opted out, both when
    // the body is added and when the world's gravity changes.
    if (rb.useGravity())
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? gravity : btVector3(0, 0, 0));
    const int c = rb.constraints();
    // A zero factor blocks impulses along that world axis, which is how frozen axes are held.
    body.setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                                   (c & FreezePositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                    (c & FreezeRotationZ) ? 0 : 1));
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete &&
        body.getCollisionShape()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        // A body measuring 1 by 2 by 0.4 gets smallest = 0.4: beyond 0.2 units of motion in a step
        // Bullet sweeps a sphere of radius 0.08 along the path. The floor of 0.01 keeps the
        // threshold above zero for flat shapes, since zero turns the sweep off.
        float smallest = std::max(0.01f, std::min({d.x(), d.y(), d.z()}));
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.2f);
    } else {
        body.setCcdMotionThreshold(0);
    }
    if (!rb.isKinematic() && !b.sleepHold) body.activate(true);
}

void PhysicsWorld::Impl::AddBodyToWorld(BodySlot& b) {
    if (b.inWorld) return;
    btRigidBody& body = *b.body;
    // Both bits are cleared first, since a spell as kinematic can leave them set and Bullet would
    // go on treating the body as immovable.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.rb->isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Mass and flags have to be right before the add, because Bullet sorts the body into static or
    // dynamic by them.
    ApplyBodySettings(b);
    world->addRigidBody(&body);
    ApplyBodySettings(b);  // adding resets the gravity
    // Done after the add, which may itself change the activation state. A kinematic body is kept
    // awake so its moves are picked up; one that has become dynamic gets the normal state back, or
    // it could never fall asleep.
    if (b.rb->isKinematic())
        body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
        body.forceActivationState(ACTIVE_TAG);
    b.inWorld = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodySlot& b) {
    if (!b.inWorld) return;
    world->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::Impl::UpdateMass(BodySlot& b) {
    btVector3 inertia(0, 0, 0);
    const float mass = b.rb->mass();
    if (b.parts.empty()) {
        // A body without parts still needs some inertia to be able to turn: a mass of 10 gives 1
        // on each axis.
        inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    } else {
        float total = 0;
        for (ColliderSlot* p : b.parts)
            total += ShapeVolume(p->shape());
        btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (ColliderSlot* p : b.parts) {
            // The mass is split by volume: parts of 1 and 3 cubic units share a mass of 8 as 2 and
            // 6. If every volume is zero the split is even.
            float share = total > 0 ? ShapeVolume(p->shape()) / total
                                    : 1.0f / static_cast<float>(b.parts.size());
            float m = mass * share;
            btVector3 li(0, 0, 0);
            p->shape()->calculateLocalInertia(m, li);
            btTransform frame = ChildFrame(*p, b);
            const btMatrix3x3& r = frame.getBasis();
            // Turns the part's own inertia, a diagonal in its local frame, onto the body's axes: R
            // * diag(li) * R transposed.
            btMatrix3x3 local = r.scaled(li) * r.transpose();
            btVector3 d = frame.getOrigin();
            // The parallel axis rule, adding what a part contributes by sitting away from the
            // centre of mass. A mass of 2 at (0, 3, 0) adds 18 about x and about z, and nothing
            // about y.
            btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(),
                              -d.y() * d.x(), d.dot(d) - d.y() * d.y(), -d.y() * d.z(),
                              -d.z() * d.x(), -d.z() * d.y(), d.dot(d) - d.z() * d.z());
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    sum[i][j] += local[i][j] + m * shift[i][j];
        }
        // Bullet keeps the inertia on the body's axes: the cross terms are dropped.
        inertia = btVector3(sum[0][0], sum[1][1], sum[2][2]);
        // Keeps each axis above zero. Bullet takes a zero inertia as no rotation at all about that
        // axis.
        const float floor = mass * 1e-4f;
        inertia.setMax(btVector3(floor, floor, floor));
    }
    b.localInertia = inertia;
    if (b.kinematic())
        b.body->setMassProps(0, btVector3(0, 0, 0));
    else
        b.body->setMassProps(mass, inertia);
    b.body->updateInertiaTensor();
    b.massDirty = false;
}

// Rebuilds the body from its parts in a fixed order: part poses, centre of mass, shape, mass,
// pose, then back into the world. Each step reads what the one before it stored.
void PhysicsWorld::Impl::RebuildBody(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    Transform* t = rb.transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const btTransform frame = ToBt(pos, rot);
    const btTransform toLocal = frame.inverse();
    RemoveBodyFromWorld(b);
    for (ColliderSlot* p : b.parts) {
        if (!p->built || p->shapeDirty) RebuildShape(*p);
        p->relative = toLocal * p->WorldPose();
        // Marks the parts as up to date, so the next SyncColliders does not work out the same
        // poses again.
        p->seen = true;
        p->seenChange = p->collider->transform()->changeCount();
    }
    // Parts without a shape (a mesh collider without its mesh) take no part.
    std::vector<ColliderSlot*> solid;
    for (ColliderSlot* p : b.parts)
        if (p->shape()) solid.push_back(p);

    btVector3 com(0, 0, 0);
    if (rb.customCenterOfMass_) {
        // Goes through world space to apply the transform's scale. Under a scale of 2 a custom
        // centre of (0, 1, 0) becomes an offset of (0, 2, 0).
        com = toLocal * ToBt(t->TransformPoint(rb.centerOfMass_));
    } else if (!solid.empty()) {
        float total = 0;
        for (ColliderSlot* p : solid)
            total += ShapeVolume(p->shape());
        for (ColliderSlot* p : solid) {
            float w = total > 0 ? ShapeVolume(p->shape()) / total
                                : 1.0f / static_cast<float>(solid.size());
            // The mean of the part origins, weighted by volume: 1 unit at x = 0 and 3 units at x =
            // 4 put the centre at x = 3.
            com += p->relative.getOrigin() * w;
        }
    }
    // Joint frames are laid out relative to the centre of mass. Raising the version tells
    // SyncJoints to rebuild every joint on this body, and an unchanged centre spares them.
    if (!(com - b.comOffset).fuzzyZero()) ++b.frameVersion;
    b.comOffset = com;
    b.comLocal = t->InverseTransformPoint(FromBt(frame * com));

    b.compound.reset();
    // A lone part can serve as the body's shape as it stands when it sits exactly on the centre of
    // mass without rotation. Any offset, for example from a custom centre, needs a compound to
    // hold it.
    const bool direct = solid.size() == 1 && b.parts.size() == 1 &&
                        SamePose(ChildFrame(*solid[0], b), btTransform::getIdentity());
    if (solid.empty()) {
        b.body->setCollisionShape(b.empty.get());
    } else if (direct) {
        b.body->setCollisionShape(solid[0]->shape());
    } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (ColliderSlot* p : b.parts) {
            // A part without a shape keeps its place with an empty one, so indices hold.
            btCollisionShape* shape = p->shape() ? p->shape() : b.empty.get();
            b.compound->addChildShape(ChildFrame(*p, b), shape);
        }
        b.body->setCollisionShape(b.compound.get());
    }
    UpdateMass(b);
    btTransform pose = b.BodyPoseFrom(pos, rot);
    // Both poses are set, so the rebuild does not look like a movement.
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.shapeDirty = false;
    b.seenChange = t->changeCount();
    AddBodyToWorld(b);
    if (!rb.isKinematic() && !b.sleepHold) b.body->activate(true);
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        // Catches new bodies as well as those that DetachFromOwner or RebuildShape took out. The
        // rebuild covers mass, settings and pose, so nothing is left to do for them.
        if (!b.inWorld || b.shapeDirty) {
            RebuildBody(b);
            continue;
        }
        if (b.massDirty) {
            UpdateMass(b);
            ApplyBodySettings(b);
        }
        Transform* t = b.rb->transform();
        const uint32_t count = t->changeCount();
        if (count == b.seenChange) continue;
        b.seenChange = count;
        btTransform pose = b.BodyPoseFrom(t->position(), t->rotation());
        // The change count also rises when a transform is written with the value it already had.
        // Stopping here lets a sleeping body sleep on.
        if (SamePose(pose, b.body->getWorldTransform())) continue;
        btRigidBody& body = *b.body;
        if (b.kinematic()) {
            // A kinematic body moved by its transform carries what rests on it along; a jump
            // larger than a step could make is a teleport.
            const btTransform& before = body.getInterpolationWorldTransform();
            float distance = (pose.getOrigin() - before.getOrigin()).length();
            float angle = pose.getRotation().angleShortestPath(before.getRotation());
            body.setWorldTransform(pose);
            // Bullet derives a kinematic body's velocity from the gap between these two poses.
            // Closing the gap after a jump of more than 2 units or 0.8 radians leaves no velocity
            // to fling whatever the body touches.
            if (distance > 2.0f || angle > 0.8f) body.setInterpolationWorldTransform(pose);
        } else {
            // A dynamic body is put in its new place and keeps its velocity. It is woken because
            // whatever held it up may no longer be there.
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            if (!b.sleepHold) body.activate(true);
        }
        world->updateSingleAabb(&body);
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::FixedStep() {
    Impl& w = *impl_;
    const float dt = Time::fixedDeltaTime();
    if (dt <= 0) return;
    w.aabbsStale = false;  // the step refreshes them
    w.Sync();
    w.ApplyDrag(dt);
    w.StepWheels(dt);
    // Recorded after drag and wheels, so it holds the velocity each body enters the solver with,
    // before contacts change it.
    for (auto& b : w.bodies)
        b->preStepVelocity = b->body->getLinearVelocity();
    // The substep length equals dt, so each call advances the world by one step.
    w.world->stepSimulation(dt, 1, dt);
    // Bullet refreshes the boxes early in the step and moves the bodies afterwards, so the next
    // Sync has to bring them up to date.
    w.aabbsStale = true;
    w.WriteBack();
    w.CheckJoints();
}

void PhysicsWorld::Impl::ApplyDrag(float dt) {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        if (!b.inWorld || b.kinematic() || !b.body->isActive()) continue;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        // A drag of 2 at a step of 0.02 keeps 0.96 of the velocity. The clamp at zero stops a
        // large drag, say 60 at that step, from turning the motion around.
        const float lin = std::max(0.0f, 1.0f - rb.drag() * dt);
        const float ang = std::max(0.0f, 1.0f - rb.angularDrag() * dt);
        if (lin != 1.0f) body.setLinearVelocity(body.getLinearVelocity() * lin);
        btVector3 w = body.getAngularVelocity();
        if (ang != 1.0f) w *= ang;
        const float maxW = rb.maxAngularVelocity();
        // Scales the vector as a whole, so the spin slows to the limit but keeps its axis: 14
        // against a limit of 7 is halved.
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        body.setAngularVelocity(w);
    }
}

void PhysicsWorld::Impl::StepWheels(float dt) {
    if (wheels.empty()) return;
    // Each wheel shares its body's grip with the body's other wheels on the ground.
    std::vector<std::pair<BodySlot*, WheelCollider*>> active;
    active.reserve(wheels.size());
    for (ColliderSlot* s : wheels)
        if (s->owner && s->owner->inWorld)
            active.emplace_back(s->owner, static_cast<WheelCollider*>(s->collider));
    // Brings each body's wheels together, as the loop below counts on. Sorting by registration
    // order rather than by address gives the same sequence on every run, and the stable sort keeps
    // the wheels of one body in their own order.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto& x, const auto& y) { return x.first->order < y.first->order; });
    for (size_t i = 0; i < active.size();) {
        size_t end = i;
        int grounded = 0;
        while (end < active.size() && active[end].first == active[i].first) {
            if (active[end].second->isGrounded()) ++grounded;
            ++end;
        }
        const int total = static_cast<int>(end - i);
        // The grounded count is raised to at least 1, so a body with all its wheels in the air
        // does not pass a zero share.
        for (size_t k = i; k < end; ++k)
            active[k].second->Simulate(dt, std::max(1, grounded), total);
        i = end;
    }
    // A separate pass, so that every wheel has been simulated before any pending result is
    // applied.
    for (auto& [body, wheel] : active)
        wheel->ApplyPending();
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        b.sleepHold = false;
        // Kinematic bodies are led by their transforms, and sleeping ones have not moved, so
        // neither is written.
        if (!b.inWorld || b.kinematic() || !b.body->isActive()) continue;
        btTransform pose = b.TransformPose();
        b.rb->transform()->SetPositionAndRotation(FromBt(pose.getOrigin()),
                                                  FromBt(pose.getRotation()));
    }
    // What moved with the bodies is where the world put it.
    for (auto& bp : bodies) {
        BodySlot& b = *bp;
        // Without this the next sync would take the write-back for a move from outside and might
        // wake the body. Carried colliders are not marked, so SyncColliders moves their objects
        // along.
        b.seenChange = b.rb->transform()->changeCount();
        for (ColliderSlot* p : b.parts)
            p->seenChange = p->collider->transform()->changeCount();
    }
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::Impl::RemoveJoint(JointSlot& j) {
    // The world keeps a plain pointer to the constraint, so it must be removed there before it is
    // freed.
    if (j.constraint && j.inWorld) world->removeConstraint(j.constraint.get());
    j.inWorld = false;
    j.constraint.reset();
}

void PhysicsWorld::Impl::SyncJoints() {
    for (auto& jp : joints) {
        JointSlot& s = *jp;
        // A broken joint keeps its slot until the component is destroyed, and must not be built
        // again in the meantime.
        if (s.broken) continue;
        Joint* joint = s.joint;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        BodySlot* a = own ? own->slot() : nullptr;
        Rigidbody* other = joint->connectedBody();
        BodySlot* b = other ? other->slot() : nullptr;
        // A connected body that is switched off holds nothing until it comes back.
        const bool waiting = !a || !a->inWorld || (other && (!b || !b->inWorld)) || a == b;
        if (waiting) {
            RemoveJoint(s);
            s.a = s.b = nullptr;
            continue;
        }
        // The constraint is kept while it joins the same two bodies and neither centre of mass has
        // moved since it was built.
        if (!s.dirty && s.inWorld && s.a == a && s.b == b && s.versionA == a->frameVersion &&
            (!b || s.versionB == b->frameVersion))
            continue;
        RemoveJoint(s);
        Joint::Frames frames;
        frames.a = a->body.get();
        // Without a connected body the joint is tied to Bullet's shared fixed body, which stands
        // for the world.
        frames.b = b ? b->body.get() : &btTypedConstraint::getFixedBody();
        Transform* t = joint->transform();
        frames.anchor = ToBt(t->TransformPoint(joint->anchor()));
        frames.connectedAnchor = frames.anchor;
        // The connected anchor is local to the connected body, or already in world space when
        // there is none. With automatic setup both anchors are the same point, so the joint starts
        // without strain.
        if (!joint->autoConfigureConnectedAnchor())
            frames.connectedAnchor =
                other ? ToBt(other->transform()->TransformPoint(joint->connectedAnchor()))
                      : ToBt(joint->connectedAnchor());
        Vector3 axis = t->TransformDirection(joint->axis()).normalized();
        // A zero axis cannot be normalised into a direction, so the object's right axis stands in
        // for it.
        if (axis == Vector3::zero()) axis = t->right();
        frames.axis = ToBt(axis);
        Vector3 swing = Vector3::up();
        if (auto* cj = dynamic_cast<CharacterJoint*>(joint)) swing = cj->swingAxis();
        frames.swingAxis = ToBt(t->TransformDirection(swing).normalized());
        s.constraint = joint->BuildConstraint(frames);
        // The joint stays dirty and out of the world, so a later full sync tries again.
        if (!s.constraint) continue;
        const float dt = Time::fixedDeltaTime();
        const float breakForce = joint->breakForce();
        // Bullet compares impulses, so the force is multiplied by the step: 500 at a step of 0.02
        // breaks at an impulse of 10. An infinite break force means the joint does not break. The
        // step length is read when the joint is built.
        s.constraint->setBreakingImpulseThreshold(std::isfinite(breakForce) ? breakForce * dt
                                                                            : SIMD_INFINITY);
        // The second argument switches off collisions between the two linked bodies.
        world->addConstraint(s.constraint.get(), !joint->enableCollision());
        s.inWorld = true;
        s.a = a;
        s.b = b;
        // Stored for the comparison above, which rebuilds the joint when either body's centre of
        // mass moves.
        s.versionA = a->frameVersion;
        s.versionB = b ? b->frameVersion : 0;
        s.dirty = false;
        if (!a->kinematic()) a->body->activate(true);
        if (b && !b->kinematic()) b->body->activate(true);
    }
}

void PhysicsWorld::Impl::CheckJoints() {
    // The broken joints are gathered first, because a message handler may add or destroy joints
    // and so change the list being walked. The references turn null if the joint is gone by the
    // time its turn comes.
    std::vector<Ref<Joint>> broken;
    for (auto& jp : joints)
        if (jp->inWorld && !jp->constraint->isEnabled()) {
            RemoveJoint(*jp);
            jp->broken = true;
            broken.emplace_back(jp->joint);
        }
    for (auto& r : broken) {
        Joint* j = r.get();
        if (!j) continue;
        j->gameObject()->SendMessage("OnJointBreak", j->breakForce(),
                                     SendMessageOptions::DontRequireReceiver);
        // Asked again after the message, since the handler may have destroyed the joint itself.
        if (Joint* still = r.get()) Object::Destroy(still);
    }
}

}  // namespace engine
