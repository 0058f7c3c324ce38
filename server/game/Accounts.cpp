/*
 * Carries an account from its creation through each login and answers the client's requests about
 * consent, name, rating and links. A new account goes through `SetUp`, a stored one through
 * `Resume`, which clears what cannot go on and then calls `Advance`. `Welcome` ends a login on top
 * of `Describe`, which turns the player's state and the content into the reply. The handlers work
 * on `turn.player`, while links between outside ids and players are kept by `turn.world.accounts`.
 */
#include "server/game/Accounts.h"

#include "engine/base/Strings.h"
#include "server/game/Backpack.h"
#include "server/game/Boosters.h"
#include "server/game/Bots.h"
#include "server/game/Championships.h"
#include "server/game/Duels.h"
#include "server/game/Events.h"
#include "server/game/Gear.h"
#include "server/game/Hunts.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/game/Shop.h"
#include "server/storage/AccountStore.h"

namespace server::accounts {

namespace {

// Counted in bytes, not letters: 32 letters of three bytes each in UTF-8 fill it.
constexpr size_t maxNameBytes = 96;
constexpr size_t maxOutsideIdBytes = 256;
// The prefixes keep the platforms apart among the links: id 42 becomes `gpgs:42` or
// `game-center:42`. A link is found only under the prefix it was made with, so changing one would
// orphan the links that exist.
constexpr std::string_view gpgs = "gpgs:";
constexpr std::string_view gameCenter = "game-center:";

// Control characters make a name unfit. The bytes are compared as unsigned, because those of a
// non-ASCII letter can be negative as plain `char` and would then count as lower than the space.
bool IsFitName(std::string_view name) {
    return !engine::Trim(name).empty() && name.size() <= maxNameBytes &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < ' '; });
}

void DescribeBelongings(const Turn& turn, LoginReply& reply) {
    const Player& player = turn.player;
    reply.set_soft_currency(player.soft_currency());
    reply.set_hard_currency(player.hard_currency());
    reply.set_equipped_lure(player.equipped_lure());
    *reply.mutable_unclaimed_packs() = player.unclaimed_packs();
    // Walks the content rather than the player's maps, so lures and best hunts of animals that the
    // content does not have stay out of the reply.
    for (const auto& [id, animal] : turn.content.animals) {
        if (player.best_hunts().contains(id)) *reply.add_best_hunts() = player.best_hunts().at(id);
        // Comes after the best hunts, which are sent even without the lure. It also makes the `at`
        // calls below valid, as an owned lure has an entry.
        if (!backpack::OwnsLure(turn, id)) continue;
        Lure& lure = *reply.add_lures();
        lure.set_prey_id(id);
        // The content may have fewer levels than the player has reached: with 5 entries the last
        // index is 4, so a stored level 6 goes out as 4.
        lure.set_level(std::min(player.lures().at(id).level(), static_cast<int>(animal.lureLevels.size()) - 1));
        lure.set_amount(player.lures().at(id).cards());
    }
    // A buff that the player has no record of is listed too, with amount 0.
    for (int type = Buff_MIN; type <= Buff_MAX; ++type) {
        const OwnedBuff owned = ValueOr(player.buffs(), type);
        BuffInfo& buff = *reply.add_buffs();
        buff.set_type(static_cast<Buff>(type));
        buff.set_amount(owned.charges());
        if (owned.equipped()) reply.add_equipped_buffs(buff.type());
    }
    for (const DuelPack& pack : player.duel_packs()) *reply.add_duel_boosters() = boosters::Describe(turn, pack);
    *reply.mutable_free_boosters() = boosters::DescribeFree(turn);
    *reply.mutable_shell_boosters() = boosters::DescribeShells(turn);
}

void DescribeWeapons(const Turn& turn, LoginReply& reply) {
    for (const auto& [id, token] : turn.content.weaponTokens) {
        WeaponTokensInfo& tokens = *reply.add_weapon_tokens();
        tokens.set_weapon_token_id(id);
        tokens.set_amount(ValueOr(turn.player.tokens(), id));
    }
    for (const auto& [id, weapon] : turn.content.weapons) {
        const OwnedWeapon owned = ValueOr(turn.player.weapons(), id);
        WeaponInfo& info = *reply.add_weapons();
        info.set_id(id);
        for (const vantel::WeaponTraitContentModel& trait : weapon.traits) {
            // The weapon itself is listed even with no upgrades; a trait needs to be in both the
            // content and the player's record.
            if (!owned.traits().contains(trait.id)) continue;
            WeaponTraitInfo& upgrade = *info.add_upgrades();
            upgrade.set_id(trait.id);
            upgrade.set_value(owned.traits().at(trait.id));
        }
    }
}

