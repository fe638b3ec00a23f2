/*
 * Simulates particles on the CPU and turns them into quads that face the camera. Awake makes sure
 * that a runner exists, which steps the systems after LateUpdate; Simulate moves and retires
 * particles first and emits new ones afterwards. The renderer on the same object reads the
 * particle list for its bounds and its quads. Both sides depend on simulationSpace: Local
 * positions are relative to the transform, World positions are already in the world.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// Steps every particle system once a frame, after LateUpdate, in scaled time.
class ParticleRunner final : public EngineSystem {
  public:
    void AfterLateUpdate() override {
        const float dt = Time::deltaTime();
        for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
            p->Simulate(dt);
    }
};

}  // namespace

void ParticleSystem::Awake() {
    // One runner serves all systems; a second one would step each system twice a frame.
    Engine::Get().GetOrAddSystem<ParticleRunner>(kOrderAnimation + 10);
    // A renderer already on the object keeps its own material; only one added here gets the
    // default.
    if (!GetComponent<ParticleSystemRenderer>()) {
        auto* r = gameObject()->AddComponent<ParticleSystemRenderer>();
        r->set_sharedMaterial(Material::New(Shader::Find("Particles/Alpha Blended")));
    }
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // A paused system that was playing resumes with its clock and emission debt. A stopped one
    // starts over, so its start delay runs again, but particles still alive stay.
    if (!playing_) {
        time_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the new particle is simply dropped, and a negative cap counts as 0. Simulate
    // still pays its debt for it, so no burst follows when room appears.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    Particle p;
    Vector3 dir, pos;
    switch (shape) {
        case ParticleShape::Cone: {
            // Out of a disc of the radius, spread up to the cone's angle around +z.
            const float a = u(random_) * 6.2831853f, r = std::sqrt(u(random_));
            // The square root in `r` spreads points evenly over the disc; a plain random radius
            // would crowd the centre.
            const Vector3 onDisc(std::cos(a) * r, std::sin(a) * r, 0);
            pos = onDisc * shapeRadius;
            // The clamp stays below 90 degrees, where the tangent runs off to infinity. With an
            // angle of 25 the spread is about 0.466: a particle from the rim leaves at 25 degrees,
            // one from half the radius at about 13, one from the centre straight along +z.
            const float spread =
                std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * 3.14159265f / 180.0f);
            dir = (Vector3(0, 0, 1) + onDisc * spread).normalized();
            break;
        }
        case ParticleShape::Sphere: {
            // An even `z` in -1 to 1 with an even angle gives directions spread evenly over the
            // sphere, without crowding at the poles.
            const float z = u(random_) * 2 - 1, a = u(random_) * 6.2831853f,
                        s = std::sqrt(1 - z * z);
            dir = Vector3(s * std::cos(a), s * std::sin(a), z);
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            pos = dir * (shapeRadius * std::cbrt(u(random_)));
            break;
        }
        case ParticleShape::Box:
            pos = Vector3((u(random_) - 0.5f) * boxSize.x, (u(random_) - 0.5f) * boxSize.y,
                          (u(random_) - 0.5f) * boxSize.z);
            dir = Vector3(0, 0, 1);
            break;
    }
    // World particles are converted once, at birth, so moving the object later does not drag them
    // along. Local ones follow it when drawn.
    if (simulationSpace == ParticleSpace::World) {
        pos = transform()->TransformPoint(pos);
        dir = transform()->TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * startSpeed;
    // The floor keeps the fade in BuildDraw from dividing by zero.
    p.lifetime = std::max(0.001f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    // Gravity pulls down in the world; in local space that is the transform's down.
    Vector3 g = Vector3(0, -kGravity * gravityModifier, 0);
    if (simulationSpace == ParticleSpace::Local) g = transform()->InverseTransformDirection(g);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles in the same step.
    // New particles are added afterwards and first move in the next step.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // The living particles have already moved, so a stopped system plays out and only its emission
    // ends here.
    if (!playing_) return;
    time_ += dt;
    if (time_ < startDelay) return;
    // Carries fractions of a particle between steps. At 10 a second and dt 0.016 each step adds
    // 0.16; the seventh reaches 1.12, emits one and keeps 0.12. Nothing builds up during the start
    // delay.
    emitDebt_ += emissionRate * dt;
    while (emitDebt_ >= 1.0f) {
        EmitOne();
        emitDebt_ -= 1.0f;
    }
    // Looping wraps back to the end of the delay, not to 0, so the delay is not repeated: with
    // delay 1 and duration 5, a time of 6.02 becomes 1.02. The lower limit on the divisor keeps
    // fmod valid for a zero duration.
    if (time_ - startDelay >= duration) {
        if (loop)
            time_ = startDelay + std::fmod(time_ - startDelay, std::max(duration, 0.001f));
        else
            playing_ = false;
    }
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    // The numbers repeat the enum values in the header and must change together with them.
    RegisterEnum<ParticleShape>("ParticleSystemShapeType",
                                {{"Cone", 0}, {"Sphere", 1}, {"Box", 2}});
    RegisterEnum<ParticleSpace>("ParticleSystemSimulationSpace", {{"Local", 0}, {"World", 1}});
    t.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("fadeOut", &ParticleSystem::fadeOut);
}

bool ParticleSystemRenderer::LocalBounds(Bounds& out) const {
    auto* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particles().empty()) return false;
    const bool world = ps->simulationSpace == ParticleSpace::World;
    // Bounds are given in the object's local space, so World particles go back through the inverse
    // matrix.
    const Matrix4x4 toLocal = world ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    float biggest = 0;
    out = Bounds(toLocal.MultiplyPoint3x4(ps->particles()[0].position), Vector3::zero());
    for (const auto& p : ps->particles()) {
        out.Encapsulate(toLocal.MultiplyPoint3x4(p.position));
        biggest = std::max(biggest, p.size);
    }
    out.Expand(biggest);
    return true;
}

bool ParticleSystemRenderer::BuildDraw(RenderDraw& out, const Camera& camera) {
    auto* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particles().empty()) return false;
    const bool world = ps->simulationSpace == ParticleSpace::World;
    const Matrix4x4 toWorld = world ? Matrix4x4::identity() : transform()->localToWorldMatrix();
    const Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    // Clear also drops the sub-mesh list, so it has to be sized again before `tri` refers to its
    // first entry.
    geometry_.Clear();
    geometry_.submeshes.resize(1);
    auto& tri = geometry_.submeshes[0];
    for (const auto& p : ps->particles()) {
        // Only the centre goes through the transform. The corners are laid out along the camera's
        // axes in world units, so the object's scale does not change the quad size.
        const Vector3 c = toWorld.MultiplyPoint3x4(p.position);
        const float h = p.size * 0.5f;
        Color col = p.color;
        // Alpha falls linearly with age: at age 4 of a lifetime of 5, 0.2 of it is left.
        if (ps->fadeOut) col.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
        const uint32_t base = static_cast<uint32_t>(geometry_.positions.size());
        const Vector3 corners[4] = {c - right * h - up * h, c + right * h - up * h,
                                    c - right * h + up * h, c + right * h + up * h};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            geometry_.positions.push_back(corners[i]);
            geometry_.uvs.push_back(uvs[i]);
            geometry_.colors.push_back(col);
        }
        // Corners run lower left, lower right, upper left, upper right, and both triangles turn
        // clockwise as the camera sees them. The second particle has base 4 and adds 4, 6, 7 and
        // 4, 7, 5.
        tri.insert(tri.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
    }
    return SubmitWorldGeometry(out, geometry_, version_);
}

void ParticleSystemRenderer::Reflect(TypeBuilder<ParticleSystemRenderer>& t) {
    (void)t;
}

}  // namespace engine
