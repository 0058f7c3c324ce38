/*
 * Declares the panel that shows a task group, which keeps both the event and the group because
 * each redraw reads from the two of them.
 */
#pragma once

#include <memory>

#include "ui/tabs/TabbedWindow.h"

namespace engine {
class Text;
}

namespace vantel {

class AmountDisplayer;
class EventRewardProgress;
class EventState;
class EventTabState;
class Timer;
class VirtualElementGroup;

/// The tasks of one group, beside its countdown and the event's score. All groups of a window share one.
class EventTaskList : public TabbedWindowPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventTaskList";

    void Setup(std::shared_ptr<EventState> eventState, std::shared_ptr<EventTabState> tabState);

private:
    void Refresh();
    void ShowPhase();

    Ref<SceneObject> timeObject;
    Ref<Timer> timerToEnd;
    Ref<Localizer> actionText;
    Ref<Text> taskValue;
    Ref<SceneObject> endedText;
    Ref<EventRewardProgress> progress;
    Ref<AmountDisplayer> score;
    Ref<VirtualElementGroup> virtualGroup;

    // Held between set-ups so that the next one can detach Refresh from this event before taking
    // another.
    std::shared_ptr<EventState> currentEventState;
    // Supplies the tasks, the completed count and the phase; score and progress come from the
    // event instead.
    std::shared_ptr<EventTabState> currentEventTabState;

    VANTEL_FIELDS(EventTaskList, Component, timeObject, timerToEnd, actionText, taskValue, endedText, progress, score,
                  virtualGroup);
};

}  // namespace vantel
