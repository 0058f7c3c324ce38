/*
 * Runs the whole game inside the process and moves its time by hand. Every frame goes through
 * Step, which raises onFrame, advances the clock by one frame length, lets network and local
 * server come to rest in Settle, and then steps the engine. Launch and Shutdown build and end the
 * application around that; clock, seed, device and data folder live in DrivenGame and so outlast a
 * relaunch.
 */
#include "tools/drive/DrivenGame.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/Background.h"
#include "engine/system/Device.h"
#include "engine/system/Display.h"
#include "engine/system/Screen.h"
#include "net/session/ConnectionManager.h"
#include "server/LocalServer.h"

namespace vantel::drive {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

/// A server that takes longer counts as silent: the game's own time-outs are then left to deal with it.
constexpr auto longestWait = 10s;
// At sixty frames a second this is over four and a half hours. Later frames go unrecorded until
// TakeFrameTimes empties the list.
constexpr size_t maxFrameTimes = 1'000'000;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantel-drive-XXXXXX").string();
    // mkdtemp replaces the X's in place, so after success the pattern is the name of the new
    // folder.
    if (mkdtemp(pattern.data()) == nullptr) throw Failure("cannot make " + pattern);
    return pattern;
}

Client* Transport() {
    return Manager::m.connectionManager ? Manager::m.connectionManager->Transport() : nullptr;
}

}  // namespace

DrivenGame::DrivenGame(Options gameOptions, uint32_t runSeed) : options(std::move(gameOptions)), seed(runSeed) {
    // The folder is remembered separately only when it was made here; the destructor removes that
    // one and leaves a caller's folder alone.
    if (options.dataDir.empty()) options.dataDir = temporaryDataDir = MakeTemporaryFolder();
    Launch();
}

DrivenGame::~DrivenGame() {
    Shutdown();
    // Failing to remove the folder is passed over, since an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    if (!temporaryDataDir.empty()) std::filesystem::remove_all(temporaryDataDir, ignored);
}

void DrivenGame::Launch() {
    application.emplace(options, Application::Environment{
                                     .clock = &clock, .seed = seed, .clockRuns = false, .contentFile = patchedContent});
    // Made once and provided again at each launch, so what a script has set on the device survives
    // a restart.
    if (!device) device = std::make_shared<ScriptedDevice>();
    Services::Provide<Device>(device);
    Screen::SetSize(options.width, options.height);
    Frames();
}

void DrivenGame::Shutdown() {
    // The display was made after the application and goes before it. DrawFrames makes a new one
    // when needed.
    display.reset();
    application.reset();
}

void DrivenGame::Relaunch() {
    Settle();
    Shutdown();
    // Another start gets other random numbers, yet still ones that follow from the first seed: 7
    // is followed by 8.
    ++seed;
    Launch();
}

void DrivenGame::PatchContent(std::string_view mergePatch) {
    const auto original = server::ServerOptions::ForAssets(EngineConfig().assetRoots.front()).contentFile;
    // Patches pile up: the second one starts from the file the first has written. That file is
    // read to its end before it is written again.
    auto document = nlohmann::ordered_json::parse(std::ifstream(patchedContent.empty() ? original : patchedContent));
    document.merge_patch(nlohmann::ordered_json::parse(mergePatch));
    patchedContent = options.dataDir / "patched-content.json";
    // The stream is a temporary, closed at the end of this line, so the relaunch finds a complete
    // file.
    std::ofstream(patchedContent) << document;
    Relaunch();
}

void DrivenGame::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(false);
}

bool DrivenGame::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last one. With zero
    // seconds it is tested once and no frame runs.
    for (int left = RoundToInt(maxSeconds * Time::framesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void DrivenGame::SkipUtc(double seconds) {
    clock.SkipUtc(FromSeconds(seconds));
    Frames();
}

void DrivenGame::DrawFrames(int count) {
    if (!display) {
        display = std::make_unique<Display>(
            DisplayConfig{.title = "Vantel", .width = options.width, .height = options.height, .offscreen = true});
    }
    for (int frame = 0; frame < count; ++frame) Step(true);
}

Bitmap DrivenGame::Screenshot() {
    // A picture costs one frame of game time.
    DrawFrames();
    return display->Screenshot();
}

void DrivenGame::SetSize(std::string_view size) {
    options.SetSize(size);
    Screen::SetSize(options.width, options.height);
    Frames(2);
}

std::string DrivenGame::TellServer(std::string_view command) {
    if (application->Server() == nullptr) throw Failure("only the server inside the game takes commands");
    Settle();
    return application->Server()->Command(command);
}

void DrivenGame::Step(bool draw) {
    // Listeners come first, so what they do belongs to the frame about to run.
    onFrame();
    const Duration frameLength = FromSeconds(Time::frameSeconds);
    // A server outside the process keeps real time, so the game must not run ahead of it.
    if (application->Server() == nullptr) std::this_thread::sleep_until(lastFrameAt + frameLength);
    // Taken after the sleep, so a late frame is not made up for by faster ones. Before the first
    // frame it holds the clock's epoch, and the sleep ends at once.
    lastFrameAt = RealClock::now();
    clock.Advance(frameLength);
    Settle();

    const auto start = RealClock::now();
    application->GetEngine().Step(draw);
    if (draw) display->Present();
    if (frameTimes.size() < maxFrameTimes) {
        frameTimes.push_back(std::chrono::duration<double, std::milli>(RealClock::now() - start).count());
    }
}

void DrivenGame::Settle() {
    Background::Wait();
    const auto waitForTransport = [this] {
        // Running out of time is no error here: the frame goes on with whatever has arrived.
        for (const auto limit = RealClock::now() + longestWait; !IsSettled() && RealClock::now() < limit;) {
            std::this_thread::sleep_for(20us);
        }
    };
    // First what the last frame sent, then what the clock has made due: always in this order.
    waitForTransport();
    if (Client* transport = Transport()) transport->FireDueTimers();
    waitForTransport();
    // What the server sends now is awaited below, so it reaches the game in this frame and not in
    // some later one.
    if (application->Server() != nullptr) application->Server()->RunDue();
    waitForTransport();
}

bool DrivenGame::IsSettled() const {
    const Client* transport = Transport();
    if (transport == nullptr) return true;
    if (transport->IsBusy()) return false;
    const server::LocalServer* server = application->Server();
    // If the server has sent up to 12 and the client has received up to 11, a message is still on
    // its way. Without a connection none can arrive, and waiting for it would use up the whole
    // limit.
    return server == nullptr || transport->GetState() != Client::State::Connected ||
           transport->LastSeqReceived() >= server->LastSeqSent();
}

}  // namespace vantel::drive
