// Rays, swept spheres and overlap tests, and the Physics settings.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet wants finite rays; nothing in a level lies this far away.
constexpr float kLongestRay = 100000.0f;

// The full per-collider test, applied to one slot at a time. Rays, sweeps and overlaps all end up
// here, so a rule added in this place holds for the three of them. A null slot is refused, which
// lets callers pass on a failed lookup unchecked.
bool Accepts(const PhysicsWorld::Filter& f, const ColliderSlot* s) {
    if (!s || s->ignored) return false;
    const Collider* c = s->collider;
    const int layer = c->gameObject()->layer();
    // Bit n of the mask stands for layer n: with a mask of 8, layer 3 gives 8 >> 3 = 1 and passes,
    // while layer 2 gives 2, whose lowest bit is 0, and fails. The cast makes the shift fill with
    // zeros for a negative mask such as -1, which lets every layer through.
    if (((static_cast<unsigned>(f.layerMask) >> layer) & 1u) == 0) return false;
    if (!f.hitTriggers && c->isTrigger()) return false;
    // Compares the owner, so both the solid parts of the ignored body and the triggers or concave
    // meshes it carries drop out.
    if (f.ignoreBody && s->owner == f.ignoreBody) return false;
    if (f.ignoreCollider && f.ignoreCollider == c) return false;
    return true;
}

// Coarse test on a whole Bullet object, before any shape is looked at. It may let through too much
// but must not refuse an object that holds an acceptable collider, since nothing looks at a
// refused object again.
bool MayAccept(const PhysicsWorld::Filter& f, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* r = static_cast<const ObjectRecord*>(o->getUserPointer());
    if (!r) return false;
    // The parts of one body can differ in layer, so a body is turned down here only when it is the
    // ignored one. Its parts go through Accepts one by one later. With no body to ignore, the
    // comparison is against null and passes.
    if (r->kind == ObjectRecord::Kind::Body) return r->body != f.ignoreBody;
    return Accepts(f, r->collider);
}

// One hit on one collider. The fraction runs from 0 at the start of the ray to 1 at its end, the
// normal is in world axes and need not have unit length, and -1 in the last two fields means that
// no mesh triangle was reported.
struct RayHitRecord {
    float fraction = 1.0f;
    ColliderSlot* slot = nullptr;
    btVector3 normal;
    int shapePart = -1;
    int triangle = -1;
};

// ---- rays against the primitives, worked out exactly in the shape's own frame. Bullet's
// iterative ray test loses its way on the large boxes levels are built of. A ray that starts
// inside a shape does not hit it, as in the original engine.