std::string MinigameOf(const Turn& turn) {
    // A minigame set in `steering` wins over the rotation.
    if (!turn.world.steering.minigame.empty()) return turn.world.steering.minigame;
    // Rotates by the login count: with 3 minigames, login 1 gives index 0, login 4 index 0 again
    // and login 5 index 1. Without `max`, a count of 0 would give -1, which becomes a huge number
    // in the unsigned remainder.
    return turn.rules.minigames.at(std::max(turn.player.logins() - 1, 0) % turn.rules.minigames.size());
}

// While sign-ins are not trusted nobody is found, so `DescribeLink` returns an empty reply and
// `RestoreLinked` refuses.
std::optional<int64_t> LinkedPlayer(const Turn& turn, std::string_view platform, const std::string& id) {
    if (!turn.world.trustsSignIns) return std::nullopt;
    return turn.world.accounts.FindByLink(std::string(platform) + id);
}

// Serves both platforms' reply types, which share these field names. With no linked account,
// `player_info` stays unset.
template <class Reply>
Reply DescribeLink(const Turn& turn, std::string_view platform, const std::string& id) {
    Reply reply;
    if (const std::optional<int64_t> playerId = LinkedPlayer(turn, platform, id)) {
        // Comes from the store and not from this turn, since the linked account may be another
        // than the one that asks.
        const Player linked = turn.world.accounts.Load(*playerId);
        *reply.mutable_player_info() = linked.info();
        reply.set_soft_currency(linked.soft_currency());
        reply.set_hard_currency(linked.hard_currency());
    }
    return reply;
}

void RequireSignIn(const std::string& id, const std::string& proof) {
    Require(!id.empty() && id.size() <= maxOutsideIdBytes && !proof.empty(), "the sign-in is incomplete");
}

void MakeLink(Turn& turn, std::string_view platform, const std::string& id, const std::string& proof) {
    RequireSignIn(id, proof);
    // The client links by itself at every login, so a refusal would lock it out.
    if (turn.world.trustsSignIns) turn.world.accounts.Link(std::string(platform) + id, turn.player.info().player_id());
}

template <class Reply>
Reply RestoreLinked(Turn& turn, std::string_view platform, const std::string& id, const std::string& proof) {
    RequireSignIn(id, proof);
    const std::optional<int64_t> playerId = LinkedPlayer(turn, platform, id);
    if (!playerId) throw Refusal("no account is linked");
    Reply reply;
    // The current player stays as it is; the client receives an `auth_id` for the linked account.
    reply.set_auth_id(turn.world.accounts.IssueAuthId(*playerId));
    return reply;
}

}  // namespace

void SetUp(Turn& turn, int64_t playerId) {
    const NewPlayerRules& rules = turn.rules.newPlayer;
    const vantel::SettingsContentModel& settings = turn.content.settings;
    Player& player = turn.player;
    player.mutable_info()->set_player_id(playerId);
    // Drawn from above the bot count: with 200 bots, the range starts at 201.
    player.mutable_info()->set_name(bots::NameNumber(turn, turn.random.Range(turn.rules.bots.count + 1, INT32_MAX)));
    player.mutable_info()->set_country_code(rules.country);

    // This one card unlocks the lure and is used up, so the account owns the lure by the time it
    // is equipped below.
    backpack::AddCards(turn, rules.lure, 1);
    player.set_equipped_lure(rules.lure);
    packs::Credit(turn, packs::Grant(turn, packs::Describe(rules.belongings)).id());
    player.set_free_boosters(rules.freeBoosters);
    player.set_next_free_booster_at(turn.now + settings.freeBoosterDurationInSeconds * second);
    player.set_saved_shell_boosters(settings.dailyShellBoostersLimit);
    // The end of the current day-long period. `boosters::Advance` later moves it by whole days, so
    // the reset keeps its time of day.
    player.set_next_shell_reset_at(Period::At(turn.now, day, 0).End());
}

