/*
 * Runs the duel tab, which lists players by trophies for the world or for the player's country.
 * Each choice empties the list, marks its button and sends a request whose handler carries the
 * number of that choice. A reply is drawn only if no later choice has been made, and it fills both
 * the list and the player's own line.
 */
#include "screens/rankings/DuelRankingPanel.h"

#include "core/assets/SpriteManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "meta/championships/RankingManager.h"
#include "meta/player/PlayerManager.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

/// Without a player, the entry stands for the local one, who has no place.
DuelRankingState StateOf(const PlayerRankingEntryInfo& entry) {
    // Place 0 is drawn as dashes, and the trophies then come from the local player's own model.
    // Only the own line gets here, since OnRankingReply skips such entries in the top list.
    if (!entry.has_entry()) return {0, Manager::m.playerManager->Model()->PublicInfo()};
    return {static_cast<int>(entry.rank()), std::make_shared<PlayerPublicInfoModel>(entry.entry())};
}

}  // namespace

void DuelRankingSlot::Setup(const DuelRankingState& state) {
    // The player is dereferenced for the trophies, so null will not do here, although ShowRow
    // itself accepts it. StateOf supplies a player in both of its branches.
    ShowRow(state.position, state.playerInfo, state.playerInfo->trophies.Value());
}

void DuelRankingPanel::Setup(RankingWindow& /*window*/) {
    globalRanking->SetOnClick(this, &DuelRankingPanel::ShowGlobalRanking);
    localRanking->SetOnClick(this, &DuelRankingPanel::ShowLocalRanking);
    // Opens on the world ranking, so the first request is sent during Setup.
    ShowGlobalRanking();

    // The lower-case code serves as the key for both the flag and the country's name.
    const std::string country = ToLower(Manager::m.playerManager->Model()->PublicInfo()->countryCode);
    countryFlag->SetSprite(SpriteManager::GetFlag(country));
    if (Manager::m.lingroveManager->HasLingrove(country)) {
        countryName->SetId(country);
    } else {
        // Without a text for the country, the dashes are shown as they are instead of being looked
        // up as a key.
        countryName->SetTextDontTranslate("--");
    }
}

void DuelRankingPanel::OnTabHidden() {
    rankingScroll->SetNormalizedPosition(Vertical, 1);
}

void DuelRankingPanel::ShowGlobalRanking() {
    // Choose runs before the request is sent, as its result is the argument, so the list is
    // already empty when the reply comes.
    RankingManager::SendDuelGlobalRankingRequest(Choose(true));
}

void DuelRankingPanel::ShowLocalRanking() {
    RankingManager::SendDuelLocalRankingRequest(Choose(false));
}

Callback<const GetDuelsRankingReply&> DuelRankingPanel::Choose(bool isGlobal) {
    virtualGroup->Clear();
    virtualGroup->NotifyElementListChanged();
    emptyNote->SetActive(false);
    globalRankingAnimator->SetBool("Active", isGlobal);
    localRankingAnimator->SetBool("Active", !isGlobal);
    // The handler keeps its own copy of the number but reads latestChoice when called. If the
    // world ranking is choice 1 and the player switches to choice 2, the late reply for 1 fails
    // the test and is dropped.
    return {this, [this, choice = ++latestChoice](const GetDuelsRankingReply& reply) {
                if (choice == latestChoice) OnRankingReply(reply);
            }};
}

void DuelRankingPanel::OnRankingReply(const GetDuelsRankingReply& reply) {
    std::vector<DuelRankingState> rows;
    for (const PlayerRankingEntryInfo& entry : reply.top()) {
        if (entry.has_entry()) rows.push_back(StateOf(entry));
    }
    // No Clear is needed, because Choose emptied the list when this request was made.
    virtualGroup->AddWithSetupable<DuelRankingSlot>(rows);
    virtualGroup->NotifyElementListChanged();
    emptyNote->SetActive(rows.empty());
    playerSlot->Setup(StateOf(reply.self()));
}

}  // namespace vantel
