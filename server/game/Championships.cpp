/*
 * Rebuilds a championship on demand from a small stored record: the period, the player's level at
 * its start, the player's best catches and the place last announced. Contest derives the animals,
 * the rivals and their catches from that record and the clock, so nothing about rivals is saved.
 * Enter stores a better catch, Advance watches the time, and Finish pays the place, moves the
 * record to the previous one and begins the next. The ranking and score requests read either
 * record through the same Contest.
 */
#include "server/game/Championships.h"

#include <cmath>

#include "server/game/Bots.h"
#include "server/game/Chance.h"
#include "server/game/Events.h"
#include "server/game/Hunts.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/game/Standings.h"

namespace server::championships {

namespace {

constexpr Millis standingsCheckInterval = minute;
/// The share of its final catch that a rival holds from the start.
constexpr double rivalHeadStart = 0.55;

Period CurrentPeriod(const Turn& turn) {
    const vantel::ChampionshipsContentModel& content = turn.content.championships;
    // The content's times are in seconds, while Period counts in the unit of turn.now, hence the
    // factors.
    return Period::At(turn.now, content.duration * second, content.midnightOffset * second);
}

Championship NewChampionship(const Turn& turn, int64_t period) {
    Championship championship;
    championship.set_period(period);
    // The level is frozen here, so levelling up during a championship changes neither its basket
    // nor the strength of its rivals.
    championship.set_player_level(progress::Level(turn));
    return championship;
}

/// One championship with its animals and rivals, all of which follow from its period and the player's level.
class Contest {
public:
    Contest(const Turn& turn, Championship record)
        : turn(turn),
          record(std::move(record)),
          period(CurrentPeriod(turn)),
          basket(&turn.content.championships.baskets.at(0)) {
        // Length and offset come from the current period, but the index is the record's, so
        // Start() and the draws belong to the championship being shown, even one that is over.
        period.index = this->record.period();
        // The last basket whose minLevel is reached wins, which needs them in ascending order:
        // with 1, 10 and 20, level 12 gets the second. A level below them all keeps the first.
        for (const auto& each : turn.content.championships.baskets) {
            if (each.minLevel <= this->record.player_level()) basket = &each;
        }
        ChooseAnimals();
    }

    const vantel::ChampionshipsBasketContentModel& Basket() const { return *basket; }
    const std::vector<std::string>& Animals() const { return animals; }

    // An id that is neither a rival nor the player yields an empty list, and therefore a total of
    // 0. The player's list holds just the animals already caught.
    std::vector<HuntScore> Catches(int64_t playerId) const {
        std::vector<HuntScore> catches;
        for (const std::string& id : animals) {
            if (IsRival(playerId)) catches.push_back(RivalCatch(playerId, turn.content.animals.at(id)));
            if (playerId == OwnId() && record.best().contains(id)) catches.push_back(record.best().at(id));
        }
        return catches;
    }

    int OwnScore() const { return Total(OwnId()); }

    Standings Rank() const {
        return {turn, Standings::UnlessZero(OwnScore()),
                [this](int64_t bot) { return Standings::UnlessZero(Total(bot)); }};
    }

    GetChampionshipRankingReply Ranking() const {
        GetChampionshipRankingReply reply;
        Rank().Fill(reply);
        reply.mutable_animals_ids()->Add(animals.begin(), animals.end());
        return reply;
    }

    GetChampionshipPlayerScoresReply Scores(int64_t playerId) const {
        GetChampionshipPlayerScoresReply reply;
        reply.set_player_id(playerId);
        for (const HuntScore& score : Catches(playerId)) *reply.add_scores() = score;
        return reply;
    }

private:
    // Mandatory preys come first and all stay, even when there are more than preysCount. The rest
    // fill up the list: with a preysCount of 4 and one mandatory prey, the first three of the
    // sorted others join it.
    void ChooseAnimals() {
        animals = basket->mandatoryPreys;
        std::vector<std::string> others;
        for (const std::string& location : basket->locations) {
            for (const AnimalContentModel* animal : turn.catalogue.AnimalsOf(location)) {
                if (std::ranges::count(animals, animal->id) == 0) others.push_back(animal->id);
            }
        }
        // The sort key depends on the animal and the period, so this shuffle comes out the same at
        // each call and is drawn anew for each period.
        std::ranges::sort(others, {}, [this](const std::string& id) { return FixedChance(id, period.index); });
        for (const std::string& id : others) {
            if (std::ssize(animals) < basket->preysCount) animals.push_back(id);
        }
    }

