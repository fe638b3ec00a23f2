/*
 * Tests particle systems by their numbers and the line and blob shadow by their pixels. The
 * particle tests need no picture: they set public fields, then emit directly or run frames, and
 * look at the live particles. The drawing test builds a scene seen from straight above, so that
 * world positions turn into pixels simply.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "tests/support/RenderContext.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

Camera* GreyScreenCamera(Vector3 position) {
    // Clears render settings first, so that nothing set earlier colours the picture.
    RenderSettings::Reset();
    GameObject* go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform()->set_position(position);
    Camera* cam = go->AddComponent<Camera>();
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color(0.5f, 0.5f, 0.5f, 1));
    return cam;
}

ParticleSystem* Emitter(bool play) {
    GameObject* go = GameObject::Create("Rain");
    // The object is inactive while the component is added, so playOnAwake is already set when it
    // wakes. Added to an active object, the system would wake with the default value.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = play;
    go->SetActive(true);
    return ps;
}

}  // namespace

TEST(Particles, EmitAtTheRateAndDieAfterTheirLifetime) {
    testsupport::TestEngine env;
    ParticleSystem* ps = Emitter(true);
    ps->emissionRate = 60;
    ps->startLifetime = 0.5f;
    EXPECT_TRUE(ps->isPlaying());
    ASSERT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr) << "added with the system";
    env.Frames(15);  // a quarter second at 60 a second
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    // At 60 a second and half a second of life, births and deaths balance at 60 * 0.5 = 30.
    env.Frames(60);
    // Half a second of particles stays alive at a time.
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // 40 frames are two thirds of a second, longer than the lifetime, so the particles left after
    // Stop() have run out.
    env.Frames(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(Particles, BurstsFallUnderGravityAndRespectTheLimit) {
    testsupport::TestEngine env;
    ParticleSystem* ps = Emitter(false);
    ps->maxParticles = 50;
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    // Long enough that no particle dies while its fall is measured.
    ps->startLifetime = 10;
    ps->simulationSpace = ParticleSpace::World;
    ps->Emit(80);
    // The 30 particles above the limit are dropped.
    EXPECT_EQ(ps->particleCount(), 50);
    const float y0 = ps->particles()[0].position.y;
    // The elapsed time is read from the clock, because whole frames need not add up to exactly one
    // second.
    const double start = Time::timeAsDouble();
    env.RunSeconds(1.0);
    // Falling from rest: g t^2 / 2, give or take the frame steps.
    const double t = Time::timeAsDouble() - start;
    const float y = ps->particles()[0].position.y;
    EXPECT_NEAR(y - y0, -0.5 * 9.81 * t * t, 0.2);
    ps->Pause();
    env.Frames(10);
    EXPECT_FLOAT_EQ(ps->particles()[0].position.y, y) << "paused";
    // Passing true removes the particles at once, while a plain Stop() lets them live out their
    // time.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, ConeSpreadsWithinItsAngleAndSphereAllAround) {
    testsupport::TestEngine env;
    ParticleSystem* ps = Emitter(false);
    // With no radius the particles leave from one point, and the cone opens along +z. The check
    // allows half a degree more than the angle for rounding.
    ps->shapeAngle = 10;
    ps->shapeRadius = 0;
    ps->Emit(200);
    for (const auto& p : ps->particles()) {
        Vector3 d = p.velocity.normalized();
        EXPECT_GT(d.z, std::cos(10.5f * 3.14159265f / 180.0f));
    }
    // The cone's particles must go first, or they would be counted with the sphere's.
    ps->Clear();
    ps->shape = ParticleShape::Sphere;
    ps->Emit(400);
    int back = 0;
    for (const auto& p : ps->particles())
        if (p.velocity.z < 0) ++back;
    // An even spread sends about 200 of the 400 backwards. The limits lie 80 to either side, far
    // beyond chance.
    EXPECT_GT(back, 120);
    EXPECT_LT(back, 280);
}

TEST(Effects, LineAndBlobShadowDrawOnEgl) {
    testsupport::TestEngine env;
    std::string error;
    ASSERT_TRUE(testsupport::UseEglRendering(200, 200, &error)) << error;
    Camera* cam = GreyScreenCamera(Vector3(0, 10, 0));
    cam->transform()->set_rotation(Quaternion::Euler(90, 0, 0));  // looking straight down
    cam->set_orthographic(true);
    // Half the visible height: 10 world units fill 200 pixels, so one unit is 20 pixels.
    cam->set_orthographicSize(5);

    // A white floor, a blob shadow cast on it from above the left half.
    GameObject* floor = Primitives::CreatePrimitive(PrimitiveType::Plane);
    Material* floorMat = floor->GetComponent<MeshRenderer>()->material();
    // An unlit shader keeps the floor pure white without a light in the scene.
    floorMat->set_shader(Shader::Find("Unlit/Color"));
    floorMat->set_color(Color::white());
    GameObject* shadowGo = GameObject::Create("Blob Shadow");
    shadowGo->transform()->set_position(Vector3(-2.5f, 3, 0));
    shadowGo->transform()->set_rotation(Quaternion::Euler(90, 0, 0));
    auto* proj = shadowGo->AddComponent<Projector>();
    proj->set_orthographic(true);
    proj->set_orthographicSize(1);
    Material* shadowMat = Material::New(Shader::Find("Unlit/Transparent"));
    // Black at 0.6 leaves 0.4 of the white floor, about 102, which lies between the limits of 60
    // and 140 checked below.
    shadowMat->set_color(Color(0, 0, 0, 0.6f));
    proj->set_sharedMaterial(shadowMat);

    // A red line across the right half.
    GameObject* lineGo = GameObject::Create("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    // Runs one unit above the floor at x = 1. A width of 0.4 covers 0.8 to 1.2, so the sample at
    // 1.5 must show floor.
    line->SetPositions({Vector3(1, 1, -3), Vector3(1, 1, 3)});
    line->set_startWidth(0.4f);
    line->set_endWidth(0.4f);
    line->set_startColor(Color::red());
    line->set_endColor(Color::red());
    line->set_sharedMaterial(Material::New(Shader::Find("Unlit/Color")));

    env.Frames(2);
    CapturedImage img = RenderSystem::Get()->ReadScreen();
    testsupport::KeepPicture(img, "effects");
    // World x maps to screen x, world z to screen y (the camera looks down with +z up).
    auto at = [&](float wx, float wz) {
        // Seen straight down without perspective, height does not shift a point, so floor
        // positions also find the raised line.
        Vector3 s = cam->WorldToScreenPoint(Vector3(wx, 0, wz));
        return testsupport::PixelAt(img, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_GT(at(2.5f, 2).r, 240) << "plain floor";
    auto shadow = at(-2.5f, 0);
    EXPECT_LT(shadow.r, 140) << "the blob shadow darkens the floor";
    EXPECT_GT(shadow.r, 60) << "but lets it show through";
    auto onLine = at(1, 0);
    EXPECT_GT(onLine.r, 200);
    EXPECT_LT(onLine.g, 40);
    EXPECT_GT(at(1.5f, 0).g, 240) << "the line is only as wide as set";
}
