#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "app/Application.h"
#include "core/content/ContentModel.h"
#include "core/content/json/Json.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Background.h"
#include "engine/base/Services.h"
#include "engine/system/Device.h"
#include "screens/startup/SplashScreen.h"
#include "ui/windows/WindowManager.h"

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

bool SplashHasLoaded() {
    const auto splash = Manager::m.windowManager ? Manager::m.windowManager->GetWindow<SplashScreen>() : nullptr;
    return splash && splash->HasLoaded();
}

/// The conversion as the running game does it: on a worker, while frames go on at their real pace. The time is from
/// the start of the work to the frame that hears of its end; `longest_frame_ms` is the longest that the main thread
/// spent on one frame meanwhile, which a conversion on the main thread would make as long as the conversion itself.
void ContentConvertedWhileFramesGoOn(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const std::string& text = LargeDocument();
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } const folder{std::filesystem::temp_directory_path() / fmt::format("vantel-bench-content-{}", getpid())};
    const Options options{.dataDir = folder.path};
    {
        const SystemClock clock;
        Application application(options, {.clock = &clock});
        Services::Provide<Device>(std::make_shared<ScriptedDevice>());
        const auto step = [&application](Clock::time_point due) {
            std::this_thread::sleep_until(due);
            const auto before = Clock::now();
            application.GetEngine().Step();
            return Milliseconds(Clock::now() - before).count();
        };
        const auto loadStart = Clock::now();
        for (auto due = loadStart; !SplashHasLoaded(); due += FromSeconds(Time::frameSeconds)) {
            if (due - loadStart > std::chrono::seconds(30)) return state.SkipWithError("the game did not load");
            step(due);
        }

        const Owner owner;
        double longestFrame = 0;
        int frames = 0;
        for (auto iteration : state) {
            bool converted = false;
            std::shared_ptr<const ContentModel> model;
            const auto start = Clock::now();
            Background::Run([&](const std::stop_token&) { model = ContentModel::Parse(text); },
                            {&owner, [&converted] { converted = true; }});
            // The worker's report flips `converted` inside a step.
            for (auto due = start; !std::as_const(converted); due += FromSeconds(Time::frameSeconds), ++frames) {
                longestFrame = std::max(longestFrame, step(due));
            }
            if (!model) return state.SkipWithError("the conversion failed");
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["longest_frame_ms"] = longestFrame;
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(ContentConvertedWhileFramesGoOn)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantel
