#pragma once

#include <vector>

#include "ui/tabs/TabButton.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
}

namespace vantel {

class AnchoringScrollRect;
class DetailedAnimalRanking;
class RankingWindow;
class VirtualElementGroup;
class VirtualElementScrollSelection;

/// Base of a page of the rankings.
class RankingPanel : public Component, public ITabListener {
public:
    /// A text id.
    virtual std::string TabLabel() const { return {}; }
    virtual void Setup(RankingWindow& window) = 0;
    void OnTabSelected() override {}
    void OnTabDeselected() override {}
    /// These two come once the pages have come to rest.
    virtual void OnTabShown() {}
    virtual void OnTabHidden() = 0;

    Ref<TabButton> tab;

    VANTEL_FIELDS(RankingPanel, Component);
};

/// The rankings, as pages that lie side by side under a row of tabs.
class RankingWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Ranking/RankingWindow";
    static constexpr std::string_view tutorialKey = "RankingTutorialCompletedKey";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }
    bool MeasureTime() const override;

    void Setup();
    void OnTabSelected(Ref<RankingPanel> panel);
    /// Brings one animal's ranking in front of the pages, or takes it away.
    void SwitchDetailedRanking(bool shown);

    Ref<RankingPanel> CurrentPanel() const { return currentPanel; }
    void SetCurrentPanel(Ref<RankingPanel> panel);

    /// It covers the tabs too, so it belongs to the window rather than to the page that fills it.
    Ref<DetailedAnimalRanking> detailedAnimalRanking;

private:
    void AddPanel(Ref<RankingPanel> panel);
    void OnAnchorFinished();
    void OnDetailedRankingHidden();
    Routine ShowTutorialOnceFilled();

    Ref<TabButtonGroup> tabGroup;
    Ref<VirtualElementGroup> virtualGroup;
    Ref<VirtualElementScrollSelection> scrollSelection;
    Ref<AnchoringScrollRect> mainScroll;
    Ref<Animator> animator;

    std::vector<Ref<RankingPanel>> rankingPanels;
    Ref<RankingPanel> currentPanel;

    VANTEL_FIELDS(RankingWindow, Window, tabGroup, virtualGroup, scrollSelection, mainScroll, animator,
                  detailedAnimalRanking);
    VANTEL_METHODS(RankingWindow, OnDetailedRankingHidden);
};

}  // namespace vantel
