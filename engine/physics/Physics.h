#pragma once
// Queries against the physics world and its settings. Every query takes a layer mask and
// whether it hits triggers; by default it does (queriesHitTriggers), as the game expects.
#include <limits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool on);

    // The collision matrix: whether layers a and b (0..31) touch at all. Triggers follow it too.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit along the ray within maxDistance. A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Something between the two points.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; colliders it overlaps at the start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the volume, in a stable order (by when they were switched on).
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(), int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
