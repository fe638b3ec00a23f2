// Trigger and collision enter, stay and exit: the touching pairs after each step against
// those after the step before.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SafeCall.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Contacts within this distance count as touching, as the original engine's contact offset.
constexpr float kContactOffset = 0.01f;

enum class EventType { Enter, Stay, Exit };

// One pair's event, held until delivery. It uses Refs rather than slots because callbacks for
// earlier events may destroy a collider. lo is the collider with the smaller id.
struct PendingEvent {
    EventType type;
    bool trigger;
    Ref<Collider> lo;
    Ref<Collider> hi;
    std::vector<PairContact> contacts;
    Vector3 velocityLo;
    Vector3 velocityHi;
};

// The objects that hear about a collider: its own and its body's when that is another.
int ReceiversOf(Collider* c, GameObject* out[2]) {
    // At most two objects fit, and inactive ones are left out. A collider on a child of its body's
    // object yields both objects; one on the body's own object yields just that one.
    int n = 0;
    GameObject* go = c->gameObject();
    if (go->activeInHierarchy()) out[n++] = go;
    if (Rigidbody* rb = c->attachedRigidbody()) {
        GameObject* bodyObject = rb->gameObject();
        if (bodyObject != go && bodyObject->activeInHierarchy()) out[n++] = bodyObject;
    }
    return n;
}

// Behaviours hear contacts whether or not they are enabled, as in the original engine, so
// that a contact can switch one on.
std::vector<Ref<MonoBehaviour>> BehavioursOf(GameObject* const* objects, int count) {
    // Gathered before any callback runs, since a callback may add or remove components and so
    // upset a walk over the live list.
    std::vector<Ref<MonoBehaviour>> out;
    for (int i = 0; i < count; ++i)
        for (auto& c : objects[i]->components())
            if (auto* b = dynamic_cast<MonoBehaviour*>(c.get()); b && b->hasAwoken())
                out.emplace_back(b);
    return out;
}

void SendTrigger(EventType type, Collider* receiver, Collider* other) {
    GameObject* objects[2];
    int n = ReceiversOf(receiver, objects);
    if (n == 0) return;
    auto behaviours = BehavioursOf(objects, n);
    for (auto& r : behaviours) {
        MonoBehaviour* b = r.get();
        // An earlier callback in this loop may have destroyed the behaviour or deactivated its
        // object, so both are checked before each call.
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        Ref<Collider> otherRef = other;
        switch (type) {
            case EventType::Enter:
                SafeCall(b, "OnTriggerEnter", [&] {
                    if (Collider* o = otherRef.get()) EngineCallbacks::TriggerEnter(*b, *o);
                });
                break;
            case EventType::Stay:
                SafeCall(b, "OnTriggerStay", [&] {
                    if (Collider* o = otherRef.get()) EngineCallbacks::TriggerStay(*b, *o);
                });
                break;
            case EventType::Exit:
                SafeCall(b, "OnTriggerExit", [&] {
                    if (Collider* o = otherRef.get()) EngineCallbacks::TriggerExit(*b, *o);
                });
                break;
        }
    }
}

}  // namespace

