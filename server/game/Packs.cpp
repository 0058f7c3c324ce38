/*
 * Turns rewards into packs that wait with the player until they are claimed. Describe multiplies a
 * reward into its wire form, Grant gives it a serial id, opens its boosters and stores it among
 * the unclaimed packs, and Credit later takes it out by that id and pays it into the backpack. The
 * chance is spent in Grant, so a claim pays from contents that the client could already be shown.
 */
#include "server/game/Packs.h"

#include "server/game/Backpack.h"
#include "server/game/Chance.h"
#include "server/game/Events.h"
#include "server/game/Progress.h"

namespace server::packs {

namespace {

using Animals = std::vector<const AnimalContentModel*>;

// Joins the booster's dynamic pool with its static one. An animal that is in both enters once,
// since the loop runs over the animals and not over the pools, so a double listing does not raise
// its odds.
Animals PoolOf(const Turn& turn, const vantel::BoosterContentModel& booster) {
    Animals pool;
    for (const auto& [id, animal] : turn.content.animals) {
        const bool isLocal =
            booster.dynamicPool == vantel::DynamicPool::LOCATION && animal.locationId == booster.location;
        const bool isAvailable = booster.dynamicPool == vantel::DynamicPool::AVAILABLE_LOCATIONS &&
                                 progress::HasLocation(turn, animal.locationId);
        if (isLocal || isAvailable || std::ranges::count(booster.staticPool, id) > 0) pool.push_back(&animal);
    }
    return pool;
}

// Guaranteed cards count towards the total. With 10 cards in all, 2 of them guaranteed by animal
// and 3 by rarity, `left` starts at 8, the rarity draws bring it to 5, and those 5 come from the
// whole pool. Guarantees beyond the total are still given: a `left` of zero or less only ends the
// drawing.
OrderedMap<std::string, int> DrawCards(Turn& turn, const vantel::BoosterContentModel& booster) {
    OrderedMap<std::string, int> cards = booster.guaranteedCards;
    int left = booster.totalCards;
    for (const auto& [id, amount] : cards) left -= amount;

    const auto drawFrom = [&](const Animals& animals, int count) {
        // Each animal carries the weight of its rarity, so a rarity weighs more in total the more
        // of its animals are in the pool.
        const auto weightOf = [&](const auto* animal) { return ValueOr(turn.rules.cardWeights, animal->rarity); };
        // `left` falls only with a card that is really drawn. A guaranteed rarity without animals
        // in the pool therefore leaves its cards to the final draw, and an empty pool gives fewer
        // cards than the total.
        for (; count > 0 && !animals.empty(); --count, --left)
            ++cards[DrawWeighted(turn.random, animals, weightOf)->id];
    };
    const Animals pool = PoolOf(turn, booster);
    for (const auto& guarantee : booster.guaranteedRarietes) {
        Animals ofRarity = pool;
        std::erase_if(ofRarity, [&](const auto* animal) { return animal->rarity != guarantee.first; });
        drawFrom(ofRarity, guarantee.second);
    }
    drawFrom(pool, left);
    return cards;
}

void Fill(CardInfo& card, const std::string& animalId, int amount) {
    card.set_prey_id(animalId);
    card.set_amount(amount);
}

void Fill(WeaponTokensInfo& tokens, const std::string& tokenId, int amount) {
    tokens.set_weapon_token_id(tokenId);
    tokens.set_amount(amount);
}

BoosterInfo Open(Turn& turn, const vantel::BoosterContentModel& booster) {
    BoosterInfo opened;
    opened.set_booster_id(booster.id);
    opened.set_soft_currency(Draw(turn.random, booster.softCurrency));
    opened.set_hard_currency(Draw(turn.random, booster.hardCurrency));
    for (const auto& [id, amount] : DrawCards(turn, booster)) Fill(*opened.add_drawn_cards(), id, amount);
    for (const auto& [id, range] : booster.weaponTokens) {
        // A range may draw zero, and such tokens are left out of the booster.
        if (const int amount = Draw(turn.random, range); amount > 0) Fill(*opened.add_weapon_tokens(), id, amount);
    }
    return opened;
}

/// Credits what packs and opened boosters have in common. What the content has dropped since the grant is skipped.
void CreditItems(Turn& turn, const auto& items, const auto& cards) {
    backpack::Earn(turn, SC, items.soft_currency());
    backpack::Earn(turn, HC, items.hard_currency());
    // The cards are an argument of their own because a pack and an opened booster keep them in
    // fields of different names.
    for (const CardInfo& card : cards) {
        if (turn.content.animals.contains(card.prey_id())) backpack::AddCards(turn, card.prey_id(), card.amount());
    }
    for (const WeaponTokensInfo& tokens : items.weapon_tokens()) {
        const std::string& id = tokens.weapon_token_id();
        if (turn.content.weaponTokens.contains(id)) backpack::AddTokens(turn, id, tokens.amount());
    }
}

}  // namespace

ItemPackInfo Describe(const ItemPackModel& reward, int count) {
    // Multiplies in 64 bits, as a large amount times a large count would overflow an int.
    const auto times = [count](int amount) { return backpack::Added(0, int64_t{amount} * count); };
    ItemPackInfo contents;
    contents.set_soft_currency(times(reward.softCurrency));
    contents.set_hard_currency(times(reward.hardCurrency));
    // Boosters have no amount on the wire, so each copy is an entry of its own, which Grant opens
    // separately.
    for (const std::string& id : reward.boosters) {
        for (int copy = 0; copy < count; ++copy) contents.add_boosters(id);
    }
    for (const auto& [type, amount] : reward.buffs) {
        BuffInfo& buff = *contents.add_buffs();
        buff.set_type(static_cast<Buff>(type));
        buff.set_amount(times(amount));
    }
    for (const auto& [id, amount] : reward.cards) Fill(*contents.add_cards(), id, times(amount));
    for (const auto& [id, amount] : reward.weaponTokens) Fill(*contents.add_weapon_tokens(), id, times(amount));
    return contents;
}

GrantedItemPackInfo Grant(Turn& turn, const ItemPackInfo& contents) {
    GrantedItemPackInfo pack;
    pack.set_id(turn.NextSerial());
    pack.set_soft_currency(contents.soft_currency());
    pack.set_hard_currency(contents.hard_currency());
    *pack.mutable_buffs() = contents.buffs();
    *pack.mutable_cards() = contents.cards();
    *pack.mutable_weapon_tokens() = contents.weapon_tokens();
    for (const std::string& id : contents.boosters())
        *pack.add_boosters() = Open(turn, Named(turn.content.boosters, id));
    *turn.player.add_unclaimed_packs() = pack;
    return pack;
}

GrantedItemPackInfo GrantBooster(Turn& turn, const std::string& boosterId) {
    ItemPackInfo contents;
    contents.add_boosters(boosterId);
    return Grant(turn, contents);
}

ItemPackModel RewardOfPlace(const std::vector<vantel::RankingRewardItem>& rewards, int place) {
    // Each item covers the places down to its own, and the first match wins, so the items must be
    // sorted by rising place. With items for 1, 3 and 10, place 2 gets the item of 3, and place 11
    // gets nothing. Place 0, which stands for unranked, gets nothing either.
    for (const vantel::RankingRewardItem& item : rewards) {
        if (place >= 1 && place <= item.place) return item.reward;
    }
    return {};
}

void Credit(Turn& turn, int64_t packId) {
    auto& unclaimed = *turn.player.mutable_unclaimed_packs();
    const auto found = std::ranges::find(unclaimed, packId, &GrantedItemPackInfo::id);
    Require(found != unclaimed.end(), "no such pack is waiting");
    // Copied because the erase below invalidates `found`. With the pack gone from the list, a
    // second claim of the same id fails the check above.
    const GrantedItemPackInfo pack = *found;
    unclaimed.erase(found);

    CreditItems(turn, pack, pack.cards());
    for (const BuffInfo& buff : pack.buffs()) backpack::AddBuff(turn, buff.type(), buff.amount());
    for (const BoosterInfo& booster : pack.boosters()) {
        CreditItems(turn, booster, booster.drawn_cards());
        // A booster counts as opened when it is claimed, although its contents were drawn at the
        // grant.
        events::Count(turn, deeds::BoosterOpened{booster.booster_id()});
    }
}

ClaimGrantedItemPackReply Claim(Turn& turn, const ClaimGrantedItemPackRequest& request) {
    Credit(turn, request.id());
    return {};
}

ClaimDeferredRewardReply ClaimDeferred(Turn&, const ClaimDeferredRewardRequest&) {
    // This server defers no rewards, and a reply without one says so.
    return {};
}

}  // namespace server::packs
