#pragma once

#include <memory>

#include "ui/tabs/TabbedWindow.h"

class GetEventRankingReply;

namespace engine {
class Animator;
}

namespace vantel {

namespace event_tabs {
class EventInfo;
}

class AssetBundleImage;
class EventRankings;
class EventState;
class EventTabState;
class Timer;
class Tooltip;

/// A tab of the event window. That of a task group opens, locks and hides with it, and tells why it is locked.
class EventTabButton : public TabButton {
public:
    static constexpr const char* INTERACTABLE_FLAG = "Interactable";
    static constexpr const char* WAITING_FOR_START = "event_tab_tooltip_locked";
    static constexpr const char* ENDED = "event_tab_tooltip_ended_hidden";
    static constexpr const char* LOCKED_BY_TASKS = "event_tab_tooltip_task_locked";

    /// Takes the look that its group's visibility asks for.
    void ShowVisibility();
    void SetupUnLockedState();
    void SetupLockedState();
    void SetupHiddenState();

    /// Null for the info and ranking tabs.
    std::shared_ptr<EventTabState> currentEventTabState;

private:
    void Show(bool isOpen);

    Ref<Tooltip> tooltip;
    Ref<Timer> timer;
    Ref<Localizer> taskLock;
    Ref<Animator> animator;

    VANTEL_FIELDS(EventTabButton, TabButton, tooltip, timer, taskLock, animator);
};

/// One event: its info tab, a tab for each group of tasks and, if it is ranked, its ranking.
class EventWindow : public TabbedWindow {
public:
    static constexpr std::string_view templatePath = "Gui/Events/EventWindow";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }
    std::string TooltipTitle() const override { return "event_tooltip_label"; }
    std::string TooltipDescription() const override { return "event_tooltip_description"; }
    WindowKind Kind() const override { return WindowKind::Event; }

    void Setup(std::shared_ptr<EventState> event);
    /// Null before the set-up.
    const std::shared_ptr<EventState>& CurrentEventState() const { return currentEventState; }

private:
    void OnEnable() override { RequestRanking(); }
    void OnUnfreeze() override { SetUpTopBar(); }

    int FirstTab() const;
    void AddTaskTab(const std::shared_ptr<EventTabState>& group, bool isSelected);
    void RefreshTabs();
    void SetUpTopBar() const;
    void RequestRanking();
    void OnRankingReply(const GetEventRankingReply& reply);

    Ref<AssetBundleImage> background;

    Ref<event_tabs::EventInfo> eventInfoPanel;
    /// Only a ranked event has one.
    Ref<EventRankings> eventRankingPanel;
    std::shared_ptr<EventState> currentEventState;

    VANTEL_FIELDS(EventWindow, TabbedWindow, background);
};

}  // namespace vantel
