#pragma once

#include "core/Manager.h"
#include "engine/base/OrderedMap.h"
#include "platform/telemetry/Samples.h"

namespace vantel {

class Window;

/// Reports to the game server how long loading took, how fast pictures are drawn, and how long each screen was open.
class StatsManager : public Manager {
public:
    /// In real seconds.
    static constexpr double SEND_DATA_INTERVAL = 30;

    void OnLoginReply(const LoginReply& reply);
    /// The privacy-consent panel has come up.
    void OnRodoWindow();
    void OnMainWindow();

    void StartTimeMeasure() { startTimeMeasure = Time::Real(); }
    /// Reports the time since `StartTimeMeasure` as spent on the screen `name`.
    void SendUrlMeasureTime(const std::string& name, const std::string& nextName) const;
    static void SendTimeSample(TimeElapsedSample::Type type, double beginTime);

private:
    /// Before the windows start, so that the first one is seen.
    int ExecutionOrder() const override { return -10; }
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override { SendData(); }

    void OnWindowChanged(Ref<Window> window);
    FrameRateSample::Type ScreenType(Ref<Window> window) const;
    void BeginSample(FrameRateSample::Type type);
    void EndSample();
    Routine SendDataLater();
    void SendData();

    /// By the class of the top window, or one of its bases.
    OrderedMap<std::string, FrameRateSample::Type> screenTypes;

    std::optional<FrameRateSample> currentSample;
    RoutineHandle sendDataRoutine;
    FrameRateSampleRequest frameRateSamples;
    bool isGameLoaded = false;
    double startTimeMeasure = 0;
    double lastPictureTime = 0;

    VANTEL_FIELDS(StatsManager, Manager, screenTypes);
};

}  // namespace vantel
