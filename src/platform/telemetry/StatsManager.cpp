/*
 * Times the loading stages, the drawing of pictures and the stay on each screen, and sends the
 * results over the game's connection. Loading follows the stages in LoadingProgress: an event
 * reports only if Advance finds its stage due, and notes the time from which the next stage
 * counts. Frame rates go through currentSample: window changes, gameplay events and pauses begin
 * or end it, OnFrame feeds it, and EndSample queues the result in frameRateSamples. The queue goes
 * out 30 seconds after its first sample, or earlier on a pause or on destruction.
 */
#include "platform/telemetry/StatsManager.h"

#include "core/content/ContentManager.h"
#include "core/content/ContentModel.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntEvents.h"
#include "hunt/flows/HuntingManager.h"
#include "locations/LocationManager.h"
#include "meta/world/LocationModel.h"
#include "net/session/ConnectionManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

using Stage = TimeElapsedSample::Type;
using Activity = FrameRateSample::Type;

constexpr double shortestScreenSeconds = 0.1;

/// The loading sample that is due next.
enum class SendLoadingData {
    SEND_ENGINE_LOAD,
    SEND_CONNECT,
    SEND_CONTENT_LOAD,
    SEND_GAME_LOAD,
    SEND_MAIN_WINDOW,
    // No call to Advance starts from here, so once reached it ends the loading reports for good.
    DONT_SEND
};

/// A service, so that only the program's first start is measured and not the game's restarts.
struct LoadingProgress {
    /// Moves on if that sample is the one due.
    bool Advance(SendLoadingData from, SendLoadingData to) {
        if (sendLoadingData != from) return false;
        sendLoadingData = to;
        return true;
    }

    SendLoadingData sendLoadingData = SendLoadingData::SEND_ENGINE_LOAD;
    TimeElapsedSampleInfoRequest engineLoadSample;
    double awakeTime = 0;
    double connectTime = 0;
    double contentLoadTime = 0;
    double rodoShownTime = 0;
};

LoadingProgress& Loading() {
    return Services::Get<LoadingProgress>();
}

Activity HuntActivity() {
    return Manager::m.huntingManager ? Manager::m.huntingManager->CurrentGameplayBinding().sampleType : Activity::NONE;
}

/// Screens that hide the location are named in its place.
std::string PlaceOf(Activity activity) {
    const Ref<LocationManager> locations = Manager::m.locationManager;
    const bool isOwnPlace = activity == Activity::ALBUM || activity == Activity::SHOP ||
                            activity == Activity::UPGRADE ||
                            (activity == Activity::REWARD_POPUP && !locations->LocationVisible());
    // An album sample is placed at "album", while a reward popup over a visible location goes on
    // to the location's id.
    if (isOwnPlace) return ToLower(EnumName(activity));
    return locations && locations->CurrentLocationModel() ? locations->CurrentLocationModel()->Id() : std::string();
}

void AddSettings(FrameRateSampleInfo& info) {
    const SettingsState& settings = Manager::m.settingsManager->settings;
    const DeviceDefault& device = settings.DefaultGfxPreset();
    info.set_graphics_setting(settings.GraphicsPreset().lingroveId);
    info.set_framebuffer_scale(settings.FramebufferScale());
    info.set_target_fps(settings.FpsCap());
    // All three must match the device's defaults. The scale is a fraction, so it is compared with
    // a tolerance.
    info.set_is_default(info.graphics_setting() == settings.DefaultGraphicsPreset().lingroveId &&
                        Approximately(settings.FramebufferScale(), device.framebufferScale) &&
                        settings.FpsCap() == device.fpsCap);
}

}  // namespace

void StatsManager::OnCreate() {
    Manager::OnCreate();
    // Set on every creation, so if the game restarts before the first login, connecting is timed
    // from the latest start.
    Loading().awakeTime = lastPictureTime = Time::Real();
    if (Loading().Advance(SendLoadingData::SEND_ENGINE_LOAD, SendLoadingData::SEND_CONNECT)) {
        // A begin time of 0 is the program's start. The sample is closed now but kept until the
        // login reply, when it is sent.
        Loading().engineLoadSample = TimeElapsedSample(Stage::ENGINE_LOAD, 0).EndSample();
    }
}

void StatsManager::OnStart() {
    m.windowManager->onCurrentWindowChanged.Add(this, &StatsManager::OnWindowChanged);
    GameplayEvents::onGameplayBegin.Add(this, [this] { BeginSample(HuntActivity()); });
    GameplayEvents::onGameplayEnd.Add(this, [this] {
        // A screen's sample that has replaced the gameplay one is left running.
        if (currentSample && currentSample->IsGameplaySample()) EndSample();
    });
}

void StatsManager::SendTimeSample(Stage type, double beginTime) {
    m.connectionManager->SendRequest(TimeElapsedSample(type, beginTime).EndSample());
}

void StatsManager::OnLoginReply(const LoginReply& /*reply*/) {
    if (Loading().Advance(SendLoadingData::SEND_CONNECT, SendLoadingData::SEND_CONTENT_LOAD)) {
        Loading().connectTime = Time::Real();
        m.connectionManager->SendRequest(Loading().engineLoadSample);
        // If this manager came up at 4 s and the reply came at 6 s, this reports 2 s. Content
        // loaded at 11 s is then reported as 5 s.
        SendTimeSample(Stage::CONNECT_TO_SERVER, Loading().awakeTime);
    }
    m.contentManager->onContentLoaded.AddCallback(this, [] {
        if (!Loading().Advance(SendLoadingData::SEND_CONTENT_LOAD, SendLoadingData::SEND_GAME_LOAD)) return;
        Loading().contentLoadTime = Time::Real();
        SendTimeSample(Stage::LOAD_CONTENT, Loading().connectTime);
    });
}

