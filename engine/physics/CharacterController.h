#pragma once
// A capsule moved by scripts rather than by forces: Move slides it along what it touches,
// climbs steps up to stepOffset and walks slopes up to slopeLimit. Bodies and triggers see it
// as a moving solid.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : int {
    CollisionFlags_None = 0,
    CollisionFlags_Sides = 1,
    CollisionFlags_Above = 2,
    CollisionFlags_Below = 4,
};

class CharacterController : public Collider {
    ENGINE_OBJECT(CharacterController, Collider)
  public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    float slopeLimit() const { return slopeLimit_; }
    void set_slopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void set_stepOffset(float s);
    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float s);
    float minMoveDistance() const { return minMoveDistance_; }
    void set_minMoveDistance(float d);

    // Moves by `motion` (world units) at once; returns what it touched on the way.
    int Move(const Vector3& motion);
    // Moves at `speed` (units per second) for this frame, with gravity; true when grounded.
    bool SimpleMove(const Vector3& speed);
    bool isGrounded() const { return (flags_ & CollisionFlags_Below) != 0; }
    int collisionFlags() const { return flags_; }
    // Of the last move.
    Vector3 velocity() const { return velocity_; }

    Vector3 ClosestPoint(const Vector3& position) const override;

    static void Reflect(TypeBuilder<CharacterController>& t);

  protected:
    std::unique_ptr<BuiltShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

  private:
    // One sliding sweep of the capsule; adds to flags what it hit.
    Vector3 Slide(const Vector3& start, const Vector3& motion, int& flags, bool stepping) const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    int flags_ = CollisionFlags_None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;  // SimpleMove's own gravity
};

}  // namespace engine
