/*
 * Moves an upright capsule by sweeping it through the physics world and sliding it along what it
 * hits. Move splits a motion into a horizontal part, tried as a step up, across and down, and then
 * a vertical part; each leg goes through Slide. The resulting flags and velocity stay on the
 * object, and SimpleMove reads the flags to decide whether its fall speed grows or resets. The
 * object's rotation turns only the centre offset, not the capsule.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleGeometry.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Slide sweeps at most this many times per call; motion still left after the last sweep is
// dropped.
constexpr int kSlideIterations = 4;

}  // namespace

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Field("center", &CharacterController::center_)
        .Field("radius", &CharacterController::radius_)
        .Field("height", &CharacterController::height_)
        .Field("slopeLimit", &CharacterController::slopeLimit_)
        .Field("stepOffset", &CharacterController::stepOffset_)
        .Field("skinWidth", &CharacterController::skinWidth_)
        .Field("minMoveDistance", &CharacterController::minMoveDistance_);
}

void CharacterController::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CharacterController::set_radius(float r) {
    radius_ = std::max(0.001f, r);
    ShapeChanged();
}
void CharacterController::set_height(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}
void CharacterController::set_slopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}
void CharacterController::set_stepOffset(float s) {
    stepOffset_ = std::max(0.0f, s);
}
void CharacterController::set_skinWidth(float s) {
    skinWidth_ = std::max(0.0001f, s);
}
void CharacterController::set_minMoveDistance(float d) {
    minMoveDistance_ = std::max(0.0f, d);
}

std::unique_ptr<BuiltShape> CharacterController::BuildShape(const Vector3& scale) const {
    float r, straight;
    CapsuleDimensions(scale, radius_, height_, 1, r, straight);
    auto built = std::make_unique<BuiltShape>();
    built->shape = std::make_unique<btCapsuleShape>(r, straight);
    return built;
}

Vector3 CharacterController::Slide(const Vector3& start, const Vector3& motion, int& flags,
                                   bool stepping) const {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return start + motion;
    float r, straight;
    CapsuleDimensions(transform()->lossyScale(), radius_, height_, 1, r, straight);
    btCapsuleShape shape(r, straight);
    PhysicsWorld::Filter filter;
    filter.layerMask = world->CollisionMask(gameObject()->layer());
    filter.hitTriggers = false;
    filter.ignoreCollider = this;
    // The y of a unit normal is the cosine of the slope's angle, so a limit of 45 degrees accepts
    // normals with y of about 0.707 or more.
    const float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad);

    Vector3 p = start;
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = remaining.magnitude();
        if (length < 1e-5f) break;
        const Vector3 dir = remaining / length;
        RaycastHit hit;
        // The sweep looks one skin width past the motion, so a surface just beyond its end still
        // holds the capsule back. With a motion of 1 and a skin of 0.08, a hit at 0.5 lets it
        // travel 0.42.
        if (!world->SweepClosest(shape, p, Quaternion::identity(), dir, length + skinWidth_, filter,
                                 hit)) {
            p += remaining;
            break;
        }
        const float travel = std::clamp(hit.distance - skinWidth_, 0.0f, length);
        p += dir * travel;
        const Vector3 n = hit.normal;
        if (n.y >= walkable)
            flags |= CollisionFlags_Below;
        else if (n.y < -0.5f)
            flags |= CollisionFlags_Above;
        else
            flags |= CollisionFlags_Sides;
        Vector3 rest = dir * (length - travel);
        Vector3 plane = n;
        // A slope too steep to walk is a wall for a step sideways: no climbing it.
        if (n.y < walkable && n.y > 0.0f && (stepping || rest.y <= 0.0f)) {
            // Without its y the normal is that of an upright wall, so a horizontal motion stays
            // horizontal. A normal that is almost straight up leaves no direction to normalise,
            // and the slide ends.
            plane = Vector3(n.x, 0.0f, n.z);
            if (plane.sqrMagnitude() < 1e-8f) break;
            plane = plane.normalized();
        }
        // Removes the part of the motion that points into the surface and keeps the part along it.
        remaining = rest - plane * Vector3::Dot(rest, plane);
    }
    return p;
}

int CharacterController::Move(const Vector3& motion) {
    Transform* t = transform();
    const Vector3 before = t->position();
    if (!isActiveAndEnabled() || !std::isfinite(motion.x) || !std::isfinite(motion.y) ||
        !std::isfinite(motion.z)) {
        flags_ = CollisionFlags_None;
        return flags_;
    }
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Sync();
    // Too short a motion keeps the flags of the previous move, so isGrounded holds its answer
    // while the character stands still.
    if (motion.magnitude() < minMoveDistance_) {
        velocity_ = Vector3::zero();
        return flags_;
    }
    const Vector3 centreOffset = t->rotation() * Vector3::Scale(t->lossyScale(), center_);
    Vector3 p = before + centreOffset;
    int flags = CollisionFlags_None;
    const Vector3 vertical(0.0f, motion.y, 0.0f);
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    if (horizontal.sqrMagnitude() > 1e-12f) {
        // Up by the step height, across, and back down, so low steps are climbed; the step
        // counts only when it ends on ground it may stand on, so steep slopes are not.
        int stepFlags = CollisionFlags_None;
        int ignored = 0;
        const Vector3 raised =
            stepOffset_ > 0 ? Slide(p, Vector3::up() * stepOffset_, ignored, false) : p;
        // Under a low ceiling the lift ends early, so the way down uses the height really gained
        // instead of stepOffset.
        const float rise = raised.y - p.y;
        Vector3 across = Slide(raised, horizontal, stepFlags, true);
        bool stepped = rise <= 0;
        if (rise > 0) {
            int downFlags = 0;
            across = Slide(across, Vector3::down() * rise, downFlags, false);
            // Landing on walkable ground accepts the step, and so does coming back to the starting
            // height with nothing walkable below.
            stepped = (downFlags & CollisionFlags_Below) != 0 || across.y <= p.y + 1e-4f;
            stepFlags |= downFlags & CollisionFlags_Below;
        }
        if (!stepped) {
            stepFlags = CollisionFlags_None;
            // The failed attempt is thrown away, flags included, and the move is repeated from the
            // starting point without the lift.
            across = Slide(p, horizontal, stepFlags, true);
        }
        flags |= stepFlags;
        p = across;
    }
    // Runs last, so a fall begins where the horizontal move ended; its flags add to those already
    // gathered.
    if (vertical.sqrMagnitude() > 1e-12f) p = Slide(p, vertical, flags, false);
    t->set_position(p - centreOffset);
    const float dt = Time::deltaTime();
    // Taken from the distance really covered, so motion blocked by a wall does not count.
    velocity_ = dt > 0 ? (t->position() - before) / dt : Vector3::zero();
    flags_ = flags;
    return flags_;
}

// The y of speed is ignored. In the air, with gravity -10 and a frame of 0.02 s, fallSpeed_
// becomes -0.2 and then -0.4, which asks Move for -0.004 and then -0.008.
bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    if (isGrounded())
        fallSpeed_ = 0.0f;
    else if (PhysicsWorld* w = PhysicsWorld::Find())
        fallSpeed_ += w->gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
    Transform* t = transform();
    float r, straight;
    CapsuleDimensions(t->lossyScale(), radius_, height_, 1, r, straight);
    const Vector3 c = t->position() + t->rotation() * Vector3::Scale(t->lossyScale(), center_);
    // The controller's capsule stands upright whatever the object's turn.
    return ClosestPointOnCapsule(c, Vector3::up(), r, straight, position);
}

}  // namespace engine
