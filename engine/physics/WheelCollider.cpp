/*
 * Holds a body up on ray-cast suspension and turns each wheel's slip into an impulse. A step has
 * two passes: Simulate finds the ground, works out load, grip and new spin, and stores the result;
 * ApplyPending then pushes the body and a movable ground body. ApplyPending has to wait until the
 * body's wheels have all been simulated, or later wheels would measure velocities already changed
 * by earlier ones. Spin, travel and the last contact carry over between steps, and the pose and
 * hit getters read them.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Below this speed slips are measured against it, so that they stay finite at rest.
constexpr float kSlipSpeedFloor = 1.0f;
// Below this rolling speed a tyre grips with its full static friction.
constexpr float kStaticGripSpeed = 1.5f;
// Spin clamps to this in both directions; it comes to about 3820 rpm.
constexpr float kMaxWheelSpin = 400.0f;  // radians per second
// 60 / (2 * pi), turns per minute for one radian per second.
constexpr float kRadToRpm = 9.5492966f;

// Eases from 0 to 1 with zero slope at both ends, so the friction curve has no kink where it
// leaves the extremum or meets the asymptote.
float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void JointSpring::Reflect(TypeBuilder<JointSpring>& t) {
    t.Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
}

void WheelFrictionCurve::Reflect(TypeBuilder<WheelFrictionCurve>& t) {
    t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);
}

// Stiffness is not applied here; Simulate multiplies it in. With the default curve, slip 0.2 is
// halfway up and gives 1 * 0.5 * 1.5 = 0.75, and slip 0.6 is halfway down and gives 0.75 too. The
// sign of the slip is dropped, so callers restore the direction.
float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    // Without a rising part there is nothing to divide by, so the curve is flat at the asymptote.
    if (extremumSlip <= 0) return asymptoteValue;
    if (s <= extremumSlip) {
        const float t = s / extremumSlip;
        return extremumValue * t * (2.0f - t);  // rises with a flat top at the extremum
    }
    // The second test covers curves whose asymptote lies at or before the extremum, where the
    // division below would be by zero or negative.
    if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) return asymptoteValue;
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * Smoothstep(t);
}

// Sets what differs from the member defaults: the spring, and a sideways curve that peaks at half
// the forward slip and loses less grip. The wheel starts fully extended until a step measures its
// travel.
WheelCollider::WheelCollider() {
    suspensionSpring_.spring = 35000.0f;
    suspensionSpring_.damper = 4500.0f;
    suspensionSpring_.targetPosition = 0.5f;
    sidewaysFriction_.extremumSlip = 0.2f;
    sidewaysFriction_.extremumValue = 1.0f;
    sidewaysFriction_.asymptoteSlip = 0.5f;
    sidewaysFriction_.asymptoteValue = 0.75f;
    travel_ = suspensionDistance_;
}

// Motor torque, brake torque and steer angle are left out: they are driving inputs, not designer
// values.
void WheelCollider::Reflect(TypeBuilder<WheelCollider>& t) {
    t.Field("center", &WheelCollider::center_)
        .Field("radius", &WheelCollider::radius_)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance_)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring_)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance_)
        .Field("mass", &WheelCollider::mass_)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate_)
        .Field("forwardFriction", &WheelCollider::forwardFriction_)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction_);
}

void WheelCollider::set_radius(float v) {
    radius_ = std::max(0.001f, v);
}
void WheelCollider::set_suspensionDistance(float v) {
    suspensionDistance_ = std::max(0.0f, v);
}
void WheelCollider::set_forceAppPointDistance(float v) {
    forceAppPointDistance_ = v;
}
void WheelCollider::set_mass(float v) {
    mass_ = std::max(0.0001f, v);
}
void WheelCollider::set_wheelDampingRate(float v) {
    wheelDampingRate_ = std::max(0.0f, v);
}
// A NaN torque would get into the spin, pass through the clamp and stay there from step to step,
// so non-finite input counts as no torque.
void WheelCollider::set_motorTorque(float v) {
    motorTorque_ = std::isfinite(v) ? v : 0.0f;
}
void WheelCollider::set_brakeTorque(float v) {
    brakeTorque_ = std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}
void WheelCollider::set_steerAngle(float v) {
    steerAngle_ = std::isfinite(v) ? v : 0.0f;
}

// A wheel touches the world through its ray alone, so there is no shape to build, in line with
// HasShape.
std::unique_ptr<BuiltShape> WheelCollider::BuildShape(const Vector3&) const {
    return nullptr;
}

void WheelCollider::OnDisable() {
    ResetState();
    Collider::OnDisable();
}

// Leaves spinAngle_ as it is, so the drawn wheel doesn't jump to another angle. Travel returns to
// full extension in world units.
void WheelCollider::ResetState() {
    angularVelocity_ = 0;
    rpm_ = 0;
    grounded_ = false;
    hit_ = WheelHit{};
    travel_ = suspensionDistance_ * std::abs(transform()->lossyScale().y);
}

// The angle is wrapped to keep its precision on long drives. At 10 rad/s and a 0.02 s step it
// grows by 0.2 rad, about 11.5 degrees.
void WheelCollider::Spin(float angularVelocity, float dt) {
    angularVelocity_ = std::clamp(angularVelocity, -kMaxWheelSpin, kMaxWheelSpin);
    rpm_ = angularVelocity_ * kRadToRpm;
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}

// Leaves the caller's hit untouched when the wheel is in the air.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    const Vector3 up = t->up();
    // travel_ already includes the scale, so it is taken off along the unit up axis in world
    // space.
    position = t->TransformPoint(center_) - up * travel_;
    // Read right to left: the wheel spins about its axle, then steers, then follows the body.
    // Swapping the first two would make the axle wobble when steered.
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up()) *
               Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

float WheelCollider::sprungMass() const {
    Rigidbody* rb = attachedRigidbody();
    if (!rb) return 0.0f;
    // An even split, whatever the wheels' positions: 1200 kg on four wheels gives 300 each. The
    // count comes from the last Simulate and is 1 before the first.
    return rb->mass() / static_cast<float>(std::max(1, wheelsOfBody_));
}

bool WheelCollider::FindGround(Vector3& origin, Vector3& down, float& length,
                               RaycastHit& hit) const {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return false;
    Transform* t = transform();
    const float scale = std::abs(t->lossyScale().y);
    origin = t->TransformPoint(center_);
    down = -t->up();
    // Reaches the bottom of the tyre at full extension: (0.3 + 0.5) * 1 = 0.8 with the defaults.
    length = (suspensionDistance_ + radius_) * scale;
    PhysicsWorld::Filter filter;
    filter.layerMask = world->CollisionMask(gameObject()->layer());
    filter.hitTriggers = false;
    // The ray starts within the car, so without this it could hit the car's own colliders.
    filter.ignoreBody = PhysicsWorld::OwnerOf(this);
    return world->RaycastClosest(origin, down, length, filter, hit);
}

void WheelCollider::ApplyPending() {
    if (!hasPending_) return;
    // Cleared first, so one Simulate pushes at most once even when the body has left the world
    // meanwhile.
    hasPending_ = false;
    BodySlot* owner = PhysicsWorld::OwnerOf(this);
    if (!owner || !owner->inWorld) return;
    btRigidBody& body = *owner->body;
    // Bullet wants the point relative to the centre of mass, not in world space.
    body.applyImpulse(ToBt(pendingImpulse_), ToBt(pendingPoint_) - body.getCenterOfMassPosition());
    // The equal and opposite push; null when the ground is static or kinematic.
    if (Rigidbody* ground = pendingGround_.get())
        ground->AddForceAtPosition(-pendingImpulse_, pendingPoint_, ForceMode::Impulse);
    pendingGround_ = nullptr;
}

void WheelCollider::Simulate(float dt, int groundedWheelsOfBody, int wheelsOfBody) {
    wheelsOfBody_ = wheelsOfBody;
    hasPending_ = false;
    BodySlot* owner = PhysicsWorld::OwnerOf(this);
    if (!owner || !owner->inWorld || owner->kinematic()) {
        grounded_ = false;
        return;
    }
    btRigidBody& body = *owner->body;
    const float scale = std::abs(transform()->lossyScale().y);
    const float r = radius_ * scale;
    const float travelMax = suspensionDistance_ * scale;
    // The solid disc formula: 0.5 * 20 * 0.5 * 0.5 = 2.5 for the default wheel. The floor keeps
    // the divisions by it finite for tiny wheels.
    const float inertia = std::max(1e-4f, 0.5f * mass_ * r * r);

    // A parked car stays asleep until someone drives it.
    const bool driven = motorTorque_ != 0.0f;
    if (!body.isActive()) {
        // Contact, travel and spin stay as the last active step left them.
        if (!driven) return;
        body.activate(true);
    }

    Vector3 origin, down;
    float length;
    RaycastHit ground;
    const bool touching = FindGround(origin, down, length, ground);
    const Vector3 up = -down;

    // The wheel's own spin: drive and bearing losses; the brake acts with the ground below.
    const float wFree =
        angularVelocity_ + (motorTorque_ - wheelDampingRate_ * angularVelocity_) * dt / inertia;
    // Kept apart from wFree because a brake has no direction of its own: it opposes whatever spin
    // is left.
    const float brakeImpulse = brakeTorque_ * dt;
    // The spin after a ground impulse j, the brake turning it toward rest without reversing it.
    auto spinAfter = [&](float j) {
        const float x = wFree - j * r / inertia;
        const float b = brakeImpulse / inertia;
        // With x = 2 and b = 3 the wheel stops at 0 instead of turning back at -1.
        return x > 0 ? std::max(0.0f, x - b) : std::min(0.0f, x + b);
    };

    if (!touching) {
        grounded_ = false;
        hit_ = WheelHit{};
        travel_ = travelMax;
        Spin(spinAfter(0.0f), dt);
        return;
    }

    // Suspension: compression from full extension, spring about the target and damper.
    const float travel = std::clamp(ground.distance - r, 0.0f, travelMax);
    const float compression = travelMax - travel;
    const float bottomedOut = std::max(0.0f, r - ground.distance);  // wheel pressed into the ground
    const btVector3 com = body.getCenterOfMassPosition();
    const Vector3 contact = origin + down * ground.distance;
    Vector3 groundVelocity;
    Rigidbody* groundBody = ground.rigidbody();
    if (groundBody && !groundBody->isKinematic())
        groundVelocity = groundBody->GetPointVelocity(contact);
    const Vector3 pointVelocity =
        FromBt(body.getVelocityInLocalPoint(ToBt(contact) - com)) - groundVelocity;
    // Positive while the body sinks toward the ground, so the damper resists the sinking and eases
    // the rebound.
    const float compressionSpeed = -Vector3::Dot(pointVelocity, up);
    const JointSpring& spring = suspensionSpring_;
    // With the defaults and 0.3 of travel the spring rests at 0.15; compressed to 0.2 it pushes
    // 35000 * 0.05 = 1750 N.
    float load = spring.spring * (compression - spring.targetPosition * travelMax) +
                 spring.damper * compressionSpeed;
    // Past the end of the travel the spring is ten times as stiff: 1 cm too deep adds 3500 N.
    load += bottomedOut * spring.spring * 10.0f;
    // The ground can push but not pull, so an extended spring or a fast rebound gives no load.
    load = std::max(0.0f, load);

    // The tyre's frame on the ground.
    const Vector3 n = ground.normal;
    const Vector3 heading = Quaternion::AngleAxis(steerAngle_, up) * transform()->forward();
    // Flattened onto the ground plane, so drive and brake forces run along a slope and not into
    // it.
    Vector3 f = heading - n * Vector3::Dot(heading, n);
    if (f.sqrMagnitude() < 1e-8f) f = transform()->forward();
    f = f.normalized();
    const Vector3 s = Vector3::Cross(n, f).normalized();
    // Raising the point above the contact shortens the lever arm to the centre of mass, so the
    // body rolls and pitches less.
    const Vector3 applyAt = contact + up * (forceAppPointDistance_ * scale);
    const float vf = Vector3::Dot(pointVelocity, f);
    const float vs = Vector3::Dot(pointVelocity, s);
    // Each grounded wheel cancels only its share of the motion; four wheels each cancelling all of
    // it would overshoot fourfold. Where the body resists like 1200 kg, each wheel works with 300.
    const float shares = static_cast<float>(std::max(1, groundedWheelsOfBody));
    const float massF =
        1.0f / std::max(1e-6f, body.computeImpulseDenominator(ToBt(applyAt), ToBt(f))) / shares;
    const float massS =
        1.0f / std::max(1e-6f, body.computeImpulseDenominator(ToBt(applyAt), ToBt(s))) / shares;
    const float speedRef = std::max(std::abs(vf), kSlipSpeedFloor);
    // Positive when the tread outruns the ground: 20 rad/s at radius 0.5 over 8 m/s gives (10 - 8)
    // / 8 = 0.25.
    const float slipRatio = (angularVelocity_ * r - vf) / speedRef;
    const float slipAngle = vs / speedRef;

    // Grip available along each direction this step.
    const float capF = load * dt * forwardFriction_.stiffness * forwardFriction_.extremumValue;
    const float capS = load * dt * sidewaysFriction_.stiffness * sidewaysFriction_.extremumValue;

    // Forward. A brake strong enough holds the wheel still and the tyre stops the car on the
    // spot; otherwise the tyre rolls on the ground with the brake slipping at its torque;
    // when that asks more than the tyre grips, it slides.
    float jf, w;
    const float jLock = -vf * massF;
    // The angular impulse the brake must supply to bring the spin to exactly zero while the ground
    // pushes with jLock.
    const float holdImpulse = wFree * inertia - jLock * r;
    // Say vf = 0.1, massF = 300, r = 0.5, wFree = 0.2 and inertia = 2.5. Then jLock is -30 and
    // holdImpulse 15.5, so a brake impulse of 20 locks the wheel if capF is at least 30.
    if (brakeImpulse > 0 && std::abs(holdImpulse) <= brakeImpulse && std::abs(jLock) <= capF) {
        jf = jLock;
        w = 0.0f;
    } else {
        // The way the wheel turns, which the brake opposes; a wheel almost at rest takes the
        // direction of travel instead.
        const float turning =
            std::abs(wFree) > 1e-4f ? (wFree > 0 ? 1.0f : -1.0f) : (vf >= 0 ? 1.0f : -1.0f);
        // Solves for the impulse after which tread and ground move at one speed, w * r = vf + jf /
        // massF. Unbraked, with wFree = 21, r = 0.5, vf = 10, inertia = 2.5 and massF = 300, jf is
        // 0.5 / 0.1033 = 4.84, and both speeds end near 10.016.
        jf = (wFree * r - turning * brakeImpulse * r / inertia - vf) /
             (r * r / inertia + 1.0f / massF);
        w = wFree - (jf * r + turning * brakeImpulse) / inertia;
        if (std::abs(jf) > capF) {
            // Up to the extremum the tyre still holds its best; past it the grip falls away.
            const float held = jf > 0 ? capF : -capF;
            // Judged by the slip left after the tyre has pulled its hardest, not the slip at the
            // start, so a brief mismatch that one step can cure costs no grip.
            const float slipAfter = (spinAfter(held) * r - (vf + held / massF)) / speedRef;
            const float grip = std::abs(slipAfter) <= forwardFriction_.extremumSlip
                                   ? forwardFriction_.extremumValue
                                   : forwardFriction_.Evaluate(slipAfter);
            const float limit = load * dt * forwardFriction_.stiffness * grip;
            jf = std::clamp(jf, -limit, limit);
            w = spinAfter(jf);
        }
    }
    // Sideways: the impulse that stops the tyre sliding across, or what grip allows.
    float js = -vs * massS;
    // Sideways grip follows the slip at the start of the step, unlike the forward grip above.
    float limitS = load * dt * sidewaysFriction_.stiffness * sidewaysFriction_.Evaluate(slipAngle);
    if (std::abs(vf) < kStaticGripSpeed) limitS = std::max(limitS, capS);
    js = std::clamp(js, -limitS, limitS);
    // Both at once share the grip.
    if (capF > 0 && capS > 0) {
        // A friction ellipse: 0.8 of each cap gives 0.64 + 0.64 = 1.28, so both shrink by 0.884 to
        // about 0.71 of their caps.
        const float use = (jf / capF) * (jf / capF) + (js / capS) * (js / capS);
        if (use > 1.0f) {
            const float k = 1.0f / std::sqrt(use);
            jf *= k;
            js *= k;
            // The ground now turns the wheel less than w assumed, so the spin is worked out again.
            w = spinAfter(jf);
        }
    } else {
        // No load or no grip in one direction gives no tyre force at all, and avoids dividing by a
        // zero cap.
        jf = js = 0;
        w = spinAfter(0.0f);
    }

    const Vector3 impulse = up * (load * dt) + f * jf + s * js;
    // Every wheel of the body works out its push from the same state; they act together.
    pendingImpulse_ = impulse;
    pendingPoint_ = applyAt;
    pendingGround_ = groundBody && !groundBody->isKinematic() ? groundBody : nullptr;
    hasPending_ = true;

    grounded_ = true;
    travel_ = travel;
    // Comes after the slip was measured, so hit_ reports the slip that produced this step's
    // forces, not the slip left over.
    Spin(w, dt);
    hit_.point = contact;
    hit_.normal = n;
    hit_.forwardDir = f;
    hit_.sidewaysDir = s;
    hit_.force = load;
    hit_.forwardSlip = -slipRatio;
    hit_.sidewaysSlip = slipAngle;
    hit_.colliderRef = ground.collider();
}

}  // namespace engine
