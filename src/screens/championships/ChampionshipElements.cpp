/*
 * Draws the two repeated parts of the championship window: the animal thumbnails and the lines of
 * the standings. A thumbnail remembers the player's own score, so that a rival's can be shown over
 * it and taken away again. A line passes press and release on to the window around it, which runs
 * the comparison.
 */
#include "screens/championships/ChampionshipElements.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "meta/player/PlayerManager.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/CardsAlbumWindow.h"
#include "screens/championships/ChampionshipWindow.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rankings/RankingRow.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void ChampionshipThumbnail::Setup(std::shared_ptr<AnimalModel> animal) {
    // Both looks get the name now, because ShowScore only switches between them.
    activeTheme->nameText->SetId(animal->Name());
    inactiveTheme->nameText->SetId(animal->Name());
    icon->SetEntry(animal->FullIcon());
    thumbnailButton->SetOnClick(this, [animal] { Manager::m.windowManager->Push<CardsAlbumWindow>()->Setup(animal); });
    ShowScore(nullptr);
}

void ChampionshipThumbnail::SetupPlayerScore(const HuntScore* score) {
    // Keeps a copy rather than the pointer, since HideOpponentScore needs the score long after
    // this call.
    playerScore = score ? std::optional(*score) : std::nullopt;
    ShowScore(score);
}

void ChampionshipThumbnail::ShowOpponentScore(const HuntScore* score) {
    ShowScore(score);
    // Must come after ShowScore, which turns the glow off. With an own score of 120 it glows
    // against 90 or no catch, but not against 120; without an own catch it stays off.
    if (playerScore) glow->SetActive((score ? score->score() : 0) < playerScore->score());
}

void ChampionshipThumbnail::ShowScore(const HuntScore* score) {
    const int points = score ? score->score() : 0;
    starsPanel->SetStars(score ? score->stars() : 0);
    pointsText->SetAmount(points);
    pointsText->SetTextColor(points != 0 ? activeThemePointsColor : Color::White());
    // The points decide the look, so a catch worth 0 points looks inactive, like no catch.
    SetActive(activeTheme, points != 0);
    SetActive(inactiveTheme, points == 0);
    glow->SetActive(false);
}

void ChampionshipRankingEntryElement::Setup(const PlayerRankingEntryInfo& entry) {
    const bool isRanked = entry.has_entry();
    playerInfo->SetInfo(isRanked ? std::make_shared<PlayerPublicInfoModel>(entry.entry()) : nullptr);
    if (isRanked) playerId = entry.entry().player_id();
    rankingPlaceElement->SetPosition(isRanked ? static_cast<int>(entry.rank()) : 0);
    points->SetAmount(isRanked ? static_cast<int>(entry.score()) : 0);

    const bool isOwn = Manager::m.playerManager->IsMe(playerId);
    blueBackground->SetActive(isOwn);
    greyBackground->SetActive(!isOwn);
}

void ChampionshipRankingEntryElement::OnPointerDown(const PointerEvent& /*event*/) {
    // The window is looked up at each press, so a line outside a championship window ignores it.
    if (const auto window = GetComponentInParent<ChampionshipWindow>()) window->ShowPlayerScores(this);
}

void ChampionshipRankingEntryElement::OnPointerUp(const PointerEvent& /*event*/) {
    if (const auto window = GetComponentInParent<ChampionshipWindow>()) window->HidePlayerScores();
}

}  // namespace vantel