void Advance(Turn& turn) {
    boosters::Advance(turn);
    shop::Advance(turn);
    events::Advance(turn);
    championships::Advance(turn);
    duels::Advance(turn);
}

void Resume(Turn& turn) {
    Player& player = turn.player;
    turn.visit.loggedInAt = turn.world.clock.Elapsed();
    player.set_logins(player.logins() + 1);
    // A hunt left from the last run is dropped, whereas a duel may go on if it passes the checks
    // below.
    player.clear_hunt();
    // The content may have changed since the last visit.
    const auto& animals = turn.content.animals;
    // One unknown prey on either side is enough to drop the duel. With no duel, protobuf returns
    // default fields, and clearing what is absent changes nothing.
    if (!animals.contains(player.duel().own().picked_prey()) || !animals.contains(player.duel().bot().picked_prey())) {
        player.clear_duel();
    }
    if (!player.has_duel()) {
        gear::EquipOwnedLure(turn);
    } else if (!duels::IsDuelAnimal(turn, player.equipped_lure())) {
        // A lure that fits the running duel is kept; any other gives way to the prey that the
        // player picked for it.
        player.set_equipped_lure(player.duel().own().picked_prey());
    }
    events::DropUnplayed(turn);
    // Comes after the clearing above, so that nothing falls due for a duel that has just been
    // dropped.
    Advance(turn);
}

LoginReply Welcome(Turn& turn) {
    // These two open windows of their own and show their packs there.
    std::set<int64_t> announcedPacks;
    // The predicate does two jobs: it notes the pack ids of the notices that stay, and returns
    // true for the pushes to drop.
    std::erase_if(turn.pushes, [&](const auto& push) {
        const auto* championship = dynamic_cast<const ChampionshipClaimedNotice*>(push.get());
        const auto* threshold = dynamic_cast<const EventThresholdClaimedInfo*>(push.get());
        if (championship) announcedPacks.insert(championship->reward().id());
        if (threshold) announcedPacks.insert(threshold->reward().id());
        return !championship && !threshold;
    });
    // Has to run before `Describe`, which copies the current preys into the reply.
    hunts::RenewPreys(turn);

    LoginReply reply = Describe(turn);
    auto& packs = *reply.mutable_unclaimed_packs();
    const auto isAnnounced = [&](const GrantedItemPackInfo& pack) { return announcedPacks.contains(pack.id()); };
    // Only the reply loses the announced packs; the player's own list still has them as unclaimed.
    packs.erase(std::remove_if(packs.begin(), packs.end(), isAnnounced), packs.end());
    return reply;
}

LoginReply Describe(const Turn& turn) {
    const Player& player = turn.player;
    LoginReply reply;
    *reply.mutable_info() = player.info();
    *reply.mutable_levelinfo() = progress::LevelInfo(turn);
    reply.set_model_hash(turn.catalogue.ModelHash());
    reply.set_lingrove_hash(turn.catalogue.TextsHash());
    reply.set_minigame(MinigameOf(turn));
    reply.set_name_change_available(!player.has_changed_name());
    // A start cut short during the intro asks for consent again, which is what brings the intro back.
    reply.set_privacy_policy_accepted(player.privacy_accepted() && !player.intro_under_way());
    reply.set_ask_for_rate(!player.has_rated());
    for (const Prey& prey : player.preys()) reply.add_current_preys(prey.animal_id());
    for (const auto& [id, location] : turn.content.locations) {
        if (progress::HasLocation(turn, id)) reply.add_available_locations(id);
    }
    for (const auto& [id, product] : turn.content.storeProducts)
        reply.add_required_store_products_ids(product.googlePlayId);
    DescribeBelongings(turn, reply);
    DescribeWeapons(turn, reply);
    *reply.mutable_current_championship() = championships::Describe(turn);
    *reply.mutable_offers() = shop::MainScreenOffers(turn);
    *reply.mutable_events() = events::Describe(turn);
    // Left unset without a duel, so that the presence of the field tells whether one is running.
    if (player.has_duel()) *reply.mutable_duel() = duels::Describe(turn);
    return reply;
}