    int64_t OwnId() const { return turn.player.info().player_id(); }

    /// The bucket is a stretch of the bots' ids, which wraps around and moves on with every period.
    int64_t Seat(int64_t bot) const { return (bot + period.index * (basket->bucketSize - 1)) % turn.rules.bots.count; }
    // One seat of the bucket is left for the player. With 1000 bots and a bucketSize of 50, period
    // 0 seats bots 1 to 48 and 1000, and period 1 seats bots 951 to 999.
    bool IsRival(int64_t id) const { return bots::Exists(turn, id) && Seat(id) < basket->bucketSize - 1; }

    // The catch is a product of shares: strength 0.8, form 0.5 and luck 0.9 give 0.36 of the
    // animal's worth, and 0.198 before the rival has improved. Form is shared by all catches of a
    // rival in a period, while luck differs by animal.
    HuntScore RivalCatch(int64_t bot, const AnimalContentModel& animal) const {
        const BotRules& rules = turn.rules.bots;
        // Capped at 1, because the strength grows with the player's level and the share must not
        // exceed the whole.
        const double strength =
            std::min(1.0f, rules.rivalStrength + rules.rivalStrengthPerLevel * record.player_level());
        const double form = std::lerp(0.2, 1, FixedChance("form", bot, period.index));
        const double luck = std::lerp(0.7, 1, FixedChance(animal.id, bot, period.index));
        // Each rival betters each catch once, at a moment of its own.
        const double moment = FixedChance(animal.id, -bot, period.index) * static_cast<double>(period.length);
        // The moment lies inside the period, so once the period is over each rival has improved
        // and the ranking no longer moves. The negated id above gives a draw separate from the one
        // for luck.
        const bool hasImproved = static_cast<double>(turn.now - period.Start()) >= moment;
        return hunts::ScoreOfShare(turn.rules, animal, strength * form * luck * (hasImproved ? 1 : rivalHeadStart));
    }

    int Total(int64_t playerId) const {
        int total = 0;
        for (const HuntScore& score : Catches(playerId)) total += score.score();
        return total;
    }

