/*
 * Runs three kinds of boosters: free ones on a timer, shell ones with a daily allowance, and duel
 * packs that open after a wait or for hard currency. The player's state holds due times, and
 * `Advance` or a claim catches up with them. A claim first checks that it is allowed, then takes
 * what it costs and gets its reward from `packs::GrantBooster`. Where a claim depends on the time,
 * `clockTolerance` makes room for a client whose clock is slightly ahead.
 */
#include "server/game/Boosters.h"

#include <cmath>

#include "server/game/Backpack.h"
#include "server/game/Packs.h"

namespace server::boosters {

namespace {

void RefillFree(Turn& turn, Millis until) {
    const vantel::SettingsContentModel& settings = turn.content.settings;
    Player& player = turn.player;
    // Stops at full slots and leaves the due time in the past until a claim restarts it. With 2
    // empty slots and three durations gone by, 2 boosters are added, not 3.
    while (player.free_boosters() < settings.freeBoostersSlotsNumber && player.next_free_booster_at() <= until) {
        player.set_free_boosters(player.free_boosters() + 1);
        player.set_next_free_booster_at(player.next_free_booster_at() + settings.freeBoosterDurationInSeconds * second);
    }
}

void ResetShells(Turn& turn, Millis until) {
    const vantel::SettingsContentModel& settings = turn.content.settings;
    Player& player = turn.player;
    if (player.next_shell_reset_at() > until) return;
    // If the first reset was due 2.5 days ago, 2 + 1 = 3 have been missed, and the next one lies
    // half a day ahead.
    const int64_t resets = (until - player.next_shell_reset_at()) / day + 1;
    player.set_next_shell_reset_at(player.next_shell_reset_at() + resets * day);
    const int saved = backpack::Added(player.saved_shell_boosters(), resets * settings.dailyShellBoostersLimit);
    // Missed days add up, but only to the maximum: 1 saved, 3 resets of 5 and a maximum of 10 give
    // min(16, 10) = 10.
    player.set_saved_shell_boosters(std::min(saved, settings.maxAvailableShellBoosters));
}

auto FindPack(Turn& turn, int id) {
    const auto found = std::ranges::find(*turn.player.mutable_duel_packs(), id, &DuelPack::id);
    Require(found != turn.player.mutable_duel_packs()->end(), "no such duel pack");
    return found;
}

/// The client's own formula, rounding included.
int EarlyPrice(const vantel::DuelBoosterContentModel& model, Millis timeLeft) {
    // A pack past its time counts as having 0 seconds left, so it costs nothing.
    const double secondsLeft = static_cast<double>(std::max<Millis>(timeLeft, 0)) / second;
    // With a duration of 3600 seconds and a price of 10, 1800 seconds left cost 5, and 1801 give
    // 5.003, which rounds up to 6. The cast to float has to come before `ceil`, as it swallows
    // tiny excesses that would otherwise add 1.
    return static_cast<int>(std::ceil(static_cast<float>(secondsLeft / model.durationInSeconds * model.hcPrice)));
}

}  // namespace

void Advance(Turn& turn) {
    RefillFree(turn, turn.now);
    ResetShells(turn, turn.now);
}

void AddShells(Turn& turn, int amount) {
    // Shells beyond the number that one booster needs are lost.
    turn.player.set_shells(std::min(backpack::Added(turn.player.shells(), amount), turn.content.settings.shellsNeeded));
}

FreeBoostersInfo DescribeFree(const Turn& turn) {
    FreeBoostersInfo info;
    info.set_number_of_owned_boosters(turn.player.free_boosters());
    info.set_seconds_left_to_next(turn.SecondsUntil(turn.player.next_free_booster_at()));
    return info;
}

ShellBoostersInfo DescribeShells(const Turn& turn) {
    ShellBoostersInfo info;
    info.set_number_of_owned_shells(turn.player.shells());
    info.set_saved_shell_boosters(turn.player.saved_shell_boosters());
    info.set_seconds_left_to_reset(turn.SecondsUntil(turn.player.next_shell_reset_at()));
    return info;
}

DuelBoosterInfo Describe(const Turn& turn, const DuelPack& pack) {
    DuelBoosterInfo info;
    info.set_id(pack.id());
    info.set_model_id(pack.model_id());
    info.set_elo(pack.elo());
    info.set_started(pack.opens_at() != 0);
    info.set_seconds_left(turn.SecondsUntil(pack.opens_at()));
    return info;
}

const DuelPack* AddDuelPack(Turn& turn, const std::string& modelId) {
    const bool hasSlot = turn.player.duel_packs_size() < turn.rules.duel.packSlots;
    // With all slots taken, the pack goes to the single hanging place and overwrites the one
    // there; the null result tells the caller so.
    DuelPack& pack = hasSlot ? *turn.player.add_duel_packs() : *turn.player.mutable_hanging_pack();
    pack.set_id(turn.NextSerial());
    pack.set_model_id(Named(turn.content.duelBoosters, modelId).id);
    // Keeps the trophies of this moment: the booster is later chosen by them, not by those at the
    // time of the claim.
    pack.set_elo(turn.player.info().trophies());
    return hasSlot ? &pack : nullptr;
}

ClaimFreeBoosterReply ClaimFree(Turn& turn, const ClaimFreeBoosterRequest&) {
    const vantel::SettingsContentModel& settings = turn.content.settings;
    RefillFree(turn, turn.now + clockTolerance);
    Require(turn.player.free_boosters() > 0, "no free booster is ready");
    // Full slots mean that the timer stood still, so the next wait starts now. Tested before the
    // count goes down, or the old due time would stay and the next refill could add a booster at
    // once.
    if (turn.player.free_boosters() >= settings.freeBoostersSlotsNumber) {
        turn.player.set_next_free_booster_at(turn.now + settings.freeBoosterDurationInSeconds * second);
    }
    turn.player.set_free_boosters(turn.player.free_boosters() - 1);
    ClaimFreeBoosterReply reply;
    *reply.mutable_reward() = packs::GrantBooster(turn, settings.freeBoosterId);
    return reply;
}

ClaimShellBoosterReply ClaimShell(Turn& turn, const ClaimShellBoosterRequest&) {
    // The reset is brought forward by the tolerance only if nothing is left to claim.
    if (turn.player.saved_shell_boosters() == 0) ResetShells(turn, turn.now + clockTolerance);
    Require(turn.player.shells() >= turn.content.settings.shellsNeeded, "not enough shells");
    Require(turn.player.saved_shell_boosters() > 0, "no shell booster is left today");
    turn.player.set_shells(0);
    turn.player.set_saved_shell_boosters(turn.player.saved_shell_boosters() - 1);
    ClaimShellBoosterReply reply;
    *reply.mutable_reward() = packs::GrantBooster(turn, turn.content.settings.shellBoosterId);
    return reply;
}

StartDuelBoosterReply StartDuelPack(Turn& turn, const StartDuelBoosterRequest& request) {
    DuelPack& pack = *FindPack(turn, request.booster_id());
    // Starting a pack that has already been started changes nothing and returns its current state.
    if (pack.opens_at() == 0) {
        // A non-zero `opens_at` is what counts, so a pack that is ready but not yet claimed also
        // blocks another start.
        Require(std::ranges::none_of(turn.player.duel_packs(), &DuelPack::opens_at), "another duel pack is opening");
        pack.set_opens_at(turn.now + Named(turn.content.duelBoosters, pack.model_id()).durationInSeconds * second);
    }
    StartDuelBoosterReply reply;
    *reply.mutable_duel_booster() = Describe(turn, pack);
    return reply;
}

ClaimDuelBoosterReply ClaimDuelPack(Turn& turn, const ClaimDuelBoosterRequest& request) {
    const auto pack = FindPack(turn, request.booster_id());
    const auto& model = Named(turn.content.duelBoosters, pack->model_id());
    // A pack that was never started has its whole duration to go, so opening it by force costs the
    // full price.
    const Millis timeLeft = pack->opens_at() == 0 ? model.durationInSeconds * second : pack->opens_at() - turn.now;
    if (request.force()) {
        // The client's timer may be a little ahead, and a player who has just the price that it shows must get the
        // pack.
        const int price = EarlyPrice(model, timeLeft);
        // Only a player short of the price gets the one for a slightly later moment, and `Spend`
        // still refuses if that is too much as well.
        backpack::Spend(turn, HC,
                        backpack::Balance(turn, HC) < price ? EarlyPrice(model, timeLeft - clockTolerance) : price);
    } else {
        Require(pack->opens_at() != 0 && timeLeft <= clockTolerance, "the duel pack is not open yet");
    }
    ClaimDuelBoosterReply reply;
    *reply.mutable_reward() = packs::GrantBooster(turn, model.GetBooster(turn.content, pack->elo()).id);
    // Comes last, because the reward reads `elo` through this iterator, which erasing invalidates.
    turn.player.mutable_duel_packs()->erase(pack);
    return reply;
}

PurchaseHangingDuelBoosterReply BuyHangingPack(Turn& turn, const PurchaseHangingDuelBoosterRequest&) {
    // A copy, since `elo` is still needed after the hanging place has been cleared.
    const DuelPack pack = turn.player.hanging_pack();
    const auto* model = turn.content.duelBoosters.Find(pack.model_id());
    PurchaseHangingDuelBoosterReply reply;
    // Answers without a reward instead of refusing, and leaves the hanging pack where it is.
    if (!model || backpack::Balance(turn, HC) < model->hcPrice) return reply;
    backpack::Spend(turn, HC, model->hcPrice);
    turn.player.clear_hanging_pack();
    *reply.mutable_reward() = packs::GrantBooster(turn, model->GetBooster(turn.content, pack.elo()).id);
    return reply;
}

}  // namespace server::boosters
