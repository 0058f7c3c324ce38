#pragma once

#include <variant>

#include "server/game/Turn.h"

namespace server {

/// What a player can do that an event's task may count.
namespace deeds {

struct Caught {
    const AnimalContentModel& animal;
    const HuntScore& score;
    bool inDuel;
};
struct DuelPlayed {
    const Duel& duel;
    /// Won on both animals.
    bool isPerfect;
};
struct CardsGained {
    const AnimalContentModel& animal;
    int amount;
};
struct LureUpgraded {
    const AnimalContentModel& animal;
};
struct BuffGained {
    Buff buff;
    int amount;
};
struct BuffUsed {
    Buff buff;
    std::string_view locationId;
    bool inDuel;
};
struct BoosterOpened {
    std::string_view boosterId;
};
struct ChampionshipFinished {
    int place;
};
struct LevelReached {};
struct CurrencyChanged {
    Currency currency;
    int64_t change;
};

}  // namespace deeds

using Deed = std::variant<deeds::Caught, deeds::DuelPlayed, deeds::CardsGained, deeds::LureUpgraded, deeds::BuffGained,
                          deeds::BuffUsed, deeds::BoosterOpened, deeds::ChampionshipFinished, deeds::LevelReached,
                          deeds::CurrencyChanged>;

/// The steps that a deed adds to a task which has `done` of them.
int64_t StepsOf(const Deed& deed, const vantel::EventTaskContentModel& task, int64_t done,
                const vantel::ContentModel& content);

}  // namespace server
