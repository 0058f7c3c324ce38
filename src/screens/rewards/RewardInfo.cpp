/*
 * Turns a granted pack into a flat list of RewardInfo records and credits part of it on the way.
 * Currency goes into the temp balances, from which the pop-up later moves it card by card. Tokens
 * and buffs are added to the player's holdings at once, while lure cards only get records. Because
 * of these side effects GetRewardInfos must run once for one grant: a second call would credit the
 * tokens and buffs again.
 */
#include "screens/rewards/RewardInfo.h"

#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"
#include "meta/player/BackpackModel.h"
#include "meta/rewards/RewardManager.h"
#include "meta/world/AnimalModel.h"

namespace vantel {
namespace {

using Records = std::vector<RewardInfo>;
using Cards = google::protobuf::RepeatedPtrField<CardInfo>;

void ReportUnknown(std::string_view what, std::string_view id) {
    Log::Error("Skipping the reward's unknown {} \"{}\"", what, id);
}

/// For a pack and for a booster alike.
void AddCurrencyAndTokens(Records& records, const auto& source) {
    CurrenciesModel& currencies = *meta::Backpack().currenciesModel;
    if (source.soft_currency() > 0) {
        records.emplace_back(RewardType::soft, source.soft_currency());
        // The pending sum has to grow by the record's amount, since RewardPopup passes that same
        // amount to AddCurrencyFromTemp when the card arrives.
        currencies.tempSoftCurrency += source.soft_currency();
    }
    if (source.hard_currency() > 0) {
        records.emplace_back(RewardType::hard, source.hard_currency());
        currencies.tempHardCurrency += source.hard_currency();
    }
    for (const WeaponTokensInfo& tokens : source.weapon_tokens()) {
        if (const auto state = WeaponTokenState::GetState(tokens.weapon_token_id())) {
            records.emplace_back(tokens);
            state->amount.SetValue(AddClamped(state->amount.Value(), tokens.amount()));
        } else {
            ReportUnknown("token", tokens.weapon_token_id());
        }
    }
}

void AddBuff(Records& records, const BuffInfo& buff) {
    if (!Buff_IsValid(buff.type())) return ReportUnknown("buff", MemberName(buff.type()));
    records.emplace_back(buff);
    const auto held = BuffManager::GetBuff(buff.type());
    held->SetAmount(held->Amount() + buff.amount());
}

std::vector<CardInfo> KnownCards(const Cards& cards) {
    std::vector<CardInfo> known;
    for (const CardInfo& card : cards) {
        // The sort in Stacked and the reward slots dereference the models they find by this id, so
        // an unknown prey has to be dropped here.
        if (meta::Backpack().Lures().contains(card.prey_id())) {
            known.push_back(card);
        } else {
            ReportUnknown("prey", card.prey_id());
        }
    }
    return known;
}

/// One entry a prey, with the rarest saved for last.
std::vector<CardInfo> Stacked(const std::vector<CardInfo>& drawn) {
    std::vector<CardInfo> stacks;
    for (const CardInfo& card : drawn) {
        // Draws of one prey merge into the first one seen: 2 and then 3 cards of it leave a single
        // entry of 5.
        const auto stack = std::ranges::find(stacks, card.prey_id(), &CardInfo::prey_id);
        if (stack != stacks.end()) {
            stack->set_amount(stack->amount() + card.amount());
        } else {
            stacks.push_back(card);
        }
    }
    std::ranges::stable_sort(stacks, {}, [](const CardInfo& stack) {
        const auto animal = AnimalModel::GetModel(stack.prey_id());
        // Rarity first, then the larger stack, then the animal's own order: common stacks of 5 and
        // 12 and a rarer stack of 1 come out as 12, 5, 1. The amount is widened before it is
        // negated, so the minus cannot wrap it.
        return std::tuple(animal->Rarity(), -int64_t{stack.amount()}, animal->Order());
    });
    return stacks;
}

void AddBooster(Records& records, const BoosterInfo& booster) {
    // An index stays valid when adding records makes the vector reallocate; an iterator would not.
    const size_t first = records.size();
    if (const auto model = Manager::m.rewardManager->GetBoosterModel(booster.booster_id())) {
        records.emplace_back(model->IconAssetBundle());
    } else {
        // Only the booster's own card is lost; its contents below are still listed and credited.
        ReportUnknown("booster", booster.booster_id());
    }
    AddCurrencyAndTokens(records, booster);
    for (const CardInfo& stack : Stacked(KnownCards(booster.drawn_cards()))) records.emplace_back(stack);
    for (RewardInfo& record : std::span(records).subspan(first)) record.isFromBooster = true;
}

}  // namespace

std::vector<RewardInfo> ItemPackExtensions::GetRewardInfos(const GrantedItemPackInfo& reward) {
    Records records;
    AddCurrencyAndTokens(records, reward);
    for (const BuffInfo& buff : reward.buffs()) AddBuff(records, buff);
    // Unlike a booster's draws, the pack's own cards are neither merged nor sorted, so a prey
    // listed twice gets two cards.
    for (const CardInfo& card : KnownCards(reward.cards())) records.emplace_back(card);
    for (const BoosterInfo& booster : reward.boosters()) AddBooster(records, booster);
    return records;
}

}  // namespace vantel
