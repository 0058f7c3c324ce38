/*
 * Shows a championship's animals and standings, and compares the player's catches with a rival's
 * while the rival's line is held. Opening the window requests the current data; the reply sets the
 * countdown and then fills the window through Setup, which also serves the previous championship.
 * A press sends a request, and its reply lifts the thumbnails, their heading and the line onto the
 * dark overlay. Release or freezing puts them back. showingPlayerScore says whose reply is still
 * wanted, and liftedEntry whether anything is lifted.
 */
#include "screens/championships/ChampionshipWindow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "meta/Common.h"
#include "meta/championships/ChampionshipManager.h"
#include "meta/player/PlayerManager.h"
#include "screens/bars/TopBarShort.h"
#include "screens/championships/ChampionshipElements.h"
#include "screens/championships/RewardsInfoWindow.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/Localizer.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr Vec3 liftedScale{1.04f, 1.04f, 1};

// Null when the player has no catch of that animal. The result points into the reply, so it must
// not outlive it.
const HuntScore* ScoreOf(const GetChampionshipPlayerScoresReply& reply, const std::string& animalId) {
    return meta::FindBy(reply.scores(), &HuntScore::animal_id, animalId);
}

/// Keeps the object's place and size on the screen, also where its anchors stretch.
void MoveUnder(SceneObject& object, Ref<SceneObject> parent) {
    // Size and position are read before the parent changes and written back after. With stretched
    // anchors the size follows the parent: a rectangle 100 narrower than its parent would grow
    // from 300 to 900 when moved from a parent 400 wide to one of 1000.
    RectTransform& rectangle = *RectTransform::Of(object);
    const Vec2 size = rectangle.Size();
    const Vec3 position = object.Position();
    object.SetParent(parent);
    rectangle.SetSize(size);
    object.SetPosition(position);
}

}  // namespace

bool ChampionshipWindow::MeasureTime() const {
    return !TutorialWindow::IsDue(tutorialKey);
}

void ChampionshipWindow::OnCreate() {
    showRewardsButton->SetOnClick(this, &ChampionshipWindow::OnShowRewardsButton);
    Manager::m.championshipManager->GetCurrentChampionshipData(
        {this, &ChampionshipWindow::OnCurrentChampionshipDataReply});
}

Routine ChampionshipWindow::ShowTutorial() {
    // Waits until the frame's layout is done, since the tutorial points at two rectangles of this
    // window.
    co_await EndOfFrame{};
    if (!TutorialWindow::IsDue(tutorialKey)) co_return;
    Manager::m.windowManager->Push<TutorialWindow>()->Setup(
        {{"tutorial.championship.animals.title", "tutorial.championship.animals.description", animalsWindowRect},
         {"tutorial.championship.ranking.title", "tutorial.championship.ranking.description", rankingsWindowRect}},
        std::string(tutorialKey));
}

void ChampionshipWindow::OnCurrentChampionshipDataReply(const GetChampionshipRankingReply& ranking,
                                                        const GetChampionshipPlayerScoresReply& scores) {
    // Milliseconds become whole seconds, the unit of the countdown: 90500 gives 90. The value is
    // kept so that OnUnfreeze can show it again.
    endTime = Manager::m.championshipManager->CurrentChampionshipInfo().ends() / 1000;
    ShowCountdown();
    Setup(ranking, scores);
}

void ChampionshipWindow::GetPreviousChampionshipData() {
    content->SetActive(true);
    // A finished championship has nothing to count down to. An empty time hides the countdown, and
    // keeps OnUnfreeze from bringing the old one back.
    endTime.reset();
    ShowCountdown();
    Manager::m.championshipManager->GetPreviousChampionshipData({this, &ChampionshipWindow::Setup});
}

void ChampionshipWindow::ShowCountdown() const {
    // An inactive window must not write to the title bar, which it shares with other windows.
    if (IsActiveAndEnabled()) Manager::m.windowManager->ShortTopBar().As<TopBarShort>()->SetTimerTimestamp(endTime);
}