bool RayBox(const btVector3& half, const btVector3& a, const btVector3& d, float& t, btVector3& n) {
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it either misses outright or
        // runs between them, and then the axis puts no limit on it. Going on would divide by a
        // value at or near zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - a[i]) / d[i];
        float t2 = (half[i] - a[i]) / d[i];
        float s = -1.0f;
        // Moving towards negative, the ray meets the +half face first, so the two crossings trade
        // places and the normal turns to the positive side.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means that the box lies behind the start or that the start is inside it;
    // neither counts as a hit. The axis stays -1 when the ray has no length along any axis.
    if (axis < 0 || enter < 0 || enter > 1) return false;
    t = enter;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

// Solves |a + d*t| = r for the smaller root, where the ray goes in. For r = 1, a = (-3,0,0) and d
// = (4,0,0): dd = 16, b = -12, c = 8, disc = 16, so hit = (12 - 4) / 16 = 0.5, the point (-1,0,0).
bool RaySphere(float r, const btVector3& a, const btVector3& d, float& t, btVector3& n) {
    const float dd = d.dot(d);
    if (dd <= 0) return false;
    const float b = a.dot(d);
    const float c = a.dot(a) - r * r;
    // A start exactly on the surface has c = 0 and goes on: heading inwards it hits at 0, heading
    // outwards the root is negative and is refused below.
    if (c < 0) return false;  // inside
    const float disc = b * b - dd * c;
    if (disc < 0) return false;
    const float hit = (-b - std::sqrt(disc)) / dd;
    if (hit < 0 || hit > 1) return false;
    t = hit;
    n = (a + d * hit).normalized();
    return true;
}

// A capsule along `axis` with the straight part from -h to +h.
bool RayCapsule(float r, float h, int axis, const btVector3& a, const btVector3& d, float& t,
                btVector3& n) {
    auto along = [axis](const btVector3& v) { return v[axis]; };
    auto across = [axis](const btVector3& v) {
        btVector3 w = v;
        w[axis] = 0;
        return w;
    };
    // Inside the core segment's reach: no hit.
    const float inside = std::clamp(along(a), -h, h);
    btVector3 core(0, 0, 0);
    core[axis] = inside;
    if ((a - core).length2() < r * r) return false;
    bool found = false;
    // Any valid fraction is at most 1, so 2 loses to the first hit found.
    float best = 2.0f;
    btVector3 bestN;
    // The side.
    const btVector3 aa = across(a), da = across(d);
    // The side is a circle test with the axis component removed. For r = 0.5, h = 1, axis 1, a =
    // (-2,0,0) and d = (4,0,0): A = 16, B = -8, C = 3.75, disc = 4, hit = (8 - 2) / 16 = 0.375,
    // which is x = -0.5. A ray along the axis has A near 0 and can only meet the caps.
    const float A = da.dot(da), B = aa.dot(da), C = aa.dot(aa) - r * r;
    if (A > 1e-12f) {
        const float disc = B * B - A * C;
        if (disc >= 0) {
            const float hit = (-B - std::sqrt(disc)) / A;
            if (hit >= 0 && hit <= 1) {
                const float y = along(a + d * hit);
                // The circle test stands for an endless cylinder, so a hit past the straight part
                // is dropped and left to the caps.
                if (y >= -h && y <= h) {
                    best = hit;
                    bestN = across(a + d * hit).normalized();
                    found = true;
                }
            }
        }
    }
    // The two caps.
    for (float end : {-h, h}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        float hit;
        btVector3 cn;
        if (RaySphere(r, a - c, d, hit, cn) && hit < best) {
            best = hit;
            bestN = cn;
            found = true;
        }
    }
    if (!found) return false;
    t = best;
    n = bestN;
    return true;
}

// Bullet's own test for the other shapes (meshes, hulls).
struct SingleShapeRay : btCollisionWorld::RayResultCallback {
    SingleShapeRay() { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        if (r.m_hitFraction < best.fraction) {
            best.fraction = r.m_hitFraction;
            best.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() *
                                                   r.m_hitNormalLocal;
            if (r.m_localShapeInfo) {
                best.shapePart = r.m_localShapeInfo->m_shapePart;
                best.triangle = r.m_localShapeInfo->m_triangleIndex;
            }
            found = true;
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
    RayHitRecord best;
    bool found = false;
};

// Casts a world ray at one shape; on a hit fills fraction, world normal and triangle.
bool RayShape(const btCollisionObject* object, const btCollisionShape* shape,
              const btTransform& pose, const btVector3& from, const btVector3& to,
              RayHitRecord& hit) {
    // The ray goes into the shape's frame, where box, sphere and capsule are centred on the
    // origin. The direction keeps its full length and the pose only turns and moves, so t is the
    // same fraction of the ray in both frames and needs no conversion back.
    const btTransform inv = pose.inverse();
    const btVector3 a = inv * from;
    const btVector3 d = inv.getBasis() * (to - from);
    float t;
    btVector3 n;
    bool ok;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            ok = RayBox(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), a, d, t,
                        n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            ok = RaySphere(static_cast<const btSphereShape*>(shape)->getRadius(), a, d, t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            ok = RayCapsule(c->getRadius(), c->getHalfHeight(), c->getUpAxis(), a, d, t, n);
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            return false;
        default: {
            SingleShapeRay cb;
            // The pose is passed apart from the object because a compound's child has a pose of
            // its own, different from the object's world transform.
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to),
                                            const_cast<btCollisionObject*>(object), shape, pose,
                                            cb);
            if (!cb.found) return false;
            hit.fraction = cb.best.fraction;
            hit.normal = cb.best.normal;
            hit.shapePart = cb.best.shapePart;
            hit.triangle = cb.best.triangle;
            return true;
        }
    }
    if (!ok) return false;
    hit.fraction = t;
    hit.normal = pose.getBasis() * n;
    // The caller may reuse the record, so the mesh indices are cleared for shapes without
    // triangles.
    hit.shapePart = hit.triangle = -1;
    return true;
}

// Walks the broadphase along the ray and tests every collider it passes.
struct RayWalk : btBroadphaseRayCallback {
    // Fills in what Bullet's tree walk reads from the base class: the inverse direction, its signs
    // and the length of the ray. The ray must have a length, or there is no direction to
    // normalise; the callers see to that by refusing a zero direction or distance. The filter is
    // held by reference and must outlive the walk.
    RayWalk(const btVector3& f, const btVector3& t, const PhysicsWorld::Filter& flt)
        : from(f), to(t), filter(flt) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse in place of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    // Records every accepted hit and never shortens the ray, since RaycastEvery needs them all and
    // RaycastClosest settles ties itself.
    bool process(const btBroadphaseProxy* proxy) override {
        if (!MayAccept(filter, proxy)) return true;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* record = static_cast<const ObjectRecord*>(object->getUserPointer());
        const btTransform& pose = object->getWorldTransform();
        const btCollisionShape* shape = object->getCollisionShape();
        if (record->kind == ObjectRecord::Kind::Body) {
            const BodySlot* body = record->body;
            // Child i of the compound belongs to parts[i], so anything that reorders one list must
            // reorder the other. The loop stops at the shorter of the two, which keeps the index
            // valid in both.
            if (shape->isCompound()) {
                auto* compound = static_cast<const btCompoundShape*>(shape);
                for (int i = 0;
                     i < compound->getNumChildShapes() && i < static_cast<int>(body->parts.size());
                     ++i)
                    Test(object, compound->getChildShape(i), pose * compound->getChildTransform(i),
                         body->parts[static_cast<size_t>(i)]);
            } else if (!body->parts.empty()) {
                // A body whose shape is no compound has that shape from a single collider, the
                // first part.
                Test(object, shape, pose, body->parts.front());
            }
        } else {
            Test(object, shape, pose, record->collider);
        }
        return true;
    }
    void Test(const btCollisionObject* object, const btCollisionShape* shape,
              const btTransform& pose, ColliderSlot* slot) {
        // The filter comes before the geometry, so a refused collider costs no ray test.
        if (!Accepts(filter, slot)) return;
        RayHitRecord h;
        if (!RayShape(object, shape, pose, from, to, h)) return;
        h.slot = slot;
        hits.push_back(h);
    }
    btVector3 from, to;
    const PhysicsWorld::Filter& filter;
    std::vector<RayHitRecord> hits;
};

// Turns a record into the public result. `dir` must be the unit direction and `length` the clamped
// length that the ray was cast with: fraction 0.25 of a length of 40 is a distance of 10.
RaycastHit MakeHit(const RayHitRecord& h, const Vector3& from, const Vector3& dir, float length) {
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = from + dir * hit.distance;
    // A normal too short to normalise is replaced by straight up, so callers get a unit vector.
    hit.normal = FromBt(h.normal.fuzzyZero() ? btVector3(0, 1, 0) : h.normal.normalized());
    hit.colliderRef = h.slot->collider;
    // Triangle details are asked for only when a triangle was reported and the collider has a
    // Bullet object of its own, not one shared with the other parts of a body.
    if (h.triangle >= 0 && h.slot->record.kind != ObjectRecord::Kind::Body)
        h.slot->collider->FillMeshHit(hit, h.triangle);
    return hit;
}

// Keeps the nearest accepted contact of a swept shape. needsCollision replaces Bullet's group and
// mask test by MayAccept, and Accepts then judges the very part that was hit.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    explicit ClosestSweep(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // For a body the reported index tells which part was hit, so it goes to SlotAt together
        // with the object.
        ColliderSlot* s = PhysicsWorld::Impl::SlotAt(r.m_hitCollisionObject, index);
        // A refused collider must leave the closest fraction as it was; otherwise it would hide an
        // accepted one behind it.
        if (!Accepts(filter, s)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        slot = s;
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
    const PhysicsWorld::Filter& filter;
    ColliderSlot* slot = nullptr;
    btVector3 point, normal;
    int triangle = -1;
};

// Gathers the colliders that touch the probe, each once, however many contact points Bullet
// reports for it.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld::Filter& f, const btCollisionObject* self)
        : filter(f), probe(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are merely near, with a positive distance. Only touching
        // or overlapping ones count.
        if (cp.getDistance() > 0) return 0;
        // The probe can come as either of the two objects, so the other side is picked by
        // comparing with it.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        ColliderSlot* s = PhysicsWorld::Impl::SlotOfWrapper(other);
        if (Accepts(filter, s) && std::find(found.begin(), found.end(), s) == found.end())
            found.push_back(s);
        return 0;
    }
    const PhysicsWorld::Filter& filter;
    const btCollisionObject* probe;
    std::vector<ColliderSlot*> found;
};

