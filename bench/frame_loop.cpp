// The engine's per-frame overhead: an empty scene, and 10,000 components that do nothing
// each frame and 10,000 that have an (empty) Update.
#include <benchmark/benchmark.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace {

// Times single engine frames, each benchmark with an engine of its own that is filled before the
// timed loop begins. The two component types differ in whether they override Update, so the gap
// between their results shows what calling it costs.
class Idle : public engine::MonoBehaviour {
    ENGINE_OBJECT(Idle, engine::MonoBehaviour)
};

class Ticking : public engine::MonoBehaviour {
    ENGINE_OBJECT(Ticking, engine::MonoBehaviour)
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// The objects are left to the current engine, so one must exist before the call.
template <class C>
void Populate(int count) {
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<C>();
}

void BM_EmptyScene(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine eng;
    // Two untimed frames keep first-frame work out of the measurement.
    eng.RunFrames(2);
    for (auto _ : state) eng.RunFrame();
}
BENCHMARK(BM_EmptyScene);

void BM_IdleComponents(benchmark::State& state) {
    engine::Engine eng;
    Populate<Idle>(static_cast<int>(state.range(0)));
    eng.RunFrames(2);
    for (auto _ : state) eng.RunFrame();
    // Counting components times frames makes the reported rate components per second, comparable
    // between the idle and updating runs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleComponents)->Arg(10000);

void BM_UpdatingComponents(benchmark::State& state) {
    engine::Engine eng;
    Populate<Ticking>(static_cast<int>(state.range(0)));
    eng.RunFrames(2);
    for (auto _ : state) eng.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdatingComponents)->Arg(10000);

}  // namespace
