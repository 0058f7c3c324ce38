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
    const SystemClock clock;
    vantel::Application application(options, {.clock = &clock});
    Display display({.title = "Vantel",
                     .width = options.width,
                     .height = options.height,
                     .fullscreen = options.fullscreen,
                     .icon = "app_icon"});

    DeviceFacts& facts =
        Services::Provide<Device>(std::make_shared<DesktopDevice>(application.PlaysOnThisMachine())).facts;
    facts.graphicsDeviceName = display.DeviceName();
    facts.screenWidth = Screen::Width();
    facts.screenHeight = Screen::Height();
    AudioDevice::Open();

    RunMainLoop(display);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("Vantel, a hunting game.", "vantel");
        vantel::Options options;
        options.AddFlags(commandLine);
        CLI11_PARSE(commandLine, argc, argv);
        Play(options);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vantel: %s\n", failure.what());
        return 1;
    }
}
