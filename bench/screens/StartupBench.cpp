#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/Application.h"
#include "engine/base/Services.h"
#include "engine/system/Device.h"
#include "engine/system/Display.h"
#include "engine/system/Screen.h"
#include "screens/startup/SplashScreen.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using namespace std::chrono_literals;

bool SplashHasLoaded() {
    const auto splash = Manager::m.windowManager ? Manager::m.windowManager->GetWindow<SplashScreen>() : nullptr;
    return splash && splash->HasLoaded();
}

/// Seconds since this process began, as the system counts it.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    // The fields after the name, which may hold spaces, begin with the third; the start time is the 22nd.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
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

/// The same as the player meets it: counted from the start of this process, at 1280 x 720, with every picture drawn in
/// an offscreen window. Run it alone (`--benchmark_filter=FromProcessStart`), so that nothing else runs before it.
void FirstStartFromProcessStart(benchmark::State& state) {
    const Options options{.dataDir = std::filesystem::temp_directory_path() / fmt::format("vantel-bench-{}", getpid())};
    for (auto iteration : state) {
        const double before = SecondsSinceProcessStart();
        {
            const SystemClock clock;
            Application application(options, {.clock = &clock});
            Display display({.title = "Vantel", .offscreen = true});
            Screen::SetSize(1280, 720);
            Services::Provide<Device>(std::make_shared<ScriptedDevice>());
            const auto start = std::chrono::steady_clock::now();
            for (auto due = start; !SplashHasLoaded(); due += FromSeconds(Time::frameSeconds)) {
                if (due - start > 30s) return state.SkipWithError("the game did not load");
                std::this_thread::sleep_until(due);
                application.GetEngine().Step(true);
                display.Present();
            }
            state.SetIterationTime(SecondsSinceProcessStart());
            state.counters["beforeBenchSeconds"] = before;
        }
        std::filesystem::remove_all(options.dataDir);
    }
}
BENCHMARK(FirstStartFromProcessStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantel
