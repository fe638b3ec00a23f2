// Loading the shared city scene as the game does (objects, components, colliders, then the
// merging of every part's static meshes), against nlohmann-json parsing the same file and
// nothing else. The ratio is what the city costs on top of reading its text.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "game/levels/BatchScene.h"
#include "kits/KitTypes.h"

namespace {

std::string CityText() {
    auto text =
        engine::File::ReadAllText(engine::Resources::assetRoot() / "Scenes" / "TwoCityScene.json");
    return text ? *text : std::string();
}

void BM_ParseCityJsonOnly(benchmark::State& state) {
    const std::string text = CityText();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_ParseCityJsonOnly)->Unit(benchmark::kMillisecond);

void BM_LoadCityAndMerge(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::RegisterEngineTypes();
    kits::RegisterKitTypes();
    game::RegisterGameTypes();
    const std::string text = CityText();
    engine::Engine eng;
    engine::Scene* scene = eng.activeScene();
    for (auto _ : state) {
        auto j = engine::SceneFile::Parse(text, "Scenes/TwoCityScene.json");
        auto roots =
            j ? engine::SceneFile::Load(*j, scene, "Scenes/TwoCityScene.json") : std::nullopt;
        if (!roots || roots->size() != 1) {
            state.SkipWithError("the city did not load");
            break;
        }
        engine::Transform* root = roots->front()->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (engine::Transform* s = root->GetChild(i)->Find("Static"))
                benchmark::DoNotOptimize(game::BatchScene::Combine(s->gameObject()));
        state.PauseTiming();
        engine::Object::DestroyImmediate(roots->front());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadCityAndMerge)->Unit(benchmark::kMillisecond);

}  // namespace
