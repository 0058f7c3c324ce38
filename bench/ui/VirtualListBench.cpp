/*
 * Measures a frame of a scrolled virtual list with 100 and with 10,000 elements. The list gets a
 * row and one number per element, and a handler that writes the number into the row's amount
 * whenever an element is set up. Each iteration then moves the content and steps the engine, and
 * the count of handler calls shows how many rows were set up meanwhile.
 */
#include <numeric>

#include <benchmark/benchmark.h>

#include "core/CoreComponents.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "ui/UiComponents.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

/// A whole frame in which the list has moved by more than a row, so that rows are recycled in each.
void ScrollStep(benchmark::State& state) {
    const ManualClock clock;
    Engine engine({.clock = &clock});
    RegisterCoreComponents();
    RegisterUiComponents();
    const auto canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    const auto items = Templates::Instantiate("Kit/ScrollArea", canvas)->FindChild("items");
    items->AddComponent<VerticalVirtualElementLayout>();
    const auto list = items->AddComponent<VirtualElementGroup>();

    const auto row = Templates::Instantiate("Kit/ListRow", canvas);
    for (const char* part : {"Kit/Avatar", "Kit/Name", "Kit/Amount"}) Templates::Instantiate(part, row);
    row->SetActive(false);

    std::vector<int> scores(static_cast<size_t>(state.range()));
    std::iota(scores.begin(), scores.end(), 0);
    list->AddWithData(row, scores);
    int64_t setUp = 0;
    list->OnElementSetup.Add(list,
                             [&setUp](Ref<VirtualElementGroup>, Ref<VirtualElement> element, Ref<SceneObject> object) {
                                 object->GetComponentInChildren<AmountDisplayer>()->SetAmount(element->data.As<int>());
                                 ++setUp;
                             });
    list->NotifyElementListChanged();

    constexpr float stepUnits = 131;
    const float range = list->Content()->Height() - canvas->GetComponent<RectTransform>()->Height();
    float travelled = 0;
    // Drops the setups made so far, so that only those of the measured steps count.
    setUp = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Moves along the list and back: with a range of 1,000, a `travelled` of 1,048 puts the
        // content at 952. Wrapping at twice the range, one full trip, keeps the float from growing
        // until adding 131 loses precision.
        travelled = Repeat(travelled + stepUnits, 2 * range);
        list->Content()->SetAnchoredPosition({0, PingPong(travelled, range)});
        engine.Step();
    }
    state.counters["objects"] = Scenes::ObjectCount();
    // Rows given an object in each step: the step does recycle.
    state.counters["setups"] = benchmark::Counter(static_cast<double>(setUp), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ScrollStep)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantel
