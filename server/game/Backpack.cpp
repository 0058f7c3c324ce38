/*
 * Changes the player's currencies, lures, buffs and tokens, with each sum going through `Added`.
 * Changes of currency, cards and buffs are then counted by the events, with the amount asked for
 * rather than the part that fitted.
 */
#include "server/game/Backpack.h"

#include "server/game/Events.h"

namespace server::backpack {

namespace {

void ChangeBalance(Turn& turn, Currency currency, int64_t change) {
    const int balance = Added(Balance(turn, currency), change);
    currency == HC ? turn.player.set_hard_currency(balance) : turn.player.set_soft_currency(balance);
    events::Count(turn, deeds::CurrencyChanged{currency, change});
}

}  // namespace

int Added(int amount, int64_t change) {
    // The sum is made in 64 bits, so it cannot wrap before the clamp: 5 - 8 gives 0, and INT32_MAX
    // + 1 stays INT32_MAX.
    return static_cast<int>(std::clamp<int64_t>(amount + change, 0, INT32_MAX));
}

int Balance(const Turn& turn, Currency currency) {
    return currency == HC ? turn.player.hard_currency() : turn.player.soft_currency();
}

void Earn(Turn& turn, Currency currency, int amount) {
    ChangeBalance(turn, currency, amount);
}

void Spend(Turn& turn, Currency currency, int64_t amount) {
    // Checked first, since `Added` would quietly turn an overdraft into 0.
    Require(Balance(turn, currency) >= amount, "not enough currency");
    ChangeBalance(turn, currency, -amount);
}

void AddCards(Turn& turn, const std::string& animalId, int amount) {
    const AnimalContentModel& animal = Named(turn.content.animals, animalId);
    OwnedLure& lure = (*turn.player.mutable_lures())[animalId];
    lure.set_cards(Added(lure.cards(), amount));
    // 3 cards for a locked lure give level 1 with 2 cards left; an unlocked one keeps all 3.
    if (lure.level() == 0 && lure.cards() > 0) {
        lure.set_level(1);
        lure.set_cards(lure.cards() - 1);
    }
    events::Count(turn, deeds::CardsGained{animal, amount});
}

void AddBuff(Turn& turn, Buff buff, int amount) {
    Require(Buff_IsValid(buff), "unknown buff");
    OwnedBuff& owned = (*turn.player.mutable_buffs())[buff];
    owned.set_charges(Added(owned.charges(), amount));
    // A buff that has run out cannot stay equipped.
    if (owned.charges() == 0) owned.set_equipped(false);
    events::Count(turn, deeds::BuffGained{buff, amount});
}

void AddTokens(Turn& turn, const std::string& tokenId, int amount) {
    int& tokens = (*turn.player.mutable_tokens())[Named(turn.content.weaponTokens, tokenId).id];
    tokens = Added(tokens, amount);
}

bool OwnsLure(const Turn& turn, const std::string& animalId) {
    return ValueOr(turn.player.lures(), animalId).level() > 0;
}

}  // namespace server::backpack
