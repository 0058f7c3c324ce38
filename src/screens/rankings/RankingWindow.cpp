/*
 * Hosts the ranking panels as pages of one scroll, with a tab for each. A tab click only asks the
 * scroll to move. The scroll's selection then lights the tab, and the end of its movement makes
 * the page current, which sends the hidden and shown calls to the panels. The window also slides
 * the detailed animal ranking in and out, and starts a tutorial once the animal list has a row to
 * point at.
 */
#include "screens/rankings/RankingWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "screens/rankings/AnimalRankingPanel.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "screens/rankings/DuelRankingPanel.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr int comingSoonTabs = 3;

}  // namespace

bool RankingWindow::MeasureTime() const {
    // Time is not measured while the tutorial is still due, as it would count towards the window's
    // own figures.
    return Window::MeasureTime() && !TutorialWindow::IsDue(tutorialKey);
}

void RankingWindow::Setup() {
    AddPanel(TemplateManager::CreateFromTemplate<AnimalRankingPanel>(&virtualGroup->Host()));
    AddPanel(TemplateManager::CreateFromTemplate<DuelRankingPanel>(&virtualGroup->Host()));
    // These tabs have no panel behind them, so they are made inert and never enter rankingPanels.
    for (int count = 0; count < comingSoonTabs; ++count) {
        const Ref<TabButton> tab = tabGroup->AddTab();
        tab->SetTranslationId("rankings_tab_coming_soon");
        tab->SetInteractable(false);
    }
    virtualGroup->NotifyElementListChanged(false);

    // Added before the first SetSelection below, so that the handler is in place for the opening
    // page too.
    scrollSelection->OnElementSelected.Add(
        this, [](Ref<VirtualElementScrollSelection>, Ref<VirtualElement>, Ref<SceneObject> page) {
            page->GetComponent<RankingPanel>()->tab->SetSelection();
        });
    scrollSelection->SetSelection(Ref(virtualGroup->Elements().front().get()), true);
    mainScroll->onAnchorFinished.Add(this, &RankingWindow::OnAnchorFinished);
    // Sets the opening panel directly instead of waiting for a scroll movement to finish.
    SetCurrentPanel(rankingPanels.front());
    StartRoutine(ShowTutorialOnceFilled());
}

void RankingWindow::AddPanel(Ref<RankingPanel> panel) {
    // The panel is set up and given its tab before it joins the group, since the selection handler
    // uses panel->tab unchecked.
    panel->Setup(*this);
    panel->tab = tabGroup->AddTab({panel, BasicTabListener({this, [this, panel] { OnTabSelected(panel); }})});
    panel->tab->SetTranslationId(panel->TabLabel());
    rankingPanels.push_back(panel);
    virtualGroup->AddOriginalObject(&panel->Host());
}

void RankingWindow::OnTabSelected(Ref<RankingPanel> panel) {
    scrollSelection->NotifyClicked(&panel->Host());
}

void RankingWindow::OnAnchorFinished() {
    if (const Ref<VirtualElement> nearest = scrollSelection->NearestElement()) {
        SetCurrentPanel(nearest->Template()->GetComponent<RankingPanel>());
    }
}

void RankingWindow::SetCurrentPanel(Ref<RankingPanel> panel) {
    // A movement may end on the page it began from. Without this test the panel would get
    // OnTabHidden and lose its scroll position.
    if (panel == currentPanel) return;
    if (currentPanel) currentPanel->OnTabHidden();
    currentPanel = panel;
    currentPanel->OnTabShown();
}

void RankingWindow::SwitchDetailedRanking(bool shown) {
    // Only showing changes the active state here. When hiding, the object must stay active while
    // the animation runs, and OnDetailedRankingHidden settles it afterwards.
    if (shown) SetActive(detailedAnimalRanking, true);
    animator->SetBool("DetailedRanking", shown);
}

void RankingWindow::OnDetailedRankingHidden() {
    // Reads the flag instead of assuming false, so a ranking opened again during the hide
    // animation stays active.
    SetActive(detailedAnimalRanking, animator->GetBool("DetailedRanking"));
}

Routine RankingWindow::ShowTutorialOnceFilled() {
    // The wait ends when the animal list has its first row, or when the player moves to another
    // panel, since the rows may then no longer matter.
    co_await Until([this] {
        const auto animals = currentPanel.As<AnimalRankingPanel>();
        return !animals || animals->FirstRow();
    });
    const auto animals = currentPanel.As<AnimalRankingPanel>();
    // Checked again because the wait can end for either reason. On another panel the routine stops
    // without showing the tutorial.
    if (!animals || !TutorialWindow::IsDue(tutorialKey)) co_return;
    Manager::m.windowManager->Push<TutorialWindow>()->Setup(
        {{"tutorial.ranking.rank.title", "tutorial.ranking.rank.description", animals->FirstRow()},
         {"tutorial.ranking.locations.title", "tutorial.ranking.locations.description", animals->LocationsArea()}},
        std::string(tutorialKey));
}

}  // namespace vantel
