#include <benchmark/benchmark.h>

#include "core/content/ContentModel.h"
#include "core/content/json/Json.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"

namespace vantel {
namespace {

constexpr size_t documentBytes = 2 << 20;

/// The game's own document, with every kind of entry copied until it is as large as a live game's.
const std::string& LargeDocument() {
    static const std::string text = [] {
        const auto file = engine::EngineConfig::InstalledAssetRoots().front() / "content" / "model.json";
        Json original = ParseJson(engine::Resources::ReadFile(file));
        original.erase("server");
        Json large = original;
        for (int copy = 0; large.dump().size() < documentBytes; ++copy) {
            for (const char* section : {"animals", "locations", "boosters", "weapons", "events"}) {
                for (const auto& entry : original[section].items()) {
                    large[section][entry.key() + std::to_string(copy)] = entry.value();
                }
            }
        }
        return large.dump();
    }();
    return text;
}

void Measure(benchmark::State& state, const auto& read) {
    const std::string& text = LargeDocument();
    for (auto _ : state) benchmark::DoNotOptimize(read(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void ContentParseOnly(benchmark::State& state) {
    Measure(state, [](const std::string& text) { return Json::parse(text); });
}
BENCHMARK(ContentParseOnly)->Unit(benchmark::kMillisecond);

/// All that the content worker does; it should take at most twice the time of parsing alone.
void ContentParseAndConvert(benchmark::State& state) {
    Measure(state, ContentModel::Parse);
}
BENCHMARK(ContentParseAndConvert)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantel
