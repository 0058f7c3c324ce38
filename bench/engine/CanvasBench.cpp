/*
 * Measures what one frame costs for a window of 500 graphics in three cases: nothing changes, one
 * text changes with each picture, and nothing changes and nothing is drawn. Each benchmark builds
 * its own engine, offscreen display and window, whose constructor draws a few pictures before
 * anything is counted. Measure then runs the given frame and reports how far the layout, mesh and
 * allocation counters moved, as an average per iteration.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Services.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Display.h"

namespace engine {
namespace {

/// A grid of 125 tiles, each with a frame, an icon and two texts.
struct WindowOf500Graphics {
    WindowOf500Graphics() {
        SceneObject::Create("camera")->AddComponent<Camera>()->clearFlags = ClearFlags::SolidColor;
        const auto window = SceneObject::Create("window");
        window->AddComponent<Canvas>();
        window->AddComponent<GridLayoutGroup>()->SetCellSize({120, 130});
        for (int index = 0; index < 125; ++index) {
            const auto tile = SceneObject::Create("tile", window);
            tile->AddComponent<Image>()->SetSprite(Resources::Require<Sprite>("kit_row"));
            const auto icon = SceneObject::Create("icon", tile)->AddComponent<Image>();
            icon->SetSprite(Resources::Require<Sprite>(index % 2 == 0 ? "coin" : "gem"));
            icon->Rectangle().SetOffsets({30, 35}, {-30, -35});
            for (const TextAnchor place : {TextAnchor::UpperCenter, TextAnchor::LowerCenter}) {
                // Each pass overwrites `label`, so it ends as the lower text of the last tile,
                // holding 124 * 37 = 4588.
                label = SceneObject::Create("label", tile)->AddComponent<Text>();
                label->SetAlignment(place);
                label->SetText(std::to_string(index * 37));
            }
        }
        // The first pictures find the room that the later ones use again.
        for (int picture = 0; picture < 3; ++picture) DrawPicture();
    }

    // The totals run on from the building of the window, so they are read just before the loop and
    // subtracted after it.
    void Measure(benchmark::State& state, const std::function<void()>& frame) {
        const auto layouts = Layout::RebuildCount();
        const auto joins = Services::Get<CanvasSystem>().JoinCount();
        const size_t allocations = bench::AllocationCount();
        for ([[maybe_unused]] auto _ : state) frame();
        // Before the counters, which allocate as they are added.
        const size_t allocated = bench::AllocationCount() - allocations;
        const auto perFrame = [](auto count) {
            return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
        };
        state.counters["layouts"] = perFrame(Layout::RebuildCount() - layouts);
        state.counters["meshes"] = perFrame(Services::Get<CanvasSystem>().JoinCount() - joins);
        state.counters["allocations"] = perFrame(allocated);
        // Taken as it stands after the last frame, neither subtracted nor averaged like the other
        // three.
        state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    }

    void DrawPicture() {
        engine.Step(true);
        display.Present();
    }

    ManualClock clock;
    // Members are built in this order: the engine is handed the clock's address, and the
    // constructor's body needs both engine and display to make and draw the scene.
    Engine engine{{.clock = &clock}};
    Display display{{.offscreen = true}};
    Ref<Text> label;
};

/// Bar: 20 draw calls, no layout, no mesh and no allocation.
void PictureOfUnchangedWindow(benchmark::State& state) {
    WindowOf500Graphics window;
    window.Measure(state, [&] { window.DrawPicture(); });
}
BENCHMARK(PictureOfUnchangedWindow)->Unit(benchmark::kMillisecond);

void PictureOfWindowWithCountingText(benchmark::State& state) {
    WindowOf500Graphics window;
    // One text of 250 changes before each picture, so the difference from the unchanged window is
    // the price of that change.
    window.Measure(state, [&] {
        window.label->SetText(std::to_string(Time::Frame()));
        window.DrawPicture();
    });
}
BENCHMARK(PictureOfWindowWithCountingText)->Unit(benchmark::kMillisecond);

void UndrawnFrameOfUnchangedWindow(benchmark::State& state) {
    WindowOf500Graphics window;
    window.Measure(state, [&] { window.engine.Step(); });
}
BENCHMARK(UndrawnFrameOfUnchangedWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
