#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "app/Application.h"
#include "engine/base/Services.h"
#include "engine/system/Device.h"
#include "screens/startup/SplashScreen.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;

bool SplashHasLoaded() {
    const auto splash = Manager::m.windowManager ? Manager::m.windowManager->GetWindow<SplashScreen>() : nullptr;
    return splash && splash->HasLoaded();
}

/// A first start, from nothing to the splash screen's three signals, the intro included. Frames keep their real pace;
/// nothing is drawn.
void StartUntilLoaded(benchmark::State& state) {
    const Options options{.dataDir = std::filesystem::temp_directory_path() / fmt::format("vantel-bench-{}", getpid())};
    for (auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            const SystemClock clock;
            Application application(options, {.clock = &clock});
            Services::Provide<Device>(std::make_shared<ScriptedDevice>());
            for (auto due = start; !SplashHasLoaded(); due += FromSeconds(Time::frameSeconds)) {
                if (due - start > 30s) return state.SkipWithError("the game did not load");
                std::this_thread::sleep_until(due);
                application.GetEngine().Step();
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::filesystem::remove_all(options.dataDir);
    }
}
BENCHMARK(StartUntilLoaded)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantel
