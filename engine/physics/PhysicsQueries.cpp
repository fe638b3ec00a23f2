// Rays, swept spheres and overlap tests, and the Physics settings.
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet wants finite rays; nothing in a level lies this far away.
constexpr float kLongestRay = 100000.0f;

bool Accepts(const PhysicsWorld::Filter& f, const ColliderSlot* s) {
    if (!s || s->ignored) return false;
    const Collider* c = s->collider;
    const int layer = c->gameObject()->layer();
    if (((static_cast<unsigned>(f.layerMask) >> layer) & 1u) == 0) return false;
    if (!f.hitTriggers && c->isTrigger()) return false;
    if (f.ignoreBody && s->owner == f.ignoreBody) return false;
    if (f.ignoreCollider && f.ignoreCollider == c) return false;
    return true;
}

bool MayAccept(const PhysicsWorld::Filter& f, const btBroadphaseProxy* proxy) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* r = static_cast<const ObjectRecord*>(o->getUserPointer());
    if (!r) return false;
    if (r->kind == ObjectRecord::Kind::Body) return r->body != f.ignoreBody;
    return Accepts(f, r->collider);
}

struct RayHitRecord {
    float fraction = 1.0f;
    ColliderSlot* slot = nullptr;
    btVector3 normal;
    int shapePart = -1;
    int triangle = -1;
};

RayHitRecord ReadRayResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    RayHitRecord h;
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    h.slot = PhysicsWorld::Impl::SlotAt(r.m_collisionObject, index);
    h.fraction = r.m_hitFraction;
    h.normal = normalInWorldSpace
                   ? r.m_hitNormalLocal
                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (r.m_localShapeInfo) {
        h.shapePart = r.m_localShapeInfo->m_shapePart;
        h.triangle = r.m_localShapeInfo->m_triangleIndex;
    }
    return h;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
    explicit ClosestRay(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        RayHitRecord h = ReadRayResult(r, normalInWorldSpace);
        if (!Accepts(filter, h.slot)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = h;
        return r.m_hitFraction;
    }
    const PhysicsWorld::Filter& filter;
    RayHitRecord best;
};

struct EveryRay : btCollisionWorld::RayResultCallback {
    explicit EveryRay(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        RayHitRecord h = ReadRayResult(r, normalInWorldSpace);
        if (!Accepts(filter, h.slot)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        hits.push_back(h);
        return m_closestHitFraction;  // keep going to the end of the ray
    }
    const PhysicsWorld::Filter& filter;
    std::vector<RayHitRecord> hits;
};

RaycastHit MakeHit(const RayHitRecord& h, const Vector3& from, const Vector3& dir, float length) {
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = from + dir * hit.distance;
    hit.normal = FromBt(h.normal.fuzzyZero() ? btVector3(0, 1, 0) : h.normal.normalized());
    hit.colliderRef = h.slot->collider;
    if (h.triangle >= 0 && h.slot->record.kind != ObjectRecord::Kind::Body)
        h.slot->collider->FillMeshHit(hit, h.triangle);
    return hit;
}

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    explicit ClosestSweep(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* s = PhysicsWorld::Impl::SlotAt(r.m_hitCollisionObject, index);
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

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsWorld::Filter& f, const btCollisionObject* self)
        : filter(f), probe(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayAccept(filter, proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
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
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    Sync();
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 a = ToBt(from), b = ToBt(from + dir * length);
    ClosestRay cb(filter);
    impl_->world->rayTest(a, b, cb);
    if (!cb.best.slot) return false;
    hit = MakeHit(cb.best, from, dir, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastEvery(const Vector3& from, const Vector3& direction,
                                                   float maxDistance, const Filter& filter) {
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return out;
    Sync();
    const float length = std::min(maxDistance, kLongestRay);
    EveryRay cb(filter);
    impl_->world->rayTest(ToBt(from), ToBt(from + dir * length), cb);
    // One hit per collider, its nearest.
    std::vector<RayHitRecord> nearest;
    for (const RayHitRecord& h : cb.hits) {
        auto it = std::find_if(nearest.begin(), nearest.end(),
                               [&](const RayHitRecord& n) { return n.slot == h.slot; });
        if (it == nearest.end())
            nearest.push_back(h);
        else if (h.fraction < it->fraction)
            *it = h;
    }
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
    btTransform a = ToBt(from, rotation), b = ToBt(from + dir * length, rotation);
    ClosestSweep cb(filter);
    impl_->world->convexSweepTest(&shape, a, b, cb, 0.0f);
    if (!cb.slot) return false;
    hit = RaycastHit{};
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = FromBt(cb.point);
    hit.normal = FromBt(cb.normal.fuzzyZero() ? btVector3(0, 1, 0) : cb.normal.normalized());
    hit.colliderRef = cb.slot->collider;
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const Vector3& position,
                                             const Quaternion& rotation, const Filter& filter) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(position, rotation));
    OverlapCollector cb(filter, &probe);
    impl_->world->contactTest(&probe, cb);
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
    if (!(radius > 0)) return Raycast(origin, direction, hit, maxDistance, layerMask, q);
    PhysicsWorld& w = PhysicsWorld::Get();
    btSphereShape sphere(radius);
    return w.SweepClosest(sphere, origin, Quaternion::identity(), direction, maxDistance,
                          MakeFilter(w, layerMask, q), hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    btSphereShape sphere(std::max(radius, 0.0f));
    return w.Overlap(sphere, position, Quaternion::identity(), MakeFilter(w, layerMask, q));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    btBoxShape box(ToBt(AbsScale(halfExtents)));
    return w.Overlap(box, center, orientation, MakeFilter(w, layerMask, q));
}

// ---------------------------------------------------------------- RaycastHit

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider();
    if (!c) return nullptr;
    if (Rigidbody* rb = c->attachedRigidbody()) return rb->transform();
    return c->transform();
}

}  // namespace engine