    const Turn& turn;
    // A copy, so later changes to the player's record do not show here; a new Contest is needed
    // after each of them.
    const Championship record;
    Period period;
    // Points into the turn's content, so a Contest must not outlive it.
    const vantel::ChampionshipsBasketContentModel* basket;
    std::vector<std::string> animals;
};

Contest Current(const Turn& turn) {
    return {turn, turn.player.championship()};
}

/// The last one that the player saw to its end; for a newcomer, the one before the current.
Contest Previous(const Turn& turn) {
    if (turn.player.has_previous_championship()) return {turn, turn.player.previous_championship()};
    // This made-up record holds no catches of the player, so its ranking has scores for rivals
    // alone.
    return {turn, NewChampionship(turn, CurrentPeriod(turn).index - 1)};
}

void PushPlace(Turn& turn, int64_t playerId, int place, int previousPlace) {
    auto& update = turn.Push<ChampionshipBucketRankingUpdate>();
    update.set_player_id(playerId);
    update.set_rank(place);
    update.set_prevrank(previousPlace);
}

// Compares the place with the one last announced, and pushes nothing when they are equal. A fall
// from 3 to 5 takes two pushes: the rival now in place 3 came from 4, and the one now in 4 came
// from 5.
void AnnouncePlace(Turn& turn) {
    const int before = turn.player.championship().announced_place();
    const Standings standings = Current(turn).Rank();
    const int place = standings.OwnPlace();
    // Stored before the early return, so that a place of 0 is remembered too and the next real
    // place counts as a first one.
    turn.player.mutable_championship()->set_announced_place(place);
    if (place == 0) return;
    if (before == 0 || place < before) return PushPlace(turn, turn.player.info().player_id(), place, before);
    // The client steps down one place for each rival who passes it.
    for (int lost = before; lost < place; ++lost)
        PushPlace(turn, standings.Rows().at(lost - 1).playerId, lost, lost + 1);
}

}  // namespace

void Advance(Turn& turn) {
    // Finish also serves a player without a record: it skips the reward and just starts the first
    // championship.
    if (!turn.player.has_championship() || turn.player.championship().period() < CurrentPeriod(turn).index) {
        Finish(turn);
    } else if (turn.now - turn.visit.standingsCheckedAt >= standingsCheckInterval) {
        // Rivals improve as time passes, so the place can change although the player has caught
        // nothing.
        turn.visit.standingsCheckedAt = turn.now;
        AnnouncePlace(turn);
    }
}

void Finish(Turn& turn) {
    if (turn.player.has_championship()) {
        const Contest contest = Current(turn);
        // Without a place there is neither notice nor reward, but the record still becomes the
        // previous one.
        if (const int place = contest.Rank().OwnPlace(); place > 0) {
            auto& notice = turn.Push<ChampionshipClaimedNotice>();
            notice.set_place(place);
            notice.set_score(contest.OwnScore());
            packs::GrantIn(turn, notice, packs::RewardOfPlace(contest.Basket().rewards, place));
            if (place == 1) turn.player.set_championships_won(turn.player.championships_won() + 1);
            events::Count(turn, deeds::ChampionshipFinished{place});
        }
        *turn.player.mutable_previous_championship() = turn.player.championship();
    }
    *turn.player.mutable_championship() = NewChampionship(turn, CurrentPeriod(turn).index);
    *turn.Push<CurrentChampionshipsNotice>().mutable_info() = Describe(turn);
}

void Enter(Turn& turn, const HuntScore& score) {
    const std::string& animalId = score.animal_id();
    if (!progress::HasFeature(turn, progress::Feature::CHAMPIONSHIPS)) return;
    if (std::ranges::count(Current(turn).Animals(), animalId) == 0) return;
    // A missing catch counts as score 0, so a new one must beat 0, and an equal score changes
    // nothing.
    if (score.score() <= ValueOr(turn.player.championship().best(), animalId).score()) return;
    (*turn.player.mutable_championship()->mutable_best())[animalId] = score;
    // The Contest is built again here, since one made before the catch was stored would still hold
    // the old total.
    turn.Push<ChampionshipScoreUpdate>().set_new_score(Current(turn).OwnScore());
    AnnouncePlace(turn);
}

ChampionshipInfo Describe(const Turn& turn) {
    const Contest contest = Current(turn);
    Period period = CurrentPeriod(turn);
    // The end time must belong to the stored championship, whose period may already lie behind the
    // current one.
    period.index = turn.player.championship().period();
    ChampionshipInfo info;
    info.set_id(static_cast<int>(period.index));
    info.set_ends(period.End());
    info.set_basket_id(contest.Basket().id);
    info.mutable_animals_ids()->Add(contest.Animals().begin(), contest.Animals().end());
    return info;
}

GetChampionshipRankingReply CurrentRanking(Turn& turn, const GetCurrentChampionshipRankingRequest&) {
    return Current(turn).Ranking();
}

GetChampionshipRankingReply PreviousRanking(Turn& turn, const GetPreviousChampionshipRankingRequest&) {
    return Previous(turn).Ranking();
}

GetChampionshipPlayerScoresReply CurrentScores(Turn& turn, const GetCurrentChampionshipPlayerScoreRequest& request) {
    return Current(turn).Scores(request.player_id());
}

GetChampionshipPlayerScoresReply PreviousScores(Turn& turn, const GetPreviousChampionshipPlayerScoreRequest& request) {
    return Previous(turn).Scores(request.player_id());
}

}  // namespace server::championships
