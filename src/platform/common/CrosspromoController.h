#pragma once

#include "platform/common/CrosspromoConnection.h"
#include "platform/common/CrosspromoIcon.h"
#include "platform/common/SceneSingleton.h"

namespace vantel::common {

/// One promotion: first waiting for its definition, then shown until it is clicked or its time is up.
class RunningCrosspromoInstance : public Owner {
public:
    struct Placement {
        Ref<Canvas> canvas;
        Vec2 percentPosOnScreen;
        std::string headerText;
    };

    RunningCrosspromoInstance(Placement where, CrosspromoShowCallback onShow, CrosspromoClickCallback onClick)
        : placement(std::move(where)), showCallback(std::move(onShow)), clickCallback(std::move(onClick)) {}

    void Start(const CrosspromoDefinition& definition);
    bool Started() const { return iconCreator.has_value(); }
    bool IsOver() const { return Started() && Time::Real() > disposeTime; }
    void Dispose() const;

private:
    Placement placement;
    CrosspromoShowCallback showCallback;
    CrosspromoClickCallback clickCallback;
    double disposeTime = 0;
    std::optional<CrosspromoIconCreator> iconCreator;
};

/// Shows a small icon that advertises another of the maker's games.
class CrosspromoController final : public SceneSingleton<CrosspromoController> {
public:
    void Init() override;

    /// At the middle of an interface element.
    void TryToShowIcon(Ref<RectTransform> pivotRectTransform, std::string headerText,
                       CrosspromoShowCallback onShow = {}, CrosspromoClickCallback onClick = {});
    void TryToShowIcon(Ref<Canvas> canvas, Vec2 percentPosOnScreen, std::string headerText,
                       CrosspromoShowCallback onShow = {}, CrosspromoClickCallback onClick = {});

    const std::string& CrosspromoUrl() const { return Engine::IsDebugBuild() ? devCrosspromoURL : prodCrosspromoURL; }
    bool DefinitionDownloaded() const { return definition.has_value(); }
    bool InstanceWaitingToBeStarted() const { return runningInstance && !runningInstance->Started(); }
    bool InstanceWaitingToBeDisposed() const { return runningInstance && runningInstance->Started(); }

    std::string gamename;
    std::string playerId;

private:
    void OnImmediateGui() override;
    void RequestDefinition();
    void OnDefinition(const CrosspromoDefinition& downloaded);
    void OnClick();
    void DisposeRunningInstance();

    std::string devCrosspromoURL;
    std::string prodCrosspromoURL;
    std::optional<CrosspromoDefinition> definition;
    /// Shared with whatever is running it, since its own callbacks may replace it.
    std::shared_ptr<RunningCrosspromoInstance> runningInstance;
    std::optional<CrosspromoConnectionDownload> connectionDownload;
    std::optional<CrosspromoConnectionClick> connectionClick;

    VANTEL_FIELDS(CrosspromoController, Component, gamename, playerId);
};

}  // namespace vantel::common
