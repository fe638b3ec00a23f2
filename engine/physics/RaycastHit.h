#pragma once
// What a ray or a swept shape hit.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Mesh colliders only: the triangle, the point's weights on its corners and the mesh's
    // texture coordinate there; -1 and zero otherwise.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate;
    Vector2 textureCoord;
    Ref<Collider> colliderRef;

    Collider* collider() const { return colliderRef.get(); }
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
