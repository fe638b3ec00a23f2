// The game-data getters against the raw work under them. GetModeData(1) builds the career
// mode record with its references; goal: 30 us or less. GetModeData(3) builds the truck mode
// with its six vehicles and their 90 items, the heaviest record of the game. GetUserData is
// the cached record that per-frame code reads. The baseline is parsing the resource with
// nlohmann::json, for scale.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTypes.h"
#include "game/core/GDEModeDataData.h"
#include "game/core/GDEUserDataData.h"
#include "game/core/Main.h"
#include "kits/KitTypes.h"

namespace {

namespace fs = std::filesystem;

// A headless engine over a preference store in a folder of its own.
struct World {
    fs::path dir =
        fs::temp_directory_path() / ("cargotown-bench-gamedata-" + std::to_string(getpid()));
    std::unique_ptr<engine::Engine> engine;
    game::Main* main = nullptr;

    World() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Paths::SetDataDirOverride(dir);
        engine::PlayerPrefs::Open(dir);
        static bool registered = false;
        if (!registered) {
            engine::RegisterEngineTypes();
            kits::RegisterKitTypes();
            game::RegisterGameTypes();
            registered = true;
        }
        engine = std::make_unique<engine::Engine>();
        main = game::Main::Sington();
        // Some saved progress, as a player has it.
        main->GetUserData()->set_money(5000);
        main->GetModeData(1)->set_nowlevel(4);
        main->GetModeData(3)->set_nowCar(main->GetModeData(3)->Car_list[2]);
    }
    ~World() {
        engine.reset();
        engine::PlayerPrefs::Close();
        engine::Paths::ClearOverride();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_GetModeData_Mode1(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.main->GetModeData(1));
}
BENCHMARK(BM_GetModeData_Mode1)->Unit(benchmark::kMicrosecond);

void BM_GetModeData_Mode3(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.main->GetModeData(3));
}
BENCHMARK(BM_GetModeData_Mode3)->Unit(benchmark::kMicrosecond);

void BM_GetUserData(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.main->GetUserData()->money());
}
BENCHMARK(BM_GetUserData);

void BM_RawJsonParseOfTheResource(benchmark::State& state) {
    auto text =
        engine::File::ReadAllText(engine::Resources::assetRoot() / "Resources" / "gde_data.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(*text));
}
BENCHMARK(BM_RawJsonParseOfTheResource)->Unit(benchmark::kMicrosecond);

}  // namespace
