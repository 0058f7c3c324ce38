/*
 * Shows one promotion icon at a time and fetches the promotion for the next one ahead.
 * TryToShowIcon replaces the running instance and starts the new one at once if `definition` is
 * filled; otherwise the instance waits for OnDefinition to start it. A click or the end of the
 * duration disposes of the instance, which also drops the used definition and requests another.
 * The player id and game name go into each request, so they have to be set first.
 */
#include "platform/common/CrosspromoController.h"

#include "engine/system/Device.h"
#include "platform/ServiceSettings.h"

namespace vantel::common {

void RunningCrosspromoInstance::Start(const CrosspromoDefinition& definition) {
    // An icon started at 100 with a duration of 30 gets a `disposeTime` of 130.
    disposeTime = Time::Real() + definition.duration;
    // By value: the click disposes of this instance before the address is opened.
    const auto onClick = [click = clickCallback, address = definition.clickUrl] {
        click();
        Device::Current().OpenAddress(IsWebAddress(address) ? address : "http://" + address);
    };
    iconCreator.emplace(*placement.canvas, placement.percentPosOnScreen, placement.headerText, definition.texture,
                        CrosspromoClickCallback(this, onClick));
    // Runs only once the icon exists, so an instance still waiting for its definition has not
    // reported itself as shown.
    showCallback();
}

void RunningCrosspromoInstance::Dispose() const {
    // An instance disposed of while it waits has no icon yet.
    if (iconCreator) iconCreator->Dispose();
}

void CrosspromoController::Init() {
    devCrosspromoURL = ServiceSettings::Current().crosspromoDevUrl;
    prodCrosspromoURL = ServiceSettings::Current().crosspromoUrl;
}

void CrosspromoController::TryToShowIcon(Ref<RectTransform> pivotRectTransform, std::string headerText,
                                         CrosspromoShowCallback onShow, CrosspromoClickCallback onClick) {
    if (!pivotRectTransform) {
        Log::Warning("Tried to show crosspromo on null pivot transform!");
        return;
    }
    TryToShowIcon(pivotRectTransform->GetComponentInParent<Canvas>(),
                  UIUtils::GetPercentPosOnScreen(*pivotRectTransform), std::move(headerText), std::move(onShow),
                  std::move(onClick));
}

void CrosspromoController::TryToShowIcon(Ref<Canvas> canvas, Vec2 percentPosOnScreen, std::string headerText,
                                         CrosspromoShowCallback onShow, CrosspromoClickCallback onClick) {
    if (playerId.empty() || gamename.empty())
        Log::Warning("Cannot show crosspromo before setting up Crosspromo Controller!");
    // Replacing an instance drops `definition` as well, so the new one waits for a download. With
    // none running, a definition fetched earlier survives and is used below.
    DisposeRunningInstance();
    const CrosspromoClickCallback click(this, [this, onClick = std::move(onClick)] {
        // Comes before the caller's callback, so that an icon shown from that callback is not
        // disposed of by this click.
        OnClick();
        onClick();
    });
    runningInstance = std::make_shared<RunningCrosspromoInstance>(
        RunningCrosspromoInstance::Placement{canvas, percentPosOnScreen, std::move(headerText)}, std::move(onShow),
        click);
    if (definition) {
        // The extra shared_ptr keeps the instance alive to the end of Start, even if its show
        // callback replaces it.
        std::shared_ptr(runningInstance)->Start(*definition);
    } else {
        RequestDefinition();
    }
}

void CrosspromoController::OnImmediateGui() {
    if (runningInstance && runningInstance->IsOver()) DisposeRunningInstance();
}

void CrosspromoController::RequestDefinition() {
    // An instance created during a download needs no second one, as OnDefinition will start it.
    // Replacing the connection would also destroy the one in use.
    if (connectionDownload && connectionDownload->Running()) return;
    connectionDownload.emplace(gamename, CrosspromoUrl(), playerId)
        .Start(*this, {this, &CrosspromoController::OnDefinition});
}

void CrosspromoController::OnDefinition(const CrosspromoDefinition& downloaded) {
    // Kept even if no instance is waiting, for the next TryToShowIcon.
    definition = downloaded;
    if (InstanceWaitingToBeStarted()) std::shared_ptr(runningInstance)->Start(downloaded);
}

void CrosspromoController::OnClick() {
    // While an earlier report is under way, a further click is not reported, because emplace would
    // destroy the running connection.
    if (!connectionClick || !connectionClick->Running())
        connectionClick.emplace(gamename, CrosspromoUrl(), playerId).Start(*this);
    DisposeRunningInstance();
}

void CrosspromoController::DisposeRunningInstance() {
    if (!runningInstance) return;
    // The member is emptied first, so that code reached from Dispose finds no running instance.
    std::exchange(runningInstance, nullptr)->Dispose();
    definition.reset();
    // Fetched now, so that the next icon can show without waiting.
    RequestDefinition();
}

}  // namespace vantel::common
