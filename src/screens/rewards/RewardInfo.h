#pragma once

#include "core/content/AssetBundleEntry.h"
#include "messages/Messages.h"

namespace vantel {

enum class RewardType { soft, hard, buff, lure, booster, weapon_token };

/// One card of the reward pop-up.
struct RewardInfo {
    RewardInfo() = default;
    RewardInfo(RewardType currency, int value) : type(currency), amount(value) {}
    explicit RewardInfo(const BuffInfo& info) : type(RewardType::buff), amount(info.amount()), buffInfo(info) {}
    explicit RewardInfo(const CardInfo& info) : type(RewardType::lure), amount(info.amount()), cardInfo(info) {}
    explicit RewardInfo(const WeaponTokensInfo& info)
        : type(RewardType::weapon_token), amount(info.amount()), weaponToken(info) {}
    explicit RewardInfo(AssetBundleEntry image) : type(RewardType::booster), boosterImage(std::move(image)) {}

    RewardType type = RewardType::soft;
    /// Of whatever the card stands for; 0 for a booster.
    int amount = 0;
    BuffInfo buffInfo;
    CardInfo cardInfo;
    WeaponTokensInfo weaponToken;
    AssetBundleEntry boosterImage;
    /// The card is a booster of the pack, or came out of one.
    bool isFromBooster = false;
};

/// Turns a granted pack into cards.
struct ItemPackExtensions {
    /// The cards in the order they are shown. This also credits the tokens and buffs, and makes the currency pending;
    /// lure cards are left to their own presentation. What the content does not know is logged and gets no card.
    static std::vector<RewardInfo> GetRewardInfos(const GrantedItemPackInfo& reward);
};

}  // namespace vantel
