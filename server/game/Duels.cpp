/*
 * Leads a duel against a bot from the queue to the prize. JoinQueue starts the wait, Advance asks
 * for the confirmation, and Confirm creates the duel; from then on Advance moves the bot and calls
 * End when the time is up. A closed duel stays with the player until Claim pays for it and clears
 * it, and until then the queue cannot be joined. The queue's state is kept in the visit, the
 * duel's in the player. Deadlines are stored as moments and compared with turn.now, so the bot and
 * the queue move when Advance is called.
 */
#include "server/game/Duels.h"

#include <array>

#include "server/game/Backpack.h"
#include "server/game/Boosters.h"
#include "server/game/Bots.h"
#include "server/game/Chance.h"
#include "server/game/Events.h"
#include "server/game/Gear.h"
#include "server/game/Hunts.h"
#include "server/game/Progress.h"

namespace server::duels {

namespace {

using Side = DuelInfo::ParticipantInfo;
using Reply = ClaimCurrentDuelReply;
using Queue = Visit::Queue;

/// The opponent is one of this many bots nearest in trophies.
constexpr size_t opponentChoice = 5;
/// A client that is still loading its content misses the end of a duel, so it is repeated until it is claimed.
constexpr Millis endRepeatInterval = 5 * second;

// The player's animal comes first and the bot's second; MoveBot relies on this order.
std::array<std::string, 2> AnimalsOf(const Duel& duel) {
    return {duel.own().picked_prey(), duel.bot().picked_prey()};
}

// Without a catch on the animal this is an empty record of score 0 that names no animal. Of equal
// scores the earliest is kept.
HuntScore BestOn(const Side& side, const std::string& animalId) {
    HuntScore best;
    for (const HuntScore& hunt : side.hunts()) {
        if (hunt.animal_id() == animalId && hunt.score() > best.score()) best = hunt;
    }
    return best;
}

/// By how much the player leads on an animal.
int Lead(const Duel& duel, const std::string& animalId) {
    // Player 120 and bot 90 give 30; a side without a catch counts as 0, and a negative number
    // means that the bot leads.
    return BestOn(duel.own(), animalId).score() - BestOn(duel.bot(), animalId).score();
}

// The time is noted with each update, as Advance measures from it when to repeat the end of a
// duel.
void PushUpdate(Turn& turn) {
    turn.visit.duelAnnouncedAt = turn.now;
    *turn.Push<DuelUpdated>().mutable_duelinfo() = Describe(turn);
}

// A null score is a miss: the client is told of the hunt, but nothing is recorded and no update
// follows.
void EnterHunt(Turn& turn, Side& side, const HuntScore* score) {
    auto& hunt = turn.Push<DuelHunt>();
    hunt.set_playerid(side.player_info().player_id());
    hunt.set_success(score != nullptr);
    if (!score) return;
    *hunt.mutable_hunt() = *score;
    *side.add_hunts() = *score;
    // Pushed after the catch is added, so that the update already contains it.
    PushUpdate(turn);
}

// Called at the start for the default pick and again when the player picks, so that the lure
// follows the animal. Claim goes back to an owned lure.
void EquipDuelLure(Turn& turn) {
    turn.player.set_equipped_lure(turn.player.duel().own().picked_prey());
    hunts::RenewPreys(turn);
}

PlayerPublicInfo FindOpponent(Turn& turn) {
    std::vector<PlayerPublicInfo> rivals;
    // The bots' ids run from 1 without gaps; the first that does not exist ends the list.
    for (int64_t id = 1; bots::Exists(turn, id); ++id) rivals.push_back(bots::Profile(turn, id));
    const int trophies = turn.player.info().trophies();
    // For a player with 100 trophies, rivals with 90, 130 and 105 are ordered 105, 90, 130.
    // Equally distant ones keep the order of their ids.
    std::ranges::stable_sort(rivals, {}, [&](const auto& rival) { return std::abs(rival.trophies() - trophies); });
    rivals.resize(std::min(rivals.size(), opponentChoice));
    return TakeAny(turn.random, rivals);
}

/// One where the player owns a lure, for the client looks for one there when the duel is over.
std::string ChooseLocation(Turn& turn) {
    std::vector<std::string> locations;
    for (const auto& [id, location] : turn.content.locations) {
        const auto isOwned = [&](const auto* animal) { return backpack::OwnsLure(turn, animal->id); };
        if (progress::HasLocation(turn, id) && std::ranges::any_of(turn.catalogue.AnimalsOf(id), isOwned)) {
            locations.push_back(id);
        }
    }
    return TakeAny(turn.random, locations);
}

// Expects that the player has no duel, which JoinQueue has made sure of.
void Start(Turn& turn) {
    const DuelRules& rules = turn.rules.duel;
    Duel& duel = *turn.player.mutable_duel();
    duel.set_id(turn.NextSerial());
    duel.set_location_id(ChooseLocation(turn));
    // The later deadlines are counted from the end of the pick, not from now: with 10 seconds to
    // pick and 60 to hunt, the duel ends in 70.
    duel.set_pick_ends_at(turn.now + rules.pickSeconds * second);
    duel.set_concede_from(duel.pick_ends_at() + rules.concedeSeconds * second);
    duel.set_ends_at(duel.pick_ends_at() + rules.huntSeconds * second);
    // Zero means that no pick of the bot is due; Advance sets it back to zero once the bot has
    // picked.
    duel.set_bot_picks_at(turn.world.steering.botPicks ? turn.now + rules.botPickSeconds * second : 0);
    duel.set_bot_acts_at(duel.pick_ends_at());
    *duel.mutable_own()->mutable_player_info() = turn.player.info();
    *duel.mutable_bot()->mutable_player_info() = FindOpponent(turn);

    // The two sides are offered different animals, so that the duel always has two.
    auto left = turn.catalogue.AnimalsOf(duel.location_id());
    std::vector<const AnimalContentModel*> offered;
    while (std::ssize(offered) < rules.preysOffered) offered.push_back(TakeAny(turn.random, left));
    // Sorted so that the default pick below is the offered animal that comes first in the
    // content's order.
    std::ranges::sort(offered, {}, &AnimalContentModel::order);
    for (const AnimalContentModel* animal : offered) duel.mutable_own()->add_preys(animal->id);
    // Listed before the bot's pick is drawn from the same vector, so that the offer includes the
    // pick. At least one animal must be left over for the bot, so the location needs more than
    // preysOffered.
    for (const AnimalContentModel* animal : left) duel.mutable_bot()->add_preys(animal->id);
    // Stands if the player does not pick in time. The flag for a manual pick stays unset, so Pick
    // may still replace it.
    duel.mutable_own()->set_picked_prey(offered.front()->id);
    duel.mutable_bot()->set_picked_prey(TakeAny(turn.random, left)->id);

    *turn.Push<DuelPending>().mutable_duelinfo() = Describe(turn);
    EquipDuelLure(turn);
}

void RemoveFromQueue(Turn& turn) {
    turn.visit.queue = Queue::Outside;
    turn.Push<DuelsMatchmakingRemovedFromQueue>();
}

// The one moment queueMovesAt serves both states: while Waiting it is when an opponent turns up,
// while Confirming it is when the chance to confirm runs out.
void AdvanceQueue(Turn& turn) {
    if (turn.now < turn.visit.queueMovesAt) return;
    if (turn.visit.queue == Queue::Confirming) RemoveFromQueue(turn);
    // If steering finds no opponents, the player stays Waiting and this is tried again at the next
    // Advance.
    if (turn.visit.queue == Queue::Waiting && turn.world.steering.opponentsAreFound) {
        turn.visit.queue = Queue::Confirming;
        turn.visit.queueMovesAt = turn.now + turn.rules.duel.confirmSeconds * second;
        turn.Push<DuelsMatchmakingAwaitingConfirmation>();
    }
}

/// The bot begins a hunt, or finishes the one that it is on.
void MoveBot(Turn& turn, Duel& duel) {
    const DuelRules& rules = turn.rules.duel;
    const bool begins = !duel.bot_is_hunting();
    duel.set_bot_is_hunting(begins);
    // Counted from the moment the last act was due, not from turn.now. After a long gap the loop
    // in Advance thus plays all the missed acts at their proper times. The drawn time must be
    // above zero, or that loop would make no headway.
    duel.set_bot_acts_at(duel.bot_acts_at() +
                         Draw(turn.random, begins ? rules.botHuntSeconds : rules.botRestSeconds) * second);
    if (begins) return turn.Push<DuelBeginHunt>().set_playerid(duel.bot().player_info().player_id());

    // A steered win or draw makes the bot miss, because CatchUp can add catches to the bot but not
    // take them away. Without steering the value falls back to LOSS, which leaves the bot to its
    // luck.
    const bool holdsBack = turn.world.steering.duelResult.value_or(Reply::LOSS) != Reply::LOSS;
    if (holdsBack || turn.random.Value() >= rules.botHitChance) return EnterHunt(turn, *duel.mutable_bot(), nullptr);
    // Alternates by the number of catches: with none the index is 1, the bot's own animal, with
    // one it is 0, the player's. Misses are not recorded, so after a miss the bot tries the same
    // animal again.
    const AnimalContentModel& animal = turn.content.animals.at(AnimalsOf(duel).at((duel.bot().hunts_size() + 1) % 2));
    // Capped because a strong bot could exceed full growth: 0.8 at a strength of 1.5 would be 1.2.
    const double growth = std::min(1.0, hunts::DrawGrowth(turn, animal) * rules.botStrength);
    const HuntScore score = hunts::Score(turn.rules, animal, growth, turn.random.Value());
    EnterHunt(turn, *duel.mutable_bot(), &score);
}

/// Gives the bot the catches that make the scores agree with a steered loss or draw.
void CatchUp(Turn& turn, Duel& duel, Reply::Result result) {
    for (const std::string& animalId : AnimalsOf(duel)) {
        const int margin = result == Reply::LOSS ? 1 : 0;
        // Skips an animal on which the bot already has what it needs: a lead of at least 1 for a
        // loss, a level score for a draw. For a loss at 50 to 30 the bot gets a copy of the
        // player's best with 51.
        if (result == Reply::WIN || Lead(duel, animalId) + margin <= 0) continue;
        HuntScore score = BestOn(duel.own(), animalId);
        // The player has caught nothing here, and the empty record from BestOn names no animal, so
        // Lead would not find it. A smallest catch is made up instead.
        if (score.score() == 0) score = hunts::Score(turn.rules, turn.content.animals.at(animalId), 0, 0);
        score.set_score(score.score() + margin);
        *duel.mutable_bot()->add_hunts() = score;
    }
}

// The leads are added up, so 30 on one animal and -10 on the other is a win by 20. If both sides
// have the same animal its lead counts twice, which does not change the sign.
Reply::Result Judge(const Duel& duel) {
    const auto [first, other] = AnimalsOf(duel);
    const int lead = Lead(duel, first) + Lead(duel, other);
    if (lead == 0) return Reply::DRAW;
    return lead > 0 ? Reply::WIN : Reply::LOSS;
}

// The duel is marked as over before the update is pushed, since Describe derives from it whether
// the client may claim.
void Close(Turn& turn, Reply::Result result) {
    turn.player.mutable_duel()->set_is_over(true);
    turn.player.mutable_duel()->set_result(result);
    PushUpdate(turn);
}

void AwardPack(Turn& turn, Reply& reply) {
    const auto& weights = turn.rules.duel.packWeights;
    const std::vector choices(weights.begin(), weights.end());
    const std::string modelId = DrawWeighted(turn.random, choices, [](const auto& each) { return each.second; }).first;
    // If no pack could be added, the reply names the drawn model as hanging instead.
    if (const DuelPack* pack = boosters::AddDuelPack(turn, modelId)) {
        *reply.mutable_granted_booster() = boosters::Describe(turn, *pack);
    } else {
        reply.set_hanging_booster(modelId);
    }
}

// Must be called before the trophies change, as both the purse and the cap on the loss depend on
// the old number.
Reply Prize(const Turn& turn, const Duel& duel) {
    const DuelRules& rules = turn.rules.duel;
    const int trophies = turn.player.info().trophies();
    const int purse = turn.content.duels.GetRank(trophies).scReward;
    Reply reply;
    reply.set_result(duel.result());
    // Takes no more than the player has: with 3 trophies and a loss of 8 the change is -3.
    if (duel.result() == Reply::LOSS) reply.set_trophies_delta(-std::min(trophies, rules.trophiesLost));
    // A conceded duel is a loss too, so the trophies above are gone, but it brings neither
    // currency nor shells.
    if (duel.conceded()) {
        reply.set_conceded_by(turn.player.info().player_id());
    } else if (duel.result() == Reply::WIN) {
        reply.set_trophies_delta(rules.trophiesWon);
        reply.set_sc_reward(purse);
        reply.set_shells_reward(rules.shellsWon);
    } else {
        const bool isDraw = duel.result() == Reply::DRAW;
        // The cast drops the fraction: half of a purse of 25 is 12.
        reply.set_sc_reward(static_cast<int>(static_cast<float>(purse) * (isDraw ? rules.drawShare : rules.lossShare)));
        reply.set_shells_reward(isDraw ? rules.shellsDrawn : rules.shellsLost);
    }
    return reply;
}

}  // namespace

void Advance(Turn& turn) {
    AdvanceQueue(turn);
    if (!turn.player.has_duel()) return;
    Duel& duel = *turn.player.mutable_duel();
    if (duel.is_over()) {
        if (turn.now - turn.visit.duelAnnouncedAt >= endRepeatInterval) PushUpdate(turn);
        return;
    }
    // The bot's animal was chosen in Start; what happens now is that its pick is shown as made,
    // which can end the pick phase for the client.
    if (duel.bot_picks_at() != 0 && duel.bot_picks_at() <= turn.now) {
        duel.set_bot_picks_at(0);
        duel.mutable_bot()->set_manually_picked_prey(true);
        PushUpdate(turn);
    }
    while (duel.bot_acts_at() <= std::min(turn.now, duel.ends_at())) MoveBot(turn, duel);
    // A player who is still on a hunt of this duel gets some extra seconds to finish it. The bot
    // does not, as its acts stop at ends_at.
    const bool isMidHunt = turn.player.hunt().duel_id() == duel.id();
    if (turn.now >= duel.ends_at() + (isMidHunt ? turn.rules.duel.graceSeconds * second : 0)) End(turn);
}

void End(Turn& turn) {
    Require(IsRunning(turn), "no duel is running");
    Duel& duel = *turn.player.mutable_duel();
    const std::optional<Reply::Result> steered = turn.world.steering.duelResult;
    // A hunt that the bot has begun is closed as a miss, so that the client is not left with an
    // open one.
    if (duel.bot_is_hunting()) EnterHunt(turn, *duel.mutable_bot(), nullptr);
    // Before the close, so that the catches pushed with the result agree with it.
    if (steered) CatchUp(turn, duel, *steered);
    Close(turn, steered.value_or(Judge(duel)));
}

bool IsRunning(const Turn& turn) {
    return turn.player.has_duel() && !turn.player.duel().is_over();
}

bool IsDuelAnimal(const Turn& turn, const std::string& animalId) {
    return turn.player.has_duel() && std::ranges::count(AnimalsOf(turn.player.duel()), animalId) > 0;
}

// The reference points into the player's duel and must not be kept beyond Claim, which clears it.
const std::string& OtherDuelAnimal(const Turn& turn, const std::string& animalId) {
    const Duel& duel = turn.player.duel();
    return duel.own().picked_prey() != animalId ? duel.own().picked_prey() : duel.bot().picked_prey();
}

// Call it only while the player has a duel, for mutable_duel would otherwise create an empty one.
void EnterOwnHunt(Turn& turn, const HuntScore* score) {
    EnterHunt(turn, *turn.player.mutable_duel()->mutable_own(), score);
}

DuelInfo Describe(const Turn& turn) {
    const Duel& duel = turn.player.duel();
    // Once both sides have picked, the client is shown no more pick time, though the stored
    // deadlines stay as they are.
    const bool arePicked = duel.own().manually_picked_prey() && duel.bot().manually_picked_prey();
    DuelInfo info;
    info.set_id(duel.id());
    info.set_location_id(duel.location_id());
    info.set_ready_to_claim(duel.is_over());
    // For a duel that is over, the times are left at their default of zero.
    if (!duel.is_over()) {
        info.set_pick_phase_seconds_left(arePicked ? 0 : turn.SecondsUntil(duel.pick_ends_at()));
        info.set_duel_seconds_left(turn.SecondsUntil(duel.ends_at()));
        info.set_concede_available_in(turn.SecondsUntil(duel.concede_from()));
    }
    *info.add_participants() = duel.own();
    *info.add_participants() = duel.bot();
    return info;
}

// Joining again while waiting starts the wait afresh.
JoinDuelsQueueReply JoinQueue(Turn& turn, const JoinDuelsQueueRequest&) {
    Require(!turn.player.has_duel(), "the last duel is not claimed yet");
    turn.visit.queue = Queue::Waiting;
    turn.visit.queueMovesAt = turn.now + turn.rules.duel.queueSeconds * second;
    turn.Push<DuelsMatchmakingInQueue>();
    return {};
}

LeaveDuelsQueueReply LeaveQueue(Turn& turn, const LeaveDuelsQueueRequest&) {
    // A leave that has crossed the start of the duel comes too late.
    if (!turn.player.has_duel()) RemoveFromQueue(turn);
    return {};
}

ConfirmDuelReply Confirm(Turn& turn, const ConfirmDuelRequest&) {
    // A late confirmation is no fault of the client's, which has been told that it left the queue.
    if (turn.visit.queue == Queue::Confirming) {
        turn.visit.queue = Queue::Outside;
        Start(turn);
    }
    return {};
}

DuelPreyPickReply Pick(Turn& turn, const DuelPreyPickRequest& request) {
    const Duel& duel = turn.player.duel();
    DuelPreyPickReply reply;
    // The tolerance allows a pick to arrive a little after the hunting has begun, so the player
    // must not have a catch yet: it would have been made with the default animal. A refused pick
    // is answered with false and leaves the duel as it was.
    reply.set_result(IsRunning(turn) && turn.now <= duel.pick_ends_at() + clockTolerance &&
                     !duel.own().manually_picked_prey() && duel.own().hunts().empty() &&
                     std::ranges::count(duel.own().preys(), request.prey_id()) > 0);
    if (!reply.result()) return reply;
    Side& own = *turn.player.mutable_duel()->mutable_own();
    own.set_picked_prey(request.prey_id());
    own.set_manually_picked_prey(true);
    PushUpdate(turn);
    EquipDuelLure(turn);
    return reply;
}

DuelConcedeReply Concede(Turn& turn, const DuelConcedeRequest&) {
    DuelConcedeReply reply;
    // Here the tolerance works the other way and accepts a request that comes slightly too early.
    reply.set_result(IsRunning(turn) && turn.now + clockTolerance >= turn.player.duel().concede_from());
    if (!reply.result()) return reply;
    // The flag makes Prize withhold the rewards and keeps the duel from counting for event tasks.
    // The result is a loss even if steering asks for another.
    turn.player.mutable_duel()->set_conceded(true);
    Close(turn, Reply::LOSS);
    return reply;
}

ClaimCurrentDuelReply Claim(Turn& turn, const ClaimCurrentDuelRequest&) {
    Player& player = turn.player;
    // A copy, because clear_duel below wipes the original while the prize, the leads and the event
    // tasks still need it.
    const Duel duel = player.duel();
    // Without a duel this reads an empty one, which is not over, so that case is refused as well.
    Require(duel.is_over(), "no duel can be claimed");
    player.clear_duel();
    player.clear_hanging_pack();

    Reply reply = Prize(turn, duel);
    const bool isWon = duel.result() == Reply::WIN;
    player.mutable_info()->set_trophies(backpack::Added(player.info().trophies(), reply.trophies_delta()));
    backpack::Earn(turn, SC, reply.sc_reward());
    boosters::AddShells(turn, reply.shells_reward());
    if (isWon) AwardPack(turn, reply);
    player.set_duels_won(player.duels_won() + (isWon ? 1 : 0));
    // A draw ends the streak just as a loss does.
    player.set_duel_streak(isWon ? player.duel_streak() + 1 : 0);
    player.set_best_duel_streak(std::max(player.best_duel_streak(), player.duel_streak()));

    // Stricter than a win, for which the sum of the leads is enough: 30 and -10 win, but not
    // perfectly.
    const bool leadsOnBoth = std::ranges::all_of(AnimalsOf(duel), [&](const auto& id) { return Lead(duel, id) > 0; });
    events::Count(turn, deeds::DuelPlayed{duel, isWon && leadsOnBoth});
    // Comes after the duel is cleared, since its animal's lure may be one that the player does not
    // own.
    gear::EquipOwnedLure(turn);
    hunts::RenewPreys(turn);
    return reply;
}

}  // namespace server::duels
