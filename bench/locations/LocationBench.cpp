/*
 * Measures locations run by themselves in an engine: loading one, drawing it with and without its
 * vegetation batcher, and stepping it undrawn. Each benchmark makes a Stage, which picks the scene
 * from the benchmark's argument and sets the quality before anything is loaded. Load then brings
 * in the scene and runs its first frame, so the later measurements start from a location that has
 * already been stepped.
 */
#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/system/Display.h"
#include "locations/Location.h"
#include "locations/batching/LocationBatcher.h"

namespace vantel {
namespace {

constexpr std::array sceneNames{"location_forest", "location_snow", "location_lakeside"};

/// An engine that opens locations by themselves, as the high preset would have them.
struct Stage {
    // The argument is an index into sceneNames, 0 to 2, and at() throws for others. The engine is
    // a member and so exists before this body registers components and sets quality and keyword.
    explicit Stage(benchmark::State& state) : sceneName(sceneNames.at(state.range(0))) {
        state.SetLabel(sceneName);
        RegisterGameComponents();
        QualitySettings::Current() = {.antiAliasing = 4, .shadowResolution = ShadowResolution::High};
        Shader::Globals().EnableKeyword("USE_WIND");
    }

    Ref<Location> Load() {
        const auto location = Scenes::LoadAdditive(sceneName)->Find<Location>();
        location->vegetationBatcher->ChangeSortingOrder(SortOrderSettingsEnum::FRONT_TO_BACK);
        engine.Step();
        return location;
    }

    void MeasurePictures(benchmark::State& state) {
        Display display({.offscreen = true});
        const auto draw = [&] {
            engine.Step(true);
            display.Present();
        };
        // One picture ahead of the count, so that what only the first one allocates is left out.
        draw();
        const size_t before = bench::AllocationCount();
        for (auto iteration : state) draw();
        state.counters["allocations"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                           benchmark::Counter::kAvgIterations);
        // These two describe the last picture alone, whereas allocations are averaged over the
        // iterations.
        state.counters["draw_calls"] = Graphics::Statistics().drawCalls;
        state.counters["triangles"] = Graphics::Statistics().triangles;
    }

    const char* sceneName;
    ManualClock clock;
    Engine engine{{.clock = &clock}};
};

/// From the request to the end of the first frame: reading, shaping, planting and merging.
void LoadLocation(benchmark::State& state) {
    Stage stage(state);
    for (auto iteration : state) {
        const Ref<Location> location = stage.Load();
        // The location is unloaded off the clock, so that each iteration times a load and nothing
        // of the clearing up.
        state.PauseTiming();
        Scenes::Unload(&location->Host().GetScene());
        stage.engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadLocation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void PictureOfLocation(benchmark::State& state) {
    Stage stage(state);
    stage.Load();
    stage.MeasurePictures(state);
}
BENCHMARK(PictureOfLocation)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

/// As the intro shows it, with every plant drawn by itself.
void PictureOfUnbatchedLocation(benchmark::State& state) {
    Stage stage(state);
    // Switched off only after Load, which has set the batcher's sorting order and stepped one
    // frame with it.
    stage.Load()->vegetationBatcher->SetEnabled(false);
    stage.MeasurePictures(state);
}
BENCHMARK(PictureOfUnbatchedLocation)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void UndrawnFrameOfLocation(benchmark::State& state) {
    Stage stage(state);
    stage.Load();
    for (int frame = 0; frame < 60; ++frame) stage.engine.Step();
    const size_t before = bench::AllocationCount();
    for (auto iteration : state) stage.engine.Step();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UndrawnFrameOfLocation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantel
