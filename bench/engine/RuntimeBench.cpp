#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

class Ticker : public Component {
    void OnFrame() override { age += Time::Delta() * speed; }

    float age = 0;
    float speed = 1;
    std::string label = "ticker";
    Ref<Ticker> partner;

public:
    void Follow(Ref<Ticker> other) { partner = other; }

    Routine Idle() {
        while (true) co_await NextFrame{};
    }

    VANTEL_FIELDS(Ticker, Component, speed, label, partner);
};

/// Bar: 0.2 ms, and no allocation.
void FrameOf10000Components(benchmark::State& state) {
    const ManualClock clock;
    Engine engine({.clock = &clock});
    for (int index = 0; index < 10'000; ++index) {
        const auto ticker = SceneObject::Create("ticker")->AddComponent<Ticker>();
        if (index % 100 == 0) ticker->StartRoutine(ticker->Idle());
    }
    for (int frame = 0; frame < 5; ++frame) engine.Step();

    const size_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) engine.Step();
    const size_t allocations = bench::AllocationCount() - before;
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameOf10000Components)->Unit(benchmark::kMillisecond);

/// Bar: 0.5 ms.
void InstantiateTemplateOf200Objects(benchmark::State& state) {
    const ManualClock clock;
    Engine engine({.clock = &clock});
    ComponentTypes::Add<Ticker>();
    std::vector<Ref<Ticker>> tree{SceneObject::Create("root")->AddComponent<Ticker>()};
    for (size_t index = 1; index < 200; ++index) {
        const Ref<Ticker> parent = tree[index / 4];
        tree.emplace_back(SceneObject::Create("node", &parent->Host())->AddComponent<Ticker>())->Follow(parent);
    }

    for ([[maybe_unused]] auto _ : state) {
        const Ref<SceneObject> instance = tree.front()->Host().Clone();
        state.PauseTiming();
        instance->Destroy();
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplateOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
