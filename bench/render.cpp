// One frame on the EGL backend with 500 lit renderers and a full interface (panels, icons and
// texts over the whole screen), against an empty frame (a camera, nothing to draw). The
// ratio_to_empty counter is the full frame's time over the empty frame's, measured in the
// same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EglBackend.h"
#include "engine/render/GLHeaders.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Gives the render system a 1280 by 720 backend and passes ownership to it. Callers construct
// their Engine first and give up on the measurement when this returns false.
bool StartEgl() {
    std::string error;
    auto egl = EglBackend::Create(1280, 720, &error);
    if (!egl) {
        std::fprintf(stderr, "no EGL: %s\n", error.c_str());
        return false;
    }
    RenderSystem::Ensure().SetBackend(std::move(egl));
    return true;
}

void AddCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->set_position(Vector3(0, 12, -30));
    cam->transform()->LookAt(Vector3(0, 0, 10));
    GameObject::Create("Sun")->AddComponent<Light>();
}

// Lays the objects out in rows of 25, two units apart, cycling through the three shapes. Object 26
// is column 1 of row 1, at x = -23, z = 2; 500 objects fill 20 rows, up to z = 38.
void AddRenderers(int count) {
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder};
    for (int i = 0; i < count; ++i) {
        GameObject* go = Primitives::CreatePrimitive(kinds[i % 3]);
        go->transform()->set_position(Vector3((i % 25) * 2.0f - 25.0f, 0.5f, (i / 25) * 2.0f));
        // The three channels cycle with periods 7, 5 and 3, so a colour repeats only after 105
        // objects.
        go->GetComponent<MeshRenderer>()->material()->set_color(
            Color((i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f));
    }
}

// A screen full of interface: a canvas with a grid of panels, each with an icon and a label.
void AddCanvas() {
    GameObject* root = GameObject::Create("Canvas", RectTransform::StaticType());
    root->AddComponent<Canvas>();
    // Twelve rows of eight cells, 160 by 60 each, add up to the 1280 by 720 of the backend. That
    // makes 96 panels, with 192 images and 96 texts between them.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            // Places a rectangle by its offset from the parent's lower left corner. Both anchors
            // sit on the same point, so sizeDelta is the size itself. The cast is unchecked: the
            // object must have been created with a RectTransform, as all those here are.
            auto place = [](GameObject* go, Transform* parent, Rect r) {
                auto* rt = static_cast<RectTransform*>(go->transform());
                rt->SetParent(parent, false);
                rt->set_anchorMin(Vector2(0, 0));
                rt->set_anchorMax(Vector2(0, 0));
                rt->set_pivot(Vector2(0, 0));
                rt->set_anchoredPosition(Vector2(r.x, r.y));
                rt->set_sizeDelta(Vector2(r.width, r.height));
            };
            GameObject* panel = GameObject::Create("Panel", RectTransform::StaticType());
            place(panel, root->transform(), Rect(x * 160.0f + 4, y * 60.0f + 4, 152, 52));
            panel->AddComponent<Image>()->set_color(Color(0, 0, 0, 0.5f));
            GameObject* icon = GameObject::Create("Icon", RectTransform::StaticType());
            place(icon, panel->transform(), Rect(4, 6, 40, 40));
            icon->AddComponent<Image>()->set_color(Color(1, 0.8f, 0.2f, 1));
            GameObject* label = GameObject::Create("Label", RectTransform::StaticType());
            place(label, panel->transform(), Rect(50, 0, 100, 52));
            Text* t = label->AddComponent<Text>();
            t->set_fontSize(18);
            t->set_alignment(TextAnchor::MiddleLeft);
            // The numbers run from 1 to 96, so no two labels share a text.
            t->set_text("Level " + std::to_string(y * 8 + x + 1));
        }
}

// A frame counts once the rasteriser has finished it, not when its commands are queued.
void FinishedFrame(Engine& eng) {
    eng.RunFrame();
    glFinish();
}

// Mean wall time of a finished frame; frames must be above zero. The steady clock is used because
// it does not jump when the system time is adjusted.
double SecondsPerFrame(Engine& eng, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        FinishedFrame(eng);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Measured once per process: the static initialiser runs on the first call and later calls return
// the stored figure, which matters because the library may run a benchmark function several times.
// The lambda's Engine is destroyed before the caller builds its own. Without EGL the result is 0.
double EmptyFrameSeconds() {
    static double seconds = [] {
        Engine eng;
        if (!StartEgl()) return 0.0;
        AddCamera();
        // Ten untimed frames keep first-use costs out of the mean.
        eng.RunFrames(10);
        return SecondsPerFrame(eng, 100);
    }();
    return seconds;
}

void BM_EmptyFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    RegisterEngineTypes();
    Engine eng;
    if (!StartEgl()) {
        state.SkipWithError("no EGL");
        return;
    }
    AddCamera();
    eng.RunFrames(10);
    for (auto _ : state)
        FinishedFrame(eng);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_FullFrame(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    RegisterEngineTypes();
    // Taken before this function's Engine exists, so the two engines do not overlap.
    const double empty = EmptyFrameSeconds();
    Engine eng;
    if (!StartEgl()) {
        state.SkipWithError("no EGL");
        return;
    }
    AddCamera();
    AddRenderers(500);
    AddCanvas();
    eng.RunFrames(10);
    // Timed apart from the benchmark loop, with the same helper as the empty frame, so that both
    // sides of the ratio are measured alike.
    const double full = SecondsPerFrame(eng, 20);
    for (auto _ : state)
        FinishedFrame(eng);
    // Zero marks an empty frame that could not be measured. Otherwise 2 ms empty and 10 ms full
    // give 5.
    state.counters["ratio_to_empty"] = empty > 0 ? full / empty : 0;
    state.counters["empty_ms"] = empty * 1000;
    state.counters["full_ms"] = full * 1000;
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