// An explicit Collide wins over the world's setting, UseGlobal follows it, and any other value
// leaves triggers out.
PhysicsWorld::Filter MakeFilter(PhysicsWorld& w, int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld::Filter f;
    f.layerMask = layerMask;
    f.hitTriggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers());
    return f;
}

}  // namespace

// ---------------------------------------------------------------- world queries

bool PhysicsWorld::RaycastClosest(const Vector3& from, const Vector3& direction, float maxDistance,
                                  const Filter& filter, RaycastHit& hit) {
    const Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused too. On every false return `hit`
    // stays as the caller passed it.
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    // The walk reads the poses held by the Bullet objects, not the transforms, so Sync has to come
    // first.
    Sync();
    // An infinite distance becomes 100000 here. The same clamped length must go to MakeHit,
    // because the fractions refer to it.
    const float length = std::min(maxDistance, kLongestRay);
    RayWalk walk(ToBt(from), ToBt(from + dir * length), filter);
    impl_->world->getBroadphase()->rayTest(walk.from, walk.to, walk);
    // On equal fractions the collider registered first wins, so the answer does not depend on the
    // order in which the broadphase visits objects.
    const RayHitRecord* best = nullptr;
    for (const RayHitRecord& h : walk.hits)
        if (!best || h.fraction < best->fraction ||
            (h.fraction == best->fraction && h.slot->order < best->slot->order))
            best = &h;
    if (!best) return false;
    hit = MakeHit(*best, from, dir, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastEvery(const Vector3& from, const Vector3& direction,
                                                   float maxDistance, const Filter& filter) {
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return out;
    Sync();
    const float length = std::min(maxDistance, kLongestRay);
    RayWalk walk(ToBt(from), ToBt(from + dir * length), filter);
    impl_->world->getBroadphase()->rayTest(walk.from, walk.to, walk);
    // One hit per collider, its nearest.
    std::vector<RayHitRecord> nearest;
    for (const RayHitRecord& h : walk.hits) {
        auto it = std::find_if(nearest.begin(), nearest.end(),
                               [&](const RayHitRecord& n) { return n.slot == h.slot; });
        if (it == nearest.end())
            nearest.push_back(h);
        else if (h.fraction < it->fraction)
            *it = h;
    }
    // Nearest first, with registration order deciding between equal fractions, as in
    // RaycastClosest.
    std::stable_sort(nearest.begin(), nearest.end(),
                     [](const RayHitRecord& x, const RayHitRecord& y) {
                         return x.fraction != y.fraction ? x.fraction < y.fraction
                                                         : x.slot->order < y.slot->order;
                     });
    for (const RayHitRecord& h : nearest)
        out.push_back(MakeHit(h, from, dir, length));
    return out;
}

bool PhysicsWorld::SweepClosest(const btConvexShape& shape, const Vector3& from,
                                const Quaternion& rotation, const Vector3& direction,
                                float maxDistance, const Filter& filter, RaycastHit& hit) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    Sync();
    const float length = std::min(maxDistance, kLongestRay);
    // Both ends have the same rotation: the shape slides along the line without turning.
    btTransform a = ToBt(from, rotation), b = ToBt(from + dir * length, rotation);
    ClosestSweep cb(filter);
    impl_->world->convexSweepTest(&shape, a, b, cb, 0.0f);
    if (!cb.slot) return false;
    // Clears what an earlier query may have left in the caller's hit, since not every field is set
    // below.
    hit = RaycastHit{};
    // The distance is how far the shape's centre travels, while the point is the contact itself. A
    // sphere of radius 0.5 sent at a wall 10 away stops at about 9.5 with its point at 10, which
    // is why MakeHit, which puts the point on the ray, does not serve here.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = FromBt(cb.point);
    hit.normal = FromBt(cb.normal.fuzzyZero() ? btVector3(0, 1, 0) : cb.normal.normalized());
    hit.colliderRef = cb.slot->collider;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const Vector3& position,
                                             const Quaternion& rotation, const Filter& filter) {
    Sync();
    // The probe lives only for this call and is not added to the world. It borrows the caller's
    // shape.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(position, rotation));
    OverlapCollector cb(filter, &probe);
    impl_->world->contactTest(&probe, cb);
    // Contacts arrive in whatever order Bullet finds them; sorting by registration makes the
    // result repeatable.
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderSlot* x, const ColliderSlot* y) { return x->order < y->order; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (ColliderSlot* s : cb.found)
        out.push_back(s->collider);
    return out;
}

// ---------------------------------------------------------------- Physics

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::set_gravity(const Vector3& g) {
    PhysicsWorld::Get().SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}
void Physics::set_queriesHitTriggers(bool on) {
    PhysicsWorld::Get().SetQueriesHitTriggers(on);
}

// The world stores which layers do collide, so the flag is turned round here and again in
// GetIgnoreLayerCollision.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    return w.RaycastClosest(origin, direction, maxDistance, MakeFilter(w, layerMask, q), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    return w.RaycastEvery(origin, direction, maxDistance, MakeFilter(w, layerMask, q));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

// The segment's length serves as the greatest distance, so nothing past `end` is hit. Equal points
// return false before the division by the length.
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    const float length = d.magnitude();
    if (length <= 0) return false;
    return Raycast(start, d / length, hit, length, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    // A radius of zero, below zero or NaN gives no sphere to sweep, so the call becomes a plain
    // ray.
    if (!(radius > 0)) return Raycast(origin, direction, hit, maxDistance, layerMask, q);
    PhysicsWorld& w = PhysicsWorld::Get();
    btSphereShape sphere(radius);
    return w.SweepClosest(sphere, origin, Quaternion::identity(), direction, maxDistance,
                          MakeFilter(w, layerMask, q), hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // A negative radius is raised to zero, which tests a point.
    btSphereShape sphere(std::max(radius, 0.0f));
    return w.Overlap(sphere, position, Quaternion::identity(), MakeFilter(w, layerMask, q));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    // Signs are dropped from the half extents, so (-1, 2, 3) tests the same box as (1, 2, 3).
    btBoxShape box(ToBt(AbsScale(halfExtents)));
    return w.Overlap(box, center, orientation, MakeFilter(w, layerMask, q));
}

// ---------------------------------------------------------------- RaycastHit

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

// Prefers the transform of the body over that of the collider: a hit on a collider placed on a
// child object gives the transform of the Rigidbody it is attached to. Null when there is no
// collider.
Transform* RaycastHit::transform() const {
    Collider* c = collider();
    if (!c) return nullptr;
    if (Rigidbody* rb = c->attachedRigidbody()) return rb->transform();
    return c->transform();
}

}  // namespace engine
