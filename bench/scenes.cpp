// Loading a scene file of 1,000 objects (each with a behaviour of five designer fields, one a
// reference to its neighbour; every tenth with two children), against nlohmann-json parsing
// the same text and nothing else. The ratio is the cost of building objects on top of the parse.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/assets/SceneFile.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Scene.h"

namespace {

// The component that the generated scene attaches to each top-level object. The names registered
// in Reflect are the keys SceneText writes under "fields", so the two must change together.
class Crate : public engine::MonoBehaviour {
    ENGINE_OBJECT(Crate, engine::MonoBehaviour)
  public:
    int number = 0;
    float weight = 1.0f;
    std::string label;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> next;
    static void Reflect(engine::TypeBuilder<Crate>& t) {
        t.Field("number", &Crate::number)
            .Field("weight", &Crate::weight)
            .Field("label", &Crate::label)
            .Field("offset", &Crate::offset)
            .Field("next", &Crate::next);
    }
};

constexpr int kObjects = 1000;

// Builds the scene as compact JSON text. Object i gets id i + 1 and refers to the next id; the
// last one, id 1000, refers back to 1. The references form a ring, and all but the last point at
// an object further down the text.
std::string SceneText() {
    nlohmann::json objects = nlohmann::json::array();
    int id = 1;
    for (int i = 0; i < kObjects; ++i) {
        nlohmann::json o = {
            {"id", id},
            {"name", "Crate" + std::to_string(i)},
            {"transform",
             {{"localPosition", {i * 1.5, 0.0, -i * 0.5}}, {"localEulerAngles", {0, i % 360, 0}}}},
            {"components",
             {{{"type", "Crate"},
               {"fields",
                {{"number", i},
                 {"weight", 2.5},
                 {"label", "box " + std::to_string(i)},
                 {"offset", {0.0, 1.0, 0.0}},
                 {"next", {{"ref", i + 1 < kObjects ? id + 1 : 1}}}}}}}}};
        ++id;
        // This holds for 100 of the 1,000 objects and adds 200 children, which the item counts
        // leave out.
        if (i % 10 == 0) {
            o["children"] = {{{"name", "Lid"}}, {{"name", "Base"}}};
        }
        objects.push_back(std::move(o));
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void BM_ParseSceneJsonOnly(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        // Keeps the compiler from dropping a parse whose result is unused. The tree is also
        // destroyed inside the timed pass, as it is in BM_LoadSceneFile.
        benchmark::DoNotOptimize(j);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ParseSceneJsonOnly)->Unit(benchmark::kMillisecond);

void BM_LoadSceneFile(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::RegisterEngineTypes();
    // Registered before the first load, because the text names its component type as "Crate".
    engine::Register<Crate>();
    const std::string text = SceneText();
    engine::Engine eng;
    engine::Scene* scene = eng.activeScene();
    for (auto _ : state) {
        auto j = engine::SceneFile::Parse(text, "bench.json");
        auto roots = engine::SceneFile::Load(*j, scene, "bench.json");
        // The expected count covers the top-level objects, not the Lid and Base children.
        if (!roots || roots->size() != kObjects) {
            state.SkipWithError("the scene did not load");
            break;
        }
        // Removing the objects is not timed, but it has to happen in each pass, or the scene would
        // grow by 1,000 crates every time.
        state.PauseTiming();
        for (engine::GameObject* g : *roots)
            engine::Object::DestroyImmediate(g);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
