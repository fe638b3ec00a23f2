/*
 * Assembles a fixed scene in one pass: camera and sun, ambient light and sky, coloured primitives
 * on a ground plane, then a canvas with a title. Each object is created by the engine and
 * configured through the pointer it returns, and the function keeps none of them. The canvas has
 * to exist before the corner helper runs, because the helper parents its rectangles to it.
 */
#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

void BuildDemoScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->set_position(Vector3(0, 4, -10));
    // LookAt works from the current position, so it follows set_position. From height 4 and 10
    // units back to a point at height 0.5, the view tilts down about 19 degrees.
    cam->transform()->LookAt(Vector3(0, 0.5f, 0));

    GameObject* sun = GameObject::Create("Directional Light");
    Light* light = sun->AddComponent<Light>();
    light->set_intensity(1.1f);
    sun->transform()->set_rotation(Quaternion::Euler(50, -30, 0));
    RenderSettings::set_ambientLight(Color(0.35f, 0.37f, 0.42f));

    Material* sky = Material::New(Shader::Find("Skybox/Gradient"));
    sky->set_color(Color(0.30f, 0.52f, 0.86f));
    sky->SetColor("_horizonColor", Color(0.78f, 0.86f, 0.95f));
    RenderSettings::set_skybox(sky);

    GameObject* ground = Primitives::CreatePrimitive(PrimitiveType::Plane);
    ground->set_name("Ground");
    ground->transform()->set_localScale(Vector3(3, 1, 3));
    ground->GetComponent<MeshRenderer>()->material()->set_color(Color(0.42f, 0.45f, 0.40f));

    const Color colours[] = {Color(0.85f, 0.2f, 0.15f), Color(0.15f, 0.45f, 0.85f),
                             Color(0.95f, 0.75f, 0.1f), Color(0.2f, 0.7f, 0.3f)};
    // The bound must match the number of colours. The boxes stand at x = -3, -1, 1 and 3, with z
    // alternating between 0 and 1.5 and the yaw growing by 20 degrees. A height of 0.75 is half
    // the 1.5 scale, which puts the underside of a unit cube at 0.
    for (int i = 0; i < 4; ++i) {
        GameObject* box = Primitives::CreatePrimitive(PrimitiveType::Cube);
        box->set_name("Container");
        box->transform()->set_position(Vector3(-3.0f + i * 2.0f, 0.75f, (i % 2) * 1.5f));
        box->transform()->set_localScale(Vector3(1.5f, 1.5f, 1.5f));
        box->transform()->set_rotation(Quaternion::Euler(0, i * 20.0f, 0));
        box->GetComponent<MeshRenderer>()->material()->set_color(colours[i]);
    }
    GameObject* pole = Primitives::CreatePrimitive(PrimitiveType::Cylinder);
    pole->set_name("Pole");
    pole->transform()->set_position(Vector3(4, 1, 3));
    GameObject* ball = Primitives::CreatePrimitive(PrimitiveType::Sphere);
    ball->transform()->set_position(Vector3(4, 2.5f, 3));

    // The name of the game in the lower left corner, over a dark strip.
    GameObject* canvas = GameObject::Create("Canvas", RectTransform::StaticType());
    canvas->AddComponent<Canvas>();
    // Anchors and pivot all sit at (0, 0), so r.x and r.y are the offset from the canvas's lower
    // left corner, and with coinciding anchors sizeDelta is the full size.
    auto corner = [&](const char* name, Rect r) {
        GameObject* go = GameObject::Create(name, RectTransform::StaticType());
        // The cast holds because the object was created with RectTransform as its transform type.
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetParent(canvas->transform(), false);
        rt->set_anchorMin(Vector2(0, 0));
        rt->set_anchorMax(Vector2(0, 0));
        rt->set_pivot(Vector2(0, 0));
        rt->set_anchoredPosition(Vector2(r.x, r.y));
        rt->set_sizeDelta(Vector2(r.width, r.height));
        return go;
    };
    corner("Strip", Rect(0, 0, 260, 44))->AddComponent<Image>()->set_color(Color(0, 0, 0, 0.55f));
    Text* title = corner("Title", Rect(12, 0, 240, 44))->AddComponent<Text>();
    title->set_text("Cargo <color=#ffcc33>Town</color>");
    title->set_fontSize(28);
    title->set_fontStyle(FontStyle::Bold);
    title->set_alignment(TextAnchor::MiddleLeft);
    title->set_color(Color::white());
}

}  // namespace app