// Builds the collision as one side sees it and hands it to that side's behaviours.
class CollisionSender {
  public:
    // Called once for each side of a pair, with self and other, and their velocities, swapped. One
    // Collision is built and shared by all of that side's behaviours.
    static void Send(EventType type, Collider* self, Collider* other,
                     const std::vector<PairContact>& contacts, bool selfIsLo,
                     const Vector3& selfVelocity, const Vector3& otherVelocity) {
        GameObject* objects[2];
        int n = ReceiversOf(self, objects);
        if (n == 0) return;
        auto behaviours = BehavioursOf(objects, n);
        if (behaviours.empty()) return;
        Collision collision;
        collision.collider_ = other;
        collision.rigidbody_ = other->attachedRigidbody();
        // The other's motion as seen from self: self at 3 and other at -2 along an axis gives -5,
        // and the opposite side gets 5.
        collision.relativeVelocity_ = otherVelocity - selfVelocity;
        Vector3 impulse;
        collision.contacts_.reserve(contacts.size());
        for (const PairContact& c : contacts) {
            ContactPoint p;
            p.point = c.point;
            // Stored pointing toward lo, so it is flipped for hi. Either way the receiver sees a
            // normal that points toward itself.
            p.normal = selfIsLo ? c.normalOnLo : -c.normalOnLo;
            p.separation = c.separation;
            p.thisColliderRef = self;
            p.otherColliderRef = other;
            // Adds up the pushes along the normals, without friction. An Exit has no contacts, so
            // its impulse stays zero.
            impulse += p.normal * c.impulse;
            collision.contacts_.push_back(p);
        }
        collision.impulse_ = impulse;
        for (auto& r : behaviours) {
            MonoBehaviour* b = r.get();
            if (!b || !b->gameObject()->activeInHierarchy()) continue;
            switch (type) {
                case EventType::Enter:
                    SafeCall(b, "OnCollisionEnter",
                             [&] { EngineCallbacks::CollisionEnter(*b, collision); });
                    break;
                case EventType::Stay:
                    SafeCall(b, "OnCollisionStay",
                             [&] { EngineCallbacks::CollisionStay(*b, collision); });
                    break;
                case EventType::Exit:
                    SafeCall(b, "OnCollisionExit",
                             [&] { EngineCallbacks::CollisionExit(*b, collision); });
                    break;
            }
        }
    }
};

GameObject* Collision::gameObject() const {
    // The body's object is preferred over the collider's own; the result is null once both are
    // gone.
    if (Rigidbody* rb = rigidbody()) return rb->gameObject();
    Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

// Turns Bullet's contact manifolds into one entry per touching collider pair, sorted by key.
// DeliverEvents relies on both that order and the absence of duplicates.
std::vector<FoundPair> PhysicsWorld::Impl::CollectPairs() const {
    std::vector<FoundPair> found;
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet can keep a manifold for bodies that are merely near each other, so an empty one
        // is no touch.
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // A body may carry several colliders, so points in one manifold can belong to different
        // pairs. While the pair stays the same, the PairAllowed answer and the current entry are
        // reused.
        ColliderSlot* lastA = nullptr;
        ColliderSlot* lastB = nullptr;
        bool lastAllowed = false;
        FoundPair* current = nullptr;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderSlot* a = SlotAt(o0, pt.m_index0);
            ColliderSlot* b = SlotAt(o1, pt.m_index1);
            if (!a || !b) continue;
            if (a != lastA || b != lastB) {
                lastA = a;
                lastB = b;
                lastAllowed = PairAllowed(a, b);
                current = nullptr;
            }
            if (!lastAllowed) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // Negative when the shapes overlap. At 0.005 a solid pair touches, being within 0.01,
            // but a trigger pair does not.
            const float d = pt.getDistance();
            // A contact the solver pushed on counts even from just outside (a fast bounce).
            if (trigger ? d > 0.0f : (d > kContactOffset && pt.getAppliedImpulse() <= 0.0f))
                continue;
            // Ordering by id gives a pair the same key whichever body Bullet lists first: ids 7
            // and 4 make {4, 7}. Without this a lasting touch could look like an exit and an
            // enter.
            const bool aIsLo = a->id < b->id;
            if (!current) {
                found.emplace_back();
                // Taken anew after each emplace_back, because growth of the vector may move the
                // earlier entries.
                current = &found.back();
                current->key = PairKey{aIsLo ? a->id : b->id, aIsLo ? b->id : a->id};
                current->trigger = trigger;
                current->lo = aIsLo ? a : b;
                current->hi = aIsLo ? b : a;
            }
            // Triggers need only the pair itself, so no contact points are kept for them.
            if (trigger) continue;
            PairContact c;
            c.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vector3 n = FromBt(pt.m_normalWorldOnB);  // from body 1 toward body 0
            // The normal points toward a's body, so it must be turned round when b is lo.
            c.normalOnLo = aIsLo ? n : -n;
            c.separation = d;
            c.impulse = pt.getAppliedImpulse();
            current->contacts.push_back(c);
        }
    }
    // Brings equal keys side by side for the merge below; being stable, it keeps their contacts in
    // the order found.
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; });
    // One entry per pair (a pair may show in several manifolds).
    std::vector<FoundPair> merged;
    merged.reserve(found.size());
    for (FoundPair& f : found) {
        if (!merged.empty() && merged.back().key == f.key) {
            auto& into = merged.back().contacts;
            into.insert(into.end(), f.contacts.begin(), f.contacts.end());
            continue;
        }
        merged.push_back(std::move(f));
    }
    return merged;
}