void StatsManager::OnRodoWindow() {
    // Set even if the stage is not due, so that OnWindowChanged won't take a later window for the
    // end of loading.
    isGameLoaded = true;
    if (!Loading().Advance(SendLoadingData::SEND_GAME_LOAD, SendLoadingData::SEND_MAIN_WINDOW)) return;
    SendTimeSample(Stage::GAME_LOADED_FIRST_TIME, Loading().contentLoadTime);
    Loading().rodoShownTime = Time::Real();
}

void StatsManager::OnMainWindow() {
    if (Loading().Advance(SendLoadingData::SEND_MAIN_WINDOW, SendLoadingData::DONT_SEND)) {
        SendTimeSample(Stage::GAME_LOADED_FIRST_TIME_MAIN_WINDOW, Loading().rodoShownTime);
    }
}

void StatsManager::OnWindowChanged(Ref<Window> window) {
    // A sample of the current hunt activity outlives a change to a window without a screen type,
    // because BeginSample ignores NONE. Other samples end here.
    if (currentSample && currentSample->GetType() != HuntActivity()) EndSample();
    BeginSample(ScreenType(window));

    if (isGameLoaded || (window && window->Kind() == WindowKind::Splash)) return;
    isGameLoaded = true;
    if (Loading().Advance(SendLoadingData::SEND_GAME_LOAD, SendLoadingData::DONT_SEND)) {
        SendTimeSample(Stage::GAME_LOADED, Loading().contentLoadTime);
    }
}

Activity StatsManager::ScreenType(Ref<Window> window) const {
    const Window* top = window.Get();
    if (top == nullptr) return Activity::NONE;
    // The first class in the lineage that has an entry decides, so a derived window needs no entry
    // of its own.
    for (const std::string_view windowClass : ComponentTypes::Of(typeid(*top)).lineage) {
        if (const Activity* type = screenTypes.Find(windowClass)) return *type;
    }
    return Activity::NONE;
}

void StatsManager::OnFrame() {
    // A picture may take several frames of logic, and it is pictures that the player sees.
    if (Engine::IsDrawing()) {
        // With one picture to every three logic frames of 0.016 s, this adds a single length of
        // 0.048 s.
        const double previous = std::exchange(lastPictureTime, Time::Real());
        if (currentSample) currentSample->AddFrame(static_cast<float>(lastPictureTime - previous));
    }
    // A long activity thus becomes a series of samples of about 10 s each.
    if (currentSample && currentSample->TimeElapsed() > FrameRateSample::MAX_SAMPLE_TIME)
        BeginSample(currentSample->GetType());
}

void StatsManager::OnPause(bool paused) {
    const Ref<Window> top = m.windowManager->GetCurrentWindow();
    if (paused) {
        // Time spent in the background would be counted as loading, so the stages not yet reported
        // are given up.
        Loading().sendLoadingData = SendLoadingData::DONT_SEND;
        // Has to come before SendData, or the running sample would miss this batch.
        EndSample();
        SendData();
        if (top) SendUrlMeasureTime(top->Name(), "Application_Pause");
    } else {
        if (top) OnWindowChanged(top);
        StartTimeMeasure();
        // Keeps the pause itself from being counted as one very long picture.
        lastPictureTime = Time::Real();
    }
}

void StatsManager::BeginSample(Activity type) {
    if (type == Activity::NONE) return;
    EndSample();
    currentSample.emplace(type);
}

void StatsManager::EndSample() {
    // The sample is taken out before it is closed, so one that Close rejects as too short is
    // dropped and not resumed.
    const auto sample = std::exchange(currentSample, std::nullopt);
    auto info = sample ? sample->Close() : std::nullopt;
    if (!info) return;
    info->set_current_location(PlaceOf(sample->GetType()));
    AddSettings(*info);
    *frameRateSamples.add_samples() = std::move(*info);
    // The first queued sample starts the wait, and later ones join its batch without prolonging
    // it.
    if (!sendDataRoutine.IsRunning()) sendDataRoutine = StartRoutine(SendDataLater());
}

Routine StatsManager::SendDataLater() {
    co_await RealSeconds(SEND_DATA_INTERVAL);
    SendData();
}

void StatsManager::SendData() {
    if (frameRateSamples.samples_size() > 0) m.connectionManager->SendRequest(std::exchange(frameRateSamples, {}));
    // After an early send this ends the pending wait, which would otherwise cut the next batch
    // short.
    StopAllRoutines();
}

// Does not restart the clock: unless StartTimeMeasure is called in between, the next report
// includes this time again.
void StatsManager::SendUrlMeasureTime(const std::string& name, const std::string& nextName) const {
    const double seconds = Time::Real() - startTimeMeasure;
    if (seconds < shortestScreenSeconds) return;
    UrlMeasureTimeRequest request;
    request.set_name(name);
    request.set_next_name(nextName);
    request.set_time(seconds);
    m.connectionManager->SendRequest(request);
}

}  // namespace vantel
