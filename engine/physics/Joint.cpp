/*
 * Stores a joint's settings and keeps the physics world informed of them. Enabling registers the
 * joint, while disabling or destroying takes it out again. Setters that affect the constraint
 * store their value first and then go through Rebuild, which passes the change on only while
 * world_ is set, so values set earlier are simply kept.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    // Covers a joint that is destroyed while still registered, so the world is not left with a
    // dead joint.
    if (world_) world_->Unregister(this);
}

void Joint::Reflect(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::connectedBody_)
        .Field("anchor", &Joint::anchor_)
        .Field("axis", &Joint::axis_)
        .Field("connectedAnchor", &Joint::connectedAnchor_)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigure_)
        .Field("breakForce", &Joint::breakForce_)
        .Field("breakTorque", &Joint::breakTorque_)
        .Field("enableCollision", &Joint::enableCollision_);
}

void Joint::OnEnable() {
    // A joint works on its own object's body; like the original engine, it brings one along.
    if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>();
    PhysicsWorld::Get().Register(this);
}

void Joint::OnDisable() {
    if (world_) world_->Unregister(this);
}

void Joint::Rebuild() {
    if (world_) world_->JointChanged(this);
}

void Joint::set_connectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Rebuild();
}
void Joint::set_anchor(const Vector3& a) {
    anchor_ = a;
    Rebuild();
}
void Joint::set_axis(const Vector3& a) {
    axis_ = a;
    Rebuild();
}
void Joint::set_connectedAnchor(const Vector3& a) {
    connectedAnchor_ = a;
    Rebuild();
}
void Joint::set_autoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Rebuild();
}
void Joint::set_breakForce(float f) {
    // NaN keeps the old force and a negative one becomes 0, so -5 stores 0. Infinity, the default,
    // passes through unchanged.
    breakForce_ = std::isnan(f) ? breakForce_ : std::max(0.0f, f);
    Rebuild();
}
void Joint::set_enableCollision(bool on) {
    enableCollision_ = on;
    Rebuild();
}

}  // namespace engine
