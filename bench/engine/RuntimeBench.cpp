/*
 * Measures the engine's frame without drawing, and the copying of a template tree. The two frame
 * benchmarks build a scene, step it five times, and then report allocations per step as the
 * difference of two readings of the counter. The template benchmark writes its XML into a
 * temporary folder, starts an engine that has this folder among its asset roots, and times only
 * the Instantiate call.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// Cheap work for each frame, plus a number, a string and a reference as fields, which give the
// template benchmark several kinds of value.
class Ticker : public Component {
    void OnFrame() override { age += Time::Delta() * speed; }

    float age = 0;
    float speed = 1;
    std::string label = "ticker";
    Ref<Ticker> partner;

public:
    // Has no end: each NextFrame suspends it until a later frame, so a started routine stays
    // waiting for the whole benchmark.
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
        // Indices 0, 100, up to 9,900 start one, which makes 100 waiting routines among 10,000
        // components.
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

/// A frame, undrawn, of a still scene: a camera that culls 1,000 boxes, half of them out of its view, and a sun.
/// Bar: no allocation.
void UndrawnFrameOfStillScene(benchmark::State& state) {
    const ManualClock clock;
    Engine engine({.clock = &clock});
    SceneObject::Create("camera")->AddComponent<Camera>();
    SceneObject::Create("sun")->AddComponent<Light>();
    const auto cube = Resources::Require<Mesh>("cube");
    const auto lit = Resources::Require<Material>("Lit");
    for (int index = 0; index < 1'000; ++index) {
        const auto box = SceneObject::Create("box");
        // Rows of 40 boxes, one unit apart, with 4 units between rows: box 0 stands at x -20, z
        // -50, and box 999 at x 19, z 46. The division index / 40 is of integers, so a row shares
        // its z.
        box->SetPosition({static_cast<float>(index % 40 - 20), 0, static_cast<float>(index / 40 * 4 - 50)});
        const auto renderer = box->AddComponent<MeshRenderer>();
        renderer->mesh = cube;
        renderer->materials = {lit};
    }
    for (int frame = 0; frame < 5; ++frame) engine.Step();

    const size_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) engine.Step();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UndrawnFrameOfStillScene)->Unit(benchmark::kMicrosecond);

/// A list of 66 rows, each with an icon and a caption, that point at the list and at its first row.
constexpr std::string_view listOf200Objects = R"(<Object name="list"><Ticker/>
  <Object name="row{n}" repeat="66"><Ticker partner="@.." speed="{n}"/><Image color="#204030"/>
    <Object name="icon" size="40"><Image/></Object>
    <Object name="caption"><Text text="Row {n}" fontSize="28"/><Ticker partner="@row1" label="caption {i}"/></Object>
  </Object>
  <Object name="footer"><Text text="The end"/></Object>
</Object>)";

/// Bar: 0.5 ms.
void InstantiateTemplateOf200Objects(benchmark::State& state) {
    // Declared before the engine and so destroyed after it: the folder is removed once the engine
    // is gone.
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } const folder{std::filesystem::temp_directory_path() / fmt::format("vantel-bench-templates-{}", getpid())};
    std::filesystem::create_directories(folder.path / "templates");
    std::ofstream(folder.path / "templates" / "List.xml") << listOf200Objects;
    const ManualClock clock;
    EngineConfig config{.clock = &clock};
    config.assetRoots.insert(config.assetRoots.begin(), folder.path);
    Engine engine(config);
    ComponentTypes::Add<Ticker>();
    const Ref<SceneObject> list = Templates::Require("List");
    size_t objects = 0;
    // Counted on the template itself: the list, 66 rows of 3 objects and the footer make 1 + 198 +
    // 1 = 200.
    list->ForEachInTree([&](SceneObject&) { ++objects; });

    for ([[maybe_unused]] auto _ : state) {
        const Ref<SceneObject> instance = Instantiate(list);
        // Destroying the copy and stepping a frame stay out of the timing, and keep the copies of
        // earlier iterations from piling up.
        state.PauseTiming();
        instance->Destroy();
        engine.Step();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(InstantiateTemplateOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