void ChampionshipWindow::Setup(const GetChampionshipRankingReply& ranking,
                               const GetChampionshipPlayerScoresReply& scores) {
    // Setup can run again for another championship. The map is cleared along with the objects, or
    // it would keep references to destroyed thumbnails and make the next loop skip their animals.
    DestroyChildren(*championshipThumbnailContainer);
    championshipThumbnails.clear();
    for (const std::string& id : ranking.animals_ids()) {
        const auto animal = AnimalModel::GetModel(id);
        // Unknown animals and repeated ids are passed over: from a, b, a come two thumbnails.
        if (!animal || championshipThumbnails.contains(id)) continue;
        const auto thumbnail =
            TemplateManager::CreateFromTemplate<ChampionshipThumbnail>(championshipThumbnailContainer);
        thumbnail->Setup(animal);
        thumbnail->SetupPlayerScore(ScoreOf(scores, id));
        championshipThumbnails[id] = thumbnail;
    }

    playerChampionshipRankingSlot->Setup(ranking.self());
    std::vector<PlayerRankingEntryInfo> rows;
    // Entries without a player are left out of the list, while the player's own slot above accepts
    // one. The note for an empty list goes by these filtered rows.
    std::ranges::copy_if(ranking.top(), std::back_inserter(rows), &PlayerRankingEntryInfo::has_entry);
    rankingVirtualGroup->Clear();
    rankingVirtualGroup->AddWithSetupable<ChampionshipRankingEntryElement>(rows);
    rankingVirtualGroup->NotifyElementListChanged();
    emptyNote->SetActive(rows.empty());
    Manager::m.championshipManager->TurnOffChampionshipNotification();
}

void ChampionshipWindow::OnShowRewardsButton() {
    const auto* basket = meta::FindBy(meta::Content().championships.baskets, &ChampionshipsBasketContentModel::id,
                                      Manager::m.championshipManager->CurrentChampionshipInfo().basket_id());
    // A basket id that the content does not know opens nothing.
    if (basket) Manager::m.windowManager->Push<RewardsInfoWindow>()->Setup(basket->rewards);
}

void ChampionshipWindow::ShowPlayerScores(Ref<ChampionshipRankingEntryElement> entry) {
    // The thumbnails already show the local player's catches, so there is nothing to compare.
    if (entry == playerChampionshipRankingSlot || Manager::m.playerManager->IsMe(entry->PlayerId())) return;
    // Another finger may be holding a line already.
    HidePlayerScores();
    // Otherwise the list could go on gliding under the finger while the reply is awaited.
    rankingVirtualGroup->GetComponentInParent<ScrollView>()->StopMovement();
    // Set before the request goes out. Release clears it and another press replaces it, so a late
    // reply no longer matches and is dropped.
    showingPlayerScore = entry->PlayerId();
    const auto onReply = [this, entry](const GetChampionshipPlayerScoresReply& scores) {
        // After two quick presses on one player, the list may have given the first line to somebody else.
        if (scores.player_id() == showingPlayerScore && entry->PlayerId() == showingPlayerScore) Compare(entry, scores);
    };
    ChampionshipManager::SendCurrentChampionshipPlayerScoreRequest(entry->PlayerId(), {this, onReply});
}

void ChampionshipWindow::Compare(Ref<ChampionshipRankingEntryElement> entry,
                                 const GetChampionshipPlayerScoresReply& scores) {
    // Press, release and press again on one player can bring two matching replies; the second must
    // not lift the line twice.
    if (liftedEntry) return;
    // Animals that the rival has not caught get null and show 0 points.
    for (const auto& [id, thumbnail] : championshipThumbnails) thumbnail->ShowOpponentScore(ScoreOf(scores, id));
    darkOverlay->SetActive(true);
    MoveUnder(*championshipThumbnailContainer, darkOverlay);
    MoveUnder(animalsHeading->Host(), darkOverlay);
    animalsHeading->SetId("championship_animals_rival");
    liftedEntry = &entry->Host();
    MoveUnder(*liftedEntry, darkOverlay);
    liftedEntry->SetLocalScale(liftedScale);
}

void ChampionshipWindow::HidePlayerScores() {
    // Cleared even when nothing is lifted yet, so that a reply still on its way finds no one
    // waiting.
    showingPlayerScore.reset();
    // Taking the entry and clearing the field in one step makes a repeated call harmless: it stops
    // at the next check.
    const Ref<SceneObject> entry = std::exchange(liftedEntry, nullptr);
    if (!entry) return;
    // Only lines of the list are ever lifted, since ShowPlayerScores turns the player's own slot
    // away, so the list is the right parent to return to.
    MoveUnder(*entry, &rankingVirtualGroup->Host());
    entry->SetLocalScale(Vec3(1));
    MoveUnder(*championshipThumbnailContainer, leftPanel);
    MoveUnder(animalsHeading->Host(), leftPanel);
    animalsHeading->SetId("championship_animals");
    darkOverlay->SetActive(false);
    // Each thumbnail returns to the own score it kept, without a new request.
    for (const auto& [id, thumbnail] : championshipThumbnails) thumbnail->HideOpponentScore();
}

}  // namespace vantel
