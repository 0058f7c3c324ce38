/*
 * Shows the best hunters of one animal, either inside the rankings window or in a window of its
 * own. Setup blanks the rows, remembers the animal and asks for its ranking, and the reply fills
 * the list and the player's own line only if that animal is still the one on show. Both steps draw
 * through ShowRows, so the list and the own line change together.
 */
#include "screens/rankings/DetailedAnimalRanking.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/controls/Button.h"
#include "meta/championships/RankingManager.h"
#include "meta/player/PlayerPublicInfoModel.h"
#include "meta/world/AnimalModel.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/rankings/RankingWindow.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// StateOf reads both parts, so an entry with only one of them counts as incomplete.
bool IsComplete(const PlayerPreyRankingEntryInfo& entry) {
    return entry.has_playerdata() && entry.has_huntscore();
}

DetailedAnimalRankingState StateOf(const PlayerPreyRankingEntryInfo& entry) {
    // The default state has place 0 and a null player, which ShowRow takes as the local player
    // without a place. This is how the own line looks when the player has no catch.
    if (!IsComplete(entry)) return {};
    return {.position = static_cast<int>(entry.rank()),
            .playerInfo = std::make_shared<PlayerPublicInfoModel>(entry.playerdata()),
            .weight = static_cast<float>(entry.huntscore().weight()),
            .stars = entry.huntscore().stars(),
            .points = entry.huntscore().score()};
}

}  // namespace

void DetailedAnimalRankingSlot::Setup(const DetailedAnimalRankingState& state) {
    ShowRow(state.position, state.playerInfo, state.points);
    animalWeight->SetAmount(state.weight);
    stars->SetStars(state.stars);
}

void DetailedAnimalRanking::Setup(std::shared_ptr<AnimalModel> animal) {
    returnButton->SetOnClick(this, &DetailedAnimalRanking::OnReturnButton);
    // Until the reply is here, the last animal's hunters must not stand under the new name.
    ShowRows({}, {});
    // An empty list means nothing until the reply is here, so the note stays hidden while waiting.
    emptyNote->SetActive(false);
    // Set before the request goes out, so that the reply finds it whenever it comes.
    awaitedRankingModel = animal;
    Manager::m.rankingManager->SendAnimalRankingRequest(animal, {this, &DetailedAnimalRanking::OnRankingReply});
    animalName->SetId(animal->Name());
    animalImage->SetEntry(animal->IconSmall());
    // The move comes last because the lines above still need the pointer.
    if (animalDisplayer) animalDisplayer->SetAnimalModel(std::move(animal));
}

void DetailedAnimalRanking::OnRankingReply(const GetPreyRankingReply& reply, std::shared_ptr<AnimalModel> animal) {
    // Opening a second animal before the first has answered makes the first reply stale, and it is
    // ignored here.
    if (animal != awaitedRankingModel) return;
    std::vector<DetailedAnimalRankingState> top;
    for (const PlayerPreyRankingEntryInfo& entry : reply.top()) {
        // Without this test an incomplete entry would become a default state and put the local
        // player among the top hunters.
        if (IsComplete(entry)) top.push_back(StateOf(entry));
    }
    // The player's own entry is not filtered: if incomplete, it still gives a line, with no place
    // and no points.
    ShowRows(top, StateOf(reply.self()));
    emptyNote->SetActive(top.empty());
}

void DetailedAnimalRanking::ShowRows(const std::vector<DetailedAnimalRankingState>& top,
                                     const DetailedAnimalRankingState& own) {
    virtualGroup->Clear();
    virtualGroup->AddWithSetupable<DetailedAnimalRankingSlot>(top);
    virtualGroup->NotifyElementListChanged();
    playerSlot->Setup(own);
}

void DetailedAnimalRanking::OnReturnButton() {
    // The same component serves two hosts. Inside the rankings it slides back to the list of
    // animals, and elsewhere it closes the window on top.
    if (const auto rankings = GetComponentInParent<RankingWindow>()) {
        rankings->SwitchDetailedRanking(false);
    } else {
        Manager::m.windowManager->Pop();
    }
}

void DetailedAnimalRankingWindow::Open(std::shared_ptr<AnimalModel> animal) {
    Manager::m.windowManager->Push<DetailedAnimalRankingWindow>()->Setup(std::move(animal));
}

}  // namespace vantel
