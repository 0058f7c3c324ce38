#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedRenderer.h"

namespace engine {
namespace {

constexpr std::string_view model = "cervus_canadensis.glb";

void MeasureFrames(benchmark::State& state, std::string_view controllerXml, int count,
                   std::string_view templateName = {}) {
    const ManualClock clock;
    Engine engine({.clock = &clock});
    const DataNode written = DataNode::Parse(controllerXml, "bench");
    const auto controller = std::make_shared<AnimatorController>(AnimatorController::Read(ValueSource(written)));
    for (int index = 0; index < count; ++index) {
        const auto object =
            templateName.empty() ? SceneObject::Create("animated") : Templates::Instantiate(templateName);
        object->AddComponent<Animator>()->SetController(controller);
    }
    // Ten seconds, so that every state has been visited before the measuring starts.
    for (int frame = 0; frame < 600; ++frame) engine.Step();

    const size_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) engine.Step();
    state.counters["allocations"] = {static_cast<double>(bench::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}

/// Bar: 0.1 ms, and no allocation.
void FrameOf10WalkingAnimals(benchmark::State& state) {
    MeasureFrames(state, R"(<Controller model="cervus_canadensis" rootBone="Root" clip="Walk" loop="true"/>)", 10,
                  model);
}
BENCHMARK(FrameOf10WalkingAnimals)->Unit(benchmark::kMicrosecond);

/// Animals that go on from state to state, fading each into the next. Bar: no allocation.
void FrameOf10AnimalsChangingState(benchmark::State& state) {
    MeasureFrames(state, R"(<Controller model="cervus_canadensis" rootBone="Root">
      <State name="Walk" clip="Walk" fade="0.3"><Go to="Graze" after="1"/></State>
      <State name="Graze" clip="Idle0" fade="0.3"><Go to="Walk" after="1"/></State>
    </Controller>)",
                  10, model);
}
BENCHMARK(FrameOf10AnimalsChangingState)->Unit(benchmark::kMicrosecond);

/// Most animators of the interface have played their clip and wait. Bar: 0.05 ms, and no allocation.
void FrameOf1000RestingAnimators(benchmark::State& state) {
    MeasureFrames(state, R"(<Controller><Track scale="0: 0, 0.2: 1"/></Controller>)", 1000);
}
BENCHMARK(FrameOf1000RestingAnimators)->Unit(benchmark::kMicrosecond);

/// What a shot costs: baking a pose, and the first ray against it. Bar: 2 ms.
void RayAgainstAFreshPose(benchmark::State& state) {
    const ManualClock clock;
    const Engine engine({.clock = &clock});
    const auto skin = Templates::Instantiate(model)->FindDescendant("LOD1")->GetComponent<SkinnedRenderer>();
    const auto collider = SceneObject::Create("collider")->AddComponent<MeshCollider>();
    collider->mesh = std::make_shared<Mesh>();
    for ([[maybe_unused]] auto _ : state) {
        skin->BakeMesh(*collider->mesh);
        benchmark::DoNotOptimize(collider->Raycast({{20, 1.2f, 0}, -axis::right}));
    }
}
BENCHMARK(RayAgainstAFreshPose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
