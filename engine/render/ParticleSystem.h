#pragma once
// A small particle system: particles are emitted from a cone or a sphere at a rate (and in
// bursts by Emit), fly at their start speed under gravity, and die after their lifetime. The
// ParticleSystemRenderer on the same object (added with the system) draws them as quads that
// face the camera. Enough for rain, snow, jets and explosions.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleShape { Cone = 0, Sphere = 1, Box = 2 };
enum class ParticleSpace { Local = 0, World = 1 };

class ParticleSystem final : public Component {
    ENGINE_OBJECT(ParticleSystem, Component)
  public:
    struct Particle {
        Vector3 position;  // in the system's space (see simulationSpace)
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    // Designer fields, with the original component's defaults.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    float emissionRate = 10.0f;  // particles a second
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone half angle, degrees
    float shapeRadius = 1.0f;
    Vector3 boxSize = Vector3(1, 1, 1);
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // Fades the alpha towards the end of a particle's life.
    bool fadeOut = true;

    void Play();
    // Stops emitting; the living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Sets the random numbers of the system (runs are repeatable).
    void SetSeed(uint32_t seed) { random_.seed(seed); }

    // Advances the system by dt seconds (the particle system runner calls it each frame).
    void Simulate(float dt);

    static void Reflect(TypeBuilder<ParticleSystem>& t);

  protected:
    void Awake() override;

  private:
    void EmitOne();
    std::vector<Particle> particles_;
    std::mt19937 random_{12345u};
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

class ParticleSystemRenderer final : public Renderer {
    ENGINE_OBJECT(ParticleSystemRenderer, Renderer)
  public:
    bool LocalBounds(Bounds& out) const override;
    bool BuildDraw(RenderDraw& out, const Camera& camera) override;

    static void Reflect(TypeBuilder<ParticleSystemRenderer>& t);

  private:
    MeshGeometry geometry_;
    uint64_t version_ = 0;
};

}  // namespace engine
