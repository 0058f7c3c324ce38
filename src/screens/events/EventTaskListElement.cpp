/*
 * Draws one task as a row and decides what a tap on it does. Each change of the model runs through
 * OnModelChanged, which rewrites the texts, lets ShowProgress pick a form of progress, and then
 * chooses a look and perhaps a click action. The action comes from DestinationOf, and an empty one
 * means that the row has no button.
 */
#include "screens/events/EventTaskListElement.h"

#include "core/util/ExtensionMethods.h"
#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/events/EventTabState.h"
#include "meta/player/FeatureLockManager.h"
#include "screens/events/EventRewardLine.h"
#include "screens/events/TaskDestinations.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {
namespace {

/// The icon of the task's kind; a task about one buff shows that buff.
std::string IconOf(const EventTaskState& task) {
    // ANY stands for "no particular buff". A task without content fails both casts and also ends
    // up with the icon of its kind.
    BuffTypeCondition buff = BuffTypeCondition::ANY;
    if (const auto* use = dynamic_cast<const BuffUseTask*>(task.contentModel.get())) buff = use->buff;
    if (const auto* get = dynamic_cast<const BuffGetTask*>(task.contentModel.get())) buff = get->buff;
    if (buff != BuffTypeCondition::ANY) return "buff_" + ToLower(EnumName(buff));
    return "task_" + ToLower(EnumName(task.TaskType()));
}

}  // namespace

void EventTaskListElement::Setup(std::shared_ptr<EventTaskState> task) {
    if (task == model) return OnModelChanged();
    UpdatableElement::Setup(std::move(task));
}

void EventTaskListElement::OnModelChanged() {
    Host().SetName(model->Id());
    taskNameObject->SetText(model->Name());
    typeIcon->SetSprite(Resources::Load<Sprite>(IconOf(*model)));
    pointsForOne->SetAmount(model->PointsPerStep());
    allPoints->SetAmount(model->TotalPoints());
    ShowProgress();

    // The row is redrawn many times, so the earlier action is dropped first; otherwise actions
    // would pile up, and a finished task would keep its link.
    button->onClick.Clear();
    // Completion is tested before the group's end, so a completed task in a finished group looks
    // done, not closed.
    if (model->isCompleted.Value()) return ShowLook(Look::Done);
    if (model->GetParent<EventTabState>()->phase.Value() == EventTabPhase::FINISHED) return ShowLook(Look::Closed);
    const auto action = ChooseAction();
    if (action) button->onClick.Add(this, action);
    ShowLook(action ? Look::Link : Look::NoAction);
}

// Progress takes one of three forms: a best-catch task shows no steps at all, an endless one shows
// the infinity sign, and the others show a bar with a count such as 3/5.
void EventTaskListElement::ShowProgress() {
    const bool countsSteps = model->TaskType() != EventTaskType::ANIMAL_BEST_CATCH;
    const bool hasBar = countsSteps && !model->IsInfinite();
    SetActive(pointsForOne, countsSteps);
    SetActive(progressValue, countsSteps && !hasBar);
    progressValue->SetText("∞");
    progressBarObject->SetActive(hasBar);
    if (!hasBar) return;
    progressBarValue->SetText(fmt::format("{}/{}", model->stepsFinished.Value(), model->MaxSteps()));
    StretchFill(*progressBar, model->Progress());
}

void EventTaskListElement::ShowLook(Look look) {
    const bool isDone = look == Look::Done;
    background->SetSprite(isDone ? doneBackground : undoneBackground);
    pointsBackground->SetSprite(isDone ? donePointsBackground : undonePointsBackground);
    fillBar->SetSprite(isDone ? doneFillBar : undoneFillBar);
    doneImage->SetActive(isDone);
    linkImage->SetActive(look == Look::Link);
    lockImage->SetActive(look == Look::Closed);
    icon->SetActive(look != Look::NoAction);
    iconBackground->SetActive(look != Look::NoAction);
    SetActive(button, look == Look::Link);
}

std::function<void()> EventTaskListElement::ChooseAction() {
    const bool isLocked = model->TaskType() == EventTaskType::PLAY_DUEL &&
                          !Manager::m.featureLockManager->IsFeatureUnlocked(FeatureLockManager::FeatureType::DUELS);
    // A locked duel still returns an action, so the row keeps its link look, but the tap explains
    // the lock instead of leaving the window.
    if (isLocked) return [this] { featureLockedTooltip->SetActive(true); };
    return DestinationOf(model);
}

}  // namespace vantel