AcceptPrivacyPolicyReply AcceptPrivacyPolicy(Turn& turn, const AcceptPrivacyPolicyRequest&) {
    // The intro hunt follows, which the client plays, pays and counts without a word to us. It is entered once the
    // client has come through it to the main screen; a start that ends before then plays it again.
    const bool isNewcomer = !turn.player.privacy_accepted() || turn.player.intro_under_way();
    // `isNewcomer` has to be worked out before consent is recorded below, or a first acceptance
    // would look like a repeated one. A player who is through the intro and accepts again does not
    // get back into it.
    turn.player.set_intro_under_way(isNewcomer && turn.content.settings.isIntroEnabled);
    turn.player.set_privacy_accepted(true);
    return {};
}

void EndIntro(Turn& turn) {
    if (!turn.player.intro_under_way()) return;
    // Lowered before the hunt is entered, so a second call stops at the test above.
    turn.player.set_intro_under_way(false);
    hunts::EnterIntro(turn);
}

TimeElapsedSampleInfoReply NoteStartStage(Turn& turn, const TimeElapsedSampleInfoRequest& request) {
    // Sent once in a run, when the main screen first shows after the consent: the intro, played, skipped or not
    // loaded, has then been paid and counted by the client. A client that was sent to the background on the way no
    // longer reports its start, and only its first hunt says that it is through.
    if (request.type() == "GAME_LOADED_FIRST_TIME_MAIN_WINDOW") EndIntro(turn);
    return {};
}

// An unfit name raises no error: the old one stays, and the reply tells whether the first change
// is still open.
ChangeNameReply ChangeName(Turn& turn, const ChangeNameRequest& request) {
    // The settings offer a new name at any time, and the game shows it at once. Only the first is asked for unprompted.
    if (IsFitName(request.new_name())) {
        turn.player.mutable_info()->set_name(request.new_name());
        turn.player.set_has_changed_name(true);
    }
    ChangeNameReply reply;
    reply.set_name_change_available(!turn.player.has_changed_name());
    return reply;
}

HasRatedReply HasRated(Turn& turn, const HasRatedRequest&) {
    // From now on `Describe` no longer asks for a rating.
    turn.player.set_has_rated(true);
    return {};
}

UpdateFacebookIdReply UpdateFacebookId(Turn& turn, const UpdateFacebookIdRequest& request) {
    // Unlike a sign-in id, this one may be empty, and then replaces the stored id all the same.
    Require(request.id().size() <= maxOutsideIdBytes, "the id is too long");
    turn.player.mutable_info()->set_faceboook_id(request.id());
    return {};
}

GetConnectionUsingGpgsReply FindLink(Turn& turn, const GetConnectionUsingGpgsRequest& request) {
    return DescribeLink<GetConnectionUsingGpgsReply>(turn, gpgs, request.id());
}

ConnectUsingGpgsReply Link(Turn& turn, const ConnectUsingGpgsRequest& request) {
    MakeLink(turn, gpgs, request.id(), request.auth_code());
    return {};
}

RestoreProgressUsingGpgsReply Restore(Turn& turn, const RestoreProgressUsingGpgsRequest& request) {
    // Refuses if no account is linked to the id, so a reply that is returned has its `auth_id`
    // set.
    return RestoreLinked<RestoreProgressUsingGpgsReply>(turn, gpgs, request.id(), request.auth_code());
}

GetConnectionUsingGameCenterReply FindGameCenterLink(Turn& turn, const GetConnectionUsingGameCenterRequest& request) {
    return DescribeLink<GetConnectionUsingGameCenterReply>(turn, gameCenter, request.id());
}

ConnectUsingGameCenterReply LinkGameCenter(Turn& turn, const ConnectUsingGameCenterRequest& request) {
    // The signature takes the place that the auth code has in `Link`.
    MakeLink(turn, gameCenter, request.id(), request.signature());
    return {};
}

RestoreProgressUsingGameCenterReply RestoreGameCenter(Turn& turn,
                                                      const RestoreProgressUsingGameCenterRequest& request) {
    return RestoreLinked<RestoreProgressUsingGameCenterReply>(turn, gameCenter, request.id(), request.signature());
}

}  // namespace server::accounts
