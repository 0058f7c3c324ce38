/*
 * Holds the boosters and moves granted packs between server messages and pop-ups. The login reply
 * queues pop-ups for unclaimed packs at once, but the booster models are built only when the
 * content is there, since they share its records. Pushes that announce a pack record it in
 * packToRemove, which the next login reply consumes so that the same pack is not shown twice. Free
 * and shell boosters are counted down on the reply to a claim, while a duel booster leaves the
 * list as soon as its claim is sent.
 */
#include "meta/rewards/RewardManager.h"

#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/events/EventsManager.h"
#include "meta/shop/ShopManager.h"

namespace vantel {

void RewardManager::OnCreate() {
    Manager::OnCreate();
    // The generic parameter lets one lambda serve two message types that both have a reward().
    const auto noteReward = [this](const auto& push) { NoteAnnounced(push.reward()); };
    championshipClaimedListener = {this, &RewardManager::OnChampionshipClaimedNotice};
    levelUpListener = {this, noteReward};
    locationUnlockedListener = {this, noteReward};
    eventClaimedListener = {this, &RewardManager::OnEventClaimed};
    thresholdClaimedListener = {this, &RewardManager::OnThresholdClaimed};
}

void RewardManager::OnFrame() {
    // Frames can run before the content has loaded, when both models are still null.
    if (freeBoosters) freeBoosters->UpdateTimer();
    if (shellBoosters) shellBoosters->UpdateTimer();
}

void RewardManager::OnLoginReply(const LoginReply& reply) {
    // Taking the list empties it, so an announcement holds back a pack in one login reply only.
    const auto announced = std::exchange(packToRemove, {});
    for (const GrantedItemPackInfo& pack : reply.unclaimed_packs()) {
        if (std::ranges::count(announced, pack) > 0) continue;
        meta::QueuePopup(meta::Popup::GRANTED_ITEM_PACK,
                         {this, [pack] { m.shopManager->PurchaseShopItemReply(pack); }});
    }
    // This lambda and the pop-up's each own a copy, as they may run after the caller's reply is
    // gone.
    meta::WhenContentLoaded(this, [this, reply] { OnContentLoaded(reply); });
}

void RewardManager::OnContentLoaded(const LoginReply& reply) {
    const ContentModel& content = meta::Content();
    for (const auto& [key, record] : content.boosters)
        boosters.push_back(std::make_shared<BoosterModel>(meta::Share(record)));
    for (const DuelBoosterInfo& info : reply.duel_boosters()) TryAddDuelBooster(info);
    // The qualified name is needed because the accessor FreeBoostersModel() hides the type inside
    // this class.
    freeBoosters = std::make_shared<vantel::FreeBoostersModel>(meta::Share(content.settings), reply.free_boosters());
    shellBoosters = std::make_shared<vantel::ShellBoostersModel>(meta::Share(content.settings), reply.shell_boosters());
}

std::shared_ptr<BoosterModel> RewardManager::GetBoosterModel(const std::string& id) const {
    return meta::FindById(boosters, id);
}

void RewardManager::ClaimReward(const GrantedItemPackInfo& reward,
                                const std::vector<ClaimGrantedItemPackRequest::UpgradeInfo>& upgrades) {
    ClaimGrantedItemPackRequest request;
    request.set_id(reward.id());
    request.mutable_upgrades()->Add(upgrades.begin(), upgrades.end());
    meta::Connection().SendRequest(request);
}

bool RewardManager::TryAddDuelBooster(const DuelBoosterInfo& info) {
    // A model that cannot be built is skipped alone, so one bad entry does not stop the rest of
    // the login.
    return Guarded("Skipping a duel booster",
                   [&] { duelBoosterModels.push_back(std::make_shared<DuelBoosterModel>(info)); });
}

void RewardManager::AddDuelBoosterModel(const DuelBoosterInfo& info) {
    // Boosters from the login reply go straight to TryAddDuelBooster and raise no event; one that
    // arrives through this method does, if it could be added.
    if (TryAddDuelBooster(info)) newDuelPack();
}

bool RewardManager::IsDuelBoosterOpening() const {
    return std::ranges::any_of(duelBoosterModels, &DuelBoosterModel::started);
}

void RewardManager::SendStartOpenDuelBooster(int duelBoosterId) {
    StartDuelBoosterRequest request;
    request.set_booster_id(duelBoosterId);
    meta::Connection().SendRequest(request);
}

void RewardManager::ClaimDuelBoosterRequest(int duelBoosterId, bool isForce) {
    ::ClaimDuelBoosterRequest request;
    request.set_booster_id(duelBoosterId);
    request.set_force(isForce);
    const auto onReply = [](const ClaimDuelBoosterReply& reply) { Presenter::Current().ShowReward(reply.reward()); };
    meta::Connection().SendRequest<ClaimDuelBoosterReply>(request, {this, onReply});
    // The reply carries the reward itself, so the model is not needed after sending. An id that is
    // not in the list erases nothing.
    std::erase_if(duelBoosterModels, [duelBoosterId](const auto& booster) { return booster->id == duelBoosterId; });
}

void RewardManager::ClaimFreeBoosterRequest() {
    const auto onReply = [this](const ClaimFreeBoosterReply& reply) {
        Presenter::Current().ShowReward(reply.reward());
        // Lowered only now, so a claim that gets no reply leaves the count as it was.
        freeBoosters->OnBoosterClaimed();
    };
    meta::Connection().SendRequest<ClaimFreeBoosterReply>(::ClaimFreeBoosterRequest(), {this, onReply});
}

void RewardManager::ClaimShellBoosterRequest() {
    const auto onReply = [this](const ClaimShellBoosterReply& reply) {
        Presenter::Current().ShowReward(reply.reward());
        shellBoosters->OnBoosterClaimed();
    };
    meta::Connection().SendRequest<ClaimShellBoosterReply>(::ClaimShellBoosterRequest(), {this, onReply});
}

void RewardManager::NoteAnnounced(const GrantedItemPackInfo& reward) {
    packToRemove.push_back(reward);
}

void RewardManager::OnChampionshipClaimedNotice(const ChampionshipClaimedNotice& notice) {
    NoteAnnounced(notice.reward());
    const auto show = [notice] {
        Presenter::Current().ShowChampionshipReward(notice.place(), notice.score(), notice.reward(), {}, {});
    };
    meta::QueuePopup(meta::Popup::CHAMPIONSHIP_REWARD, {this, show});
}

void RewardManager::OnEventClaimed(const EventClaimedInfo& info) {
    NoteAnnounced(info.reward());
    m.eventsManager->OnEventClaimed(info);
}

void RewardManager::OnThresholdClaimed(const EventThresholdClaimedInfo& info) {
    NoteAnnounced(info.reward());
    m.eventsManager->OnThresholdClaimed(info);
}

}  // namespace vantel
