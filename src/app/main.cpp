/*
 * Parses the command line, sets up the application, the display, the device facts and the audio,
 * and then runs the main loop. Failures come back to main as exceptions and become exit codes: 2
 * for a refused command line, 1 for any other standard exception.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/system/Device.h"
#include "engine/system/Display.h"
#include "engine/system/MainLoop.h"
#include "engine/system/Screen.h"

namespace {

using namespace engine;

void Play(const vantel::Options& options) {
    // The application is given a pointer to this clock, so the clock is declared first and thereby
    // destroyed last.
    const SystemClock clock;
    vantel::Application application(options, {.clock = &clock});
    Display display({.title = "Vantel",
                     .width = options.width,
                     .height = options.height,
                     .fullscreen = options.fullscreen,
                     .icon = "app_icon"});

    DeviceFacts& facts =
        Services::Provide<Device>(std::make_shared<DesktopDevice>(application.PlaysOnThisMachine())).facts;
    // These facts can be filled in only now, since the device name comes from the open display.
    facts.graphicsDeviceName = display.DeviceName();
    facts.screenWidth = Screen::Width();
    facts.screenHeight = Screen::Height();
    AudioDevice::Open();

    RunMainLoop(display);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Vantel, a hunting game.", "vantel");
    try {
        vantel::Options options;
        options.AddFlags(commandLine);
        commandLine.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::ParseError& refused) {
        if (refused.get_exit_code() == 0) return commandLine.exit(refused);  // --help, --version
        std::fprintf(stderr, "vantel: %s\n", refused.what());
        return 2;
    } catch (const vantel::FlagError& refused) {
        std::fprintf(stderr, "vantel: %s\n", refused.what());
        return 2;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vantel: %s\n", failure.what());
        return 1;
    }
}
