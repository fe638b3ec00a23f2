/*
 * Exercises cameras, materials and shader lookup against a TestEngine that each test builds first,
 * so that objects created afterwards have an engine to live in. Most checks call the API and
 * compare the answer at once. The culling test has to run frames before it reads visibility, and
 * it uses the probe component to count the callbacks that reach an object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// With the default tag the camera stays out of Camera::main(), so a test has to ask for
// "MainCamera" by name.
Camera* MakeCamera(const char* name, Vector3 position, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->set_tag(tag);
    go->transform()->set_position(position);
    return go->AddComponent<Camera>();
}

// Compares axis by axis, so a failure names the component that is off. The tolerance absorbs float
// rounding in the projection round trips.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Counts the visibility callbacks its object gets.
class VisibilityProbe : public MonoBehaviour {
    ENGINE_OBJECT(VisibilityProbe, MonoBehaviour)
  public:
    // Running totals, never reset. The culling test checks them against its own totals, so a
    // callback sent twice for one change shows up as a count that is too high.
    int visible = 0, invisible = 0;

  protected:
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

}  // namespace

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    testsupport::TestEngine env;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Other", Vector3::zero());
    Camera* main = MakeCamera("Main", Vector3::zero(), "MainCamera");
    // "Other" is enabled and was created first; only its tag keeps it from being chosen.
    EXPECT_EQ(Camera::main(), main);
    // An inactive object and a disabled component are tried one at a time, each undone before the
    // next, so either alone must be enough to drop the camera.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->gameObject()->SetActive(true);
    main->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->set_enabled(true);
    other->set_depth(-1);
    main->set_depth(3);
    ASSERT_EQ(Camera::allCamerasCount(), 2);
    // The list runs from low depth to high: -1 comes before 3.
    EXPECT_EQ(Camera::allCameras().front(), other);
}

TEST(Camera, ScreenAndWorldPointsRoundTripInBothProjections) {
    testsupport::TestEngine env;
    // Position and rotation are off every simple axis, so a swapped axis or a forgotten
    // translation cannot cancel out.
    Camera* cam = MakeCamera("Cam", Vector3(1, 2, -10));
    cam->transform()->set_rotation(Quaternion::Euler(10, 20, 0));
    for (bool ortho : {false, true}) {
        cam->set_orthographic(ortho);
        const Vector3 world(2.0f, 1.5f, 3.0f);
        // The z of the screen point carries the depth. ScreenToWorldPoint needs it to pick one
        // point out of all those behind the same pixel.
        Vector3 screen = cam->WorldToScreenPoint(world);
        ExpectNear(cam->ScreenToWorldPoint(screen), world);
        // z is the distance in front of the camera.
        Vector3 local = cam->transform()->InverseTransformPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f);
    }
}

TEST(Camera, TheViewportCentreLiesAheadAndTheRayGoesThroughIt) {
    testsupport::TestEngine env;
    Camera* cam = MakeCamera("Cam", Vector3(0, 0, -10));
    int w, h;
    RenderSystem::ScreenSize(w, h);
    // The camera stands at z = -10 and looks along +z, so a depth of 4 gives -10 + 4 = -6.
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 4)), Vector3(0, 0, -6));
    ExpectNear(cam->WorldToScreenPoint(Vector3::zero()), Vector3(w / 2.0f, h / 2.0f, 10));
    // The top of the screen at distance d is d * tan(fov / 2) above the axis.
    Vector3 top = cam->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 10));
    // 30 degrees is half of the default field of view of 60, which gives 10 * tan(30) = 5.77.
    EXPECT_NEAR(top.y, 10 * std::tan(30.0f * 3.14159265f / 180.0f), 1e-3f);
    Ray ray = cam->ScreenPointToRay(Vector3(w * 0.75f, h * 0.25f, 0));
    Vector3 target = cam->ScreenToWorldPoint(Vector3(w * 0.75f, h * 0.25f, 25));
    // Measured from the ray's own origin, so the check holds wherever along the line of sight the
    // ray starts.
    Vector3 toTarget = (target - ray.origin).normalized();
    ExpectNear(ray.direction, toTarget);
    cam->set_orthographic(true);
    // Orthographic rays are parallel: even the corner pixel looks straight ahead.
    ExpectNear(cam->ScreenPointToRay(Vector3(0, 0, 0)).direction, Vector3::forward());
}

TEST(Camera, ViewportRectSetsThePixelRect) {
    testsupport::TestEngine env;
    Camera* cam = MakeCamera("Cam", Vector3::zero());
    int w, h;
    RenderSystem::ScreenSize(w, h);
    cam->set_rect(Rect(0.5f, 0, 0.5f, 0.5f));
    Rect px = cam->pixelRect();
    EXPECT_FLOAT_EQ(px.x, w / 2.0f);
    EXPECT_FLOAT_EQ(px.width, w / 2.0f);
    // Width and height are both halved, so the ratio remains that of the whole screen.
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(w) / h);
    // A rect partly off the target is cut to it.
    cam->set_rect(Rect(0.75f, 0, 0.5f, 1));
    // 0.75 + 0.5 reaches 1.25; cut at 1, a quarter of the width is left.
    EXPECT_FLOAT_EQ(cam->pixelRect().width, w / 4.0f);
}

TEST(Camera, CullingFollowsMaskDistanceAndViewAndSendsVisibilityOncePerChange) {
    testsupport::TestEngine env;
    Register<VisibilityProbe>();
    Camera* cam = MakeCamera("Cam", Vector3(0, 0, -10), "MainCamera");
    GameObject* cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    auto* probe = cube->AddComponent<VisibilityProbe>();
    auto* renderer = cube->GetComponent<MeshRenderer>();
    env.Frames(2);
    EXPECT_TRUE(renderer->isVisible());
    // Coming into view for the first time counts as a change, so the probe already stands at one.
    EXPECT_EQ(probe->visible, 1);

    // Each row builds on the state the rows before it left behind, so their order matters. The
    // expected results alternate, which makes every row a real change that must bring exactly one
    // callback.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool visible;
    } steps[] = {
        {"behind the camera", [&] { cube->transform()->set_position(Vector3(0, 0, -20)); }, false},
        {"back in view", [&] { cube->transform()->set_position(Vector3::zero()); }, true},
        {"layer not in the mask",
         [&] {
             // The cube stays on layer 8 for the later rows; the cull distance row relies on it.
             cube->set_layer(8);
             // All bits but bit 8 are set here. The next row's -1 sets every bit again.
             cam->set_cullingMask(~(1 << 8));
         },
         false},
        {"mask again", [&] { cam->set_cullingMask(-1); }, true},
        {"beyond the layer's cull distance",
         [&] {
             // One entry for each of the 32 layers. The cube is 10 away from the camera, beyond
             // the 5 given to its layer; the next row moves it to z = -7, only 3 away.
             std::vector<float> d(32, 0.0f);
             d[8] = 5.0f;
             cam->set_layerCullDistances(d);
         },
         false},
        {"inside it", [&] { cube->transform()->set_position(Vector3(0, 0, -7)); }, true},
        {"renderer switched off", [&] { renderer->set_enabled(false); }, false},
        {"on again", [&] { renderer->set_enabled(true); }, true},
        {"beyond the far plane",
         [&] {
             // With the layer distances gone, only the far plane can hide the cube: its centre is
             // 3 away and the plane is at 2.
             cam->set_layerCullDistances({});
             cam->set_farClipPlane(2);
         },
         false},
    };
    // Expected totals start from the present counts, and each row adds one to just one of them.
    int visible = probe->visible, invisible = probe->invisible;
    for (const Step& s : steps) {
        s.change();
        env.Frames(2);
        EXPECT_EQ(renderer->isVisible(), s.visible) << s.what;
        visible += s.visible ? 1 : 0;
        invisible += s.visible ? 0 : 1;
        EXPECT_EQ(probe->visible, visible) << s.what;
        EXPECT_EQ(probe->invisible, invisible) << s.what;
    }
}

TEST(Material, RendererInstanceLeavesTheSharedMaterialAlone) {
    testsupport::TestEngine env;
    GameObject* a = Primitives::CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = Primitives::CreatePrimitive(PrimitiveType::Sphere);
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    // Both primitives start on the same material, so a colour written through to it would show on
    // the sphere as well.
    Material* shared = ra->sharedMaterial();
    ASSERT_EQ(shared, rb->sharedMaterial());
    // The first call makes a copy and keeps it in the renderer; later calls hand back that same
    // copy.
    Material* own = ra->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->material(), own) << "made once";
    own->set_color(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::white());
    EXPECT_EQ(own->shader(), shared->shader());

    // Every slot gets a copy of its own, made once; the shared ones stay as they were.
    Material* second = Material::New(Shader::Find("Unlit/Color"));
    rb->set_sharedMaterials({shared, second});
    std::vector<Material*> mine = rb->materials();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_NE(mine[0], shared);
    // A material is copied even when no other renderer uses it.
    EXPECT_NE(mine[1], second);
    EXPECT_EQ(mine[1]->shader(), second->shader());
    EXPECT_EQ(rb->materials(), mine);
    EXPECT_EQ(rb->material(), mine[0]);
    // The copies have taken over the slots, so the shared list now returns them too.
    EXPECT_EQ(rb->sharedMaterials(), mine);

    // Named properties read their shader defaults until set.
    EXPECT_EQ(own->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(own->GetFloat("_Exposure"), 1.0f);
    own->SetFloat("_Exposure", 2.5f);
    own->set_mainTextureOffset(Vector2(0.25f, 0));
    own->set_mainTextureScale(Vector2(2, 2));
    EXPECT_FLOAT_EQ(own->GetFloat("_Exposure"), 2.5f);
    // The main texture setters and the "_MainTex" property reach the same value.
    EXPECT_EQ(own->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_FALSE(own->HasProperty("_NoSuch"));
}

TEST(Shader, FindGivesTheProgramTheNameSuggests) {
    testsupport::TestEngine env;
    struct Case {
        const char* name;
        ShaderKind kind;
    } cases[] = {
        {"Standard", ShaderKind::Lit},
        {"Mobile/Diffuse", ShaderKind::Lit},
        {"Unlit/Color", ShaderKind::Unlit},
        {"Unlit/Transparent", ShaderKind::Transparent},
        {"Particles/Additive", ShaderKind::Additive},
        {"Particles/Alpha Blended", ShaderKind::Transparent},
        {"Skybox/Procedural", ShaderKind::Sky},
    };
    for (const Case& c : cases) {
        Shader* s = Shader::Find(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->kind(), c.kind) << c.name;
        // A repeated lookup returns the same object, so shaders can be compared by pointer, as the
        // material test does.
        EXPECT_EQ(Shader::Find(c.name), s) << "found once";
    }
    EXPECT_EQ(Shader::Find(""), nullptr);
}
