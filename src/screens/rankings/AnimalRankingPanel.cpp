/*
 * Fills the animal tab of the rankings: choosing a location sends a request, and its reply is
 * turned into one row per animal with the leader and the local player's place. The location of the
 * latest request is remembered, so that a reply for a location the player has since left is
 * dropped. Choosing a row hands its animal to the detailed ranking that the owning window holds,
 * which is why Setup must store that window first.
 */
#include "screens/rankings/AnimalRankingPanel.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "meta/championships/RankingManager.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/LocationSelector.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "screens/rankings/RankingRow.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {

void AnimalRankingSlot::Setup(const AnimalRankingState& state) {
    animalName->SetId(state.animal->Name());
    animalIcon->SetEntry(state.animal->IconSmall());
    // A rarity missing from raritySprites falls back to the map value's default instead of
    // failing.
    background->SetSprite(GetValueOrDefault(raritySprites, state.animal->Rarity()));
    pointDisplayer->SetAmount(state.points);
    playerInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(state.playerInfo));
    playerPosition->SetPosition(state.currentPlayerPosition);
}

void AnimalRankingPanel::Setup(RankingWindow& window) {
    rankingWindow = &window;
    locationSelector->Setup({this, &AnimalRankingPanel::OnLocationSelected}, false, nullptr);
    rankingSelection->OnSelectionDataChanged.AddAs<AnimalRankingState>(
        this, [this](const AnimalRankingState& state) { ShowDetailedRanking(state.animal); });
}

void AnimalRankingPanel::OnTabHidden() {
    // Leaving the tab puts both lists back to their starting position and drops the chosen
    // location, so the next visit does not open where the last one ended.
    locationScroll->SetNormalizedPosition(Vertical, 1);
    rankingScroll->SetNormalizedPosition(Vertical, 1);
    locationSelector->SetSelection(nullptr);
}

void AnimalRankingPanel::ShowDetailedRanking(std::shared_ptr<AnimalModel> animal) {
    // The detailed view is activated before it is filled, and the selection is cleared last so
    // that no row stays selected behind it.
    rankingWindow->SwitchDetailedRanking(true);
    rankingWindow->detailedAnimalRanking->Setup(std::move(animal));
    rankingSelection->ClearSelection();
}

Ref<RectTransform> AnimalRankingPanel::FirstRow() const {
    // RankingWindow polls this to learn when the list is filled, so an empty list must give null
    // rather than reach for front().
    return rankingGroup->Elements().empty() ? nullptr : rankingGroup->Elements().front()->Rectangle();
}

Ref<RectTransform> AnimalRankingPanel::LocationsArea() const {
    return &locationScroll->Viewport();
}

void AnimalRankingPanel::OnLocationSelected(std::shared_ptr<LocationModel> location) {
    // Copied before the move below, because the reply is compared with this pointer.
    awaitedRankingModel = location;
    Manager::m.rankingManager->SendLocationRankingRequest(std::move(location),
                                                          {this, &AnimalRankingPanel::OnLocationRankingReply});
}

void AnimalRankingPanel::OnLocationRankingReply(const GetLocationPreyRankingReply& reply,
                                                std::shared_ptr<LocationModel> location) {
    // If the player picks location A and then B, the reply for A no longer matches and must not
    // overwrite the list.
    if (location != awaitedRankingModel) return;
    awaitedRankingModel = nullptr;

    std::vector<AnimalRankingState> rows;
    for (const LocationPreyRankingEntryInfo& info : reply.entries()) {
        const PlayerPreyRankingEntryInfo& leader = info.entry();
        auto animal = AnimalModel::GetModel(leader.huntscore().animal_id());
        // The row reads the animal unchecked and needs a leader to show, so entries lacking either
        // are left out.
        if (!animal || !leader.has_playerdata()) continue;
        rows.push_back({.position = static_cast<int>(leader.rank()),
                        .points = RoundToInt(leader.score()),
                        .animal = std::move(animal),
                        .playerInfo = leader.playerdata(),
                        .currentPlayerPosition = static_cast<int>(info.self())});
    }
    rankingGroup->Clear();
    rankingGroup->AddWithSetupable<AnimalRankingSlot>(rows);
    rankingGroup->NotifyElementListChanged();
    // Judged by the rows kept, not by the entries received, so a reply whose entries were all
    // skipped also shows the note.
    emptyNote->SetActive(rows.empty());
}

}  // namespace vantel