void PhysicsWorld::AfterFixedStep() {
    // All pairs are gathered before the first callback runs, as callbacks may change the world.
    impl_->DeliverEvents(impl_->CollectPairs());
}

// Works in three stages: compare the pairs with those of the last step and queue events, store the
// new pairs, then run the callbacks. Storing comes before the callbacks so that a Forget made
// during one acts on the new list.
void PhysicsWorld::Impl::DeliverEvents(std::vector<FoundPair> found) {
    std::vector<PendingEvent> events;
    events.reserve(found.size() + previous.size());
    auto velocityOf = [](const ColliderSlot* s) {
        // A collider without an owning body counts as standing still.
        return s->owner ? FromBt(s->owner->preStepVelocity) : Vector3::zero();
    };
    auto enter = [&](FoundPair& f, EventType type) {
        // Moves the contacts out of the found pair, so each pair may be passed here only once.
        events.push_back(PendingEvent{type, f.trigger, f.lo->collider, f.hi->collider,
                                      std::move(f.contacts), velocityOf(f.lo), velocityOf(f.hi)});
    };
    auto exit = [&](const PairState& p) {
        // The pair no longer touches, so an exit carries no contacts and zero velocities.
        events.push_back(PendingEvent{EventType::Exit, p.trigger, p.lo, p.hi, {}, {}, {}});
    };
    size_t i = 0, k = 0;
    std::vector<PairState> next;
    next.reserve(found.size());
    for (const FoundPair& f : found)
        next.push_back(PairState{f.key, f.trigger, f.lo->collider, f.hi->collider});
    // Walks two lists sorted by key side by side. With previous pairs P, Q and found pairs Q, R,
    // in key order, it queues Exit for P, Stay for Q and Enter for R.
    while (i < found.size() || k < previous.size()) {
        if (k == previous.size() || (i < found.size() && found[i].key < previous[k].key)) {
            enter(found[i++], EventType::Enter);
        } else if (i == found.size() || previous[k].key < found[i].key) {
            exit(previous[k++]);
        } else {
            // The pair still touches but changed between trigger and solid, so it ends as the old
            // kind and begins as the new one.
            if (previous[k].trigger != found[i].trigger) {
                exit(previous[k]);
                enter(found[i], EventType::Enter);
            } else {
                enter(found[i], EventType::Stay);
            }
            ++i;
            ++k;
        }
    }
    // From here on, switching a collider off forgets its pairs in what the next step compares.
    previous = std::move(next);

    // Loops over the local list, not previous, which callbacks may shorten through Forget.
    for (PendingEvent& e : events) {
        Collider* lo = e.lo.get();
        Collider* hi = e.hi.get();
        // If either collider has been destroyed, the event is dropped for both sides, exits
        // included.
        if (!lo || !hi) continue;
        // A collider switched off by an earlier callback hears nothing more.
        if (e.type != EventType::Exit && (!lo->slot_ || !hi->slot_)) continue;
        if (e.trigger) {
            SendTrigger(e.type, lo, hi);
            // The first side's callbacks may have destroyed either collider, so both Refs are read
            // again before the other side is told.
            if ((lo = e.lo.get()) && (hi = e.hi.get())) SendTrigger(e.type, hi, lo);
        } else {
            CollisionSender::Send(e.type, lo, hi, e.contacts, true, e.velocityLo, e.velocityHi);
            if ((lo = e.lo.get()) && (hi = e.hi.get()))
                CollisionSender::Send(e.type, hi, lo, e.contacts, false, e.velocityHi,
                                      e.velocityLo);
        }
    }
}

void PhysicsWorld::Impl::Forget(int64_t colliderId) {
    // With its pairs gone, the collider causes no Exit at the next step, and gets Enter rather
    // than Stay if it is found touching again. remove_if keeps the remaining pairs in order, which
    // the walk in DeliverEvents needs.
    previous.erase(std::remove_if(previous.begin(), previous.end(),
                                  [colliderId](const PairState& p) {
                                      return p.key.lo == colliderId || p.key.hi == colliderId;
                                  }),
                   previous.end());
}

}  // namespace engine
