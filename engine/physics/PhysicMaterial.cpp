/*
 * Works out the friction and bounciness of a contact from the materials of its two sides. Each
 * material, or null, is first turned into a Surface; Combine then applies the stronger of the two
 * modes, and the callers limit the result to a usable range.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace {

// The enum's own numbers cannot serve as the ranking: Multiply is 1 and Minimum is 2, yet Multiply
// must win over Minimum.
int Priority(PhysicMaterialCombine c) {
    switch (c) {
        case PhysicMaterialCombine::Average:
            return 0;
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
    }
    return 0;
}

float Combine(float a, float b, PhysicMaterialCombine ca, PhysicMaterialCombine cb) {
    // A tie means both modes are the same, so swapping the sides gives the same result. Friction
    // 0.6 with Average against 0.2 with Minimum picks Minimum and gives 0.2.
    PhysicMaterialCombine mode = Priority(ca) >= Priority(cb) ? ca : cb;
    switch (mode) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

// The surface of a collider without a material.
struct Surface {
    float friction, bounciness;
    PhysicMaterialCombine frictionCombine, bounceCombine;
};

Surface SurfaceOf(const PhysicMaterial* m) {
    if (!m) return {0.6f, 0.0f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average};
    return {m->dynamicFriction, m->bounciness, m->frictionCombine, m->bounceCombine};
}

}  // namespace

PhysicMaterial* PhysicMaterial::Create(std::string name) {
    auto m = std::make_unique<PhysicMaterial>();
    m->SetName(std::move(name));
    // The engine takes ownership; the caller gets a plain pointer and must not delete it.
    return Engine::Get().Adopt(std::move(m));
}

void PhysicMaterial::Reflect(TypeBuilder<PhysicMaterial>& t) {
    // These numbers repeat the enum's values, so a change to one must be made in both places.
    RegisterEnum<PhysicMaterialCombine>(
        "PhysicMaterialCombine", {{"Average", 0}, {"Multiply", 1}, {"Minimum", 2}, {"Maximum", 3}});
    t.Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

// Bullet has one friction coefficient per contact; the sliding one is what a moving vehicle
// or box feels most of the time.
float PhysicMaterial::CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b) {
    Surface x = SurfaceOf(a), y = SurfaceOf(b);
    // Only negative friction is cut off; values above 1 are allowed.
    return std::max(0.0f, Combine(x.friction, y.friction, x.frictionCombine, y.frictionCombine));
}

float PhysicMaterial::CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b) {
    Surface x = SurfaceOf(a), y = SurfaceOf(b);
    // Bounciness is held to 0..1: 0.8 and 1.5 under Maximum give 1.5, which becomes 1.
    return std::clamp(Combine(x.bounciness, y.bounciness, x.bounceCombine, y.bounceCombine), 0.0f,
                      1.0f);
}

}  // namespace engine
