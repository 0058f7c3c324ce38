#pragma once

#include "server/game/Turn.h"

/// The player's belongings. No message corrects a balance, so every change mirrors the client's own arithmetic.
namespace server::backpack {

/// `amount + change`, kept within 0 and the largest number that the wire carries.
int Added(int amount, int64_t change);

int Balance(const Turn& turn, Currency currency);
void Earn(Turn& turn, Currency currency, int amount);
/// Refuses when the balance is short.
void Spend(Turn& turn, Currency currency, int64_t amount);

/// The first card of a lure unlocks it and is used up.
void AddCards(Turn& turn, const std::string& animalId, int amount);
void AddBuff(Turn& turn, Buff buff, int amount);
void AddTokens(Turn& turn, const std::string& tokenId, int amount);

bool OwnsLure(const Turn& turn, const std::string& animalId);

}  // namespace server::backpack
