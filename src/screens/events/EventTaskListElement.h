#pragma once

#include "meta/events/EventTaskState.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class Tooltip;

/// One task with its progress and points, and a button that leads to where it can be done.
class EventTaskListElement : public UpdatableElement<EventTaskState> {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventTaskListElement";

    /// Also draws a task that it shows already, whose group may have ended while the row lay in the pool.
    void Setup(std::shared_ptr<EventTaskState> task) override;

private:
    enum class Look { Done, Link, NoAction, Closed };

    void OnModelChanged() override;
    void ShowProgress();
    void ShowLook(Look look);
    std::function<void()> ChooseAction();

    Ref<Image> background, pointsBackground, fillBar, typeIcon;
    Ref<SceneObject> icon, iconBackground, linkImage, doneImage, lockImage;
    Ref<Text> taskNameObject;
    Ref<SceneObject> progressBarObject;
    Ref<Text> progressBarValue;
    Ref<RectTransform> progressBar;
    Ref<Text> progressValue;
    Ref<AmountDisplayer> pointsForOne, allPoints;
    Ref<Button> button;
    Ref<Tooltip> featureLockedTooltip;
    std::shared_ptr<Sprite> undoneBackground, undonePointsBackground, undoneFillBar;
    std::shared_ptr<Sprite> doneBackground, donePointsBackground, doneFillBar;

    VANTEL_FIELDS(EventTaskListElement, UpdatableElement<EventTaskState>, background, pointsBackground, fillBar,
                  typeIcon, icon, iconBackground, linkImage, doneImage, lockImage, taskNameObject, progressBarObject,
                  progressBarValue, progressBar, progressValue, pointsForOne, allPoints, button, featureLockedTooltip,
                  undoneBackground, undonePointsBackground, undoneFillBar, doneBackground, donePointsBackground,
                  doneFillBar);
};

}  // namespace vantel
