/*
 * Fills a table of rewards, one slot to an item, from a list whose items name just the last place
 * that they cover. The window carries the first uncovered place from slot to slot, so the items
 * must come in ascending order of place. Each slot then lists what its pack holds.
 */
#include "screens/championships/RewardsInfoWindow.h"

#include <map>

#include "core/assets/SpriteManager.h"
#include "core/assets/TemplateManager.h"
#include "core/util/ExtensionMethods.h"
#include "meta/equipment/WeaponTokenState.h"
#include "screens/rankings/RankingRow.h"
#include "screens/rewards/RewardsList.h"
#include "screens/shop/OfferContents.h"

namespace vantel {

void RewardInfoSlot::Setup(int position, const RankingRewardItem& item) {
    minPosition = maxPosition = position;
    rankingPlaceElement->SetPosition(position);
    SetReward(item);
}

void RewardInfoSlot::SetRange(int min, int max) {
    minPosition = min;
    maxPosition = max;
    // Laurels are for a single place.
    rankingPlaceElement->SetPosition(0);
    // This has to follow Setup, which shows a single place and resets both bounds to it.
    rankingPlaceElement->SetRange(fmt::format("{}-{}", min, max));
}

void RewardInfoSlot::SetReward(const RankingRewardItem& item) {
    // Rows of an earlier call go first, so that a slot can be filled again.
    DestroyChildren(*rewardsContainer);
    const ItemPackModel& pack = item.reward;
    const SpriteManager& sprites = *Manager::m.spriteManager;
    const auto add = [this](const auto& what, int amount) {
        TemplateManager::CreateFromTemplate<RewardItemBase>(rewardsContainer)->Setup(what, amount);
    };
    // The copy into a std::map puts the rows in order of id, whatever order the pack keeps.
    for (const auto& [id, amount] : std::map<std::string, int>(pack.weaponTokens.begin(), pack.weaponTokens.end())) {
        add(RequireToken(id)->SmallIcon(), amount);
    }
    for (const auto& [id, count] : CountIds(pack.boosters)) add(RequireBooster(id), count);
    for (const auto& [type, amount] : std::map<BuffType, int>(pack.buffs.begin(), pack.buffs.end())) {
        add(sprites.GetBuffSprite(type), amount);
    }
    if (pack.hardCurrency > 0) add(sprites.hardCurrency, pack.hardCurrency);
    if (pack.softCurrency > 0) add(sprites.softCurrency, pack.softCurrency);
}

void RewardsInfoWindow::Setup(const std::vector<RankingRewardItem>& items) {
    int firstPlace = 1;
    for (const RankingRewardItem& item : items) {
        const auto slot = TemplateManager::CreateFromTemplate<RewardInfoSlot>(rewardsContainer);
        slot->Setup(firstPlace, item);
        // Items with places 1, 3 and 10 give the slots 1, 2-3 and 4-10. An item that covers one
        // place keeps the single position from Setup.
        if (item.place > firstPlace) slot->SetRange(firstPlace, item.place);
        firstPlace = slot->maxPosition + 1;
    }
}

}  // namespace vantel
