/*
 * Plays a client against a running server and checks what an account is given, what it keeps and
 * what it is refused. The tests share the fixture's authId, options, client and server. LogIn
 * sends authId and leaves the issued one there, so a later LogIn returns to the same player, while
 * clearing it first brings a new one. Changed options count from the next StartServer. Many tests
 * compare two states, before and after a restart, a refusal or a second run, so the order of their
 * calls matters.
 */
#include "engine/assets/Resources.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;

TEST_F(ServerTest, LoginHoldsAllThatTheClientReliesOn) {
    // An id the server doesn't know is no error: the login opens a new account and hands out an id
    // of its own.
    authId = "never issued";
    const LoginReply first = LogIn();
    EXPECT_NE(first.auth_id(), "never issued");
    EXPECT_TRUE(first.has_free_boosters() && first.has_shell_boosters());
    EXPECT_EQ(first.levelinfo().level(), 1);
    EXPECT_EQ(first.buffs_size(), 5);
    EXPECT_EQ(first.weapon_tokens_size(), content->weaponTokens.size());
    EXPECT_EQ(first.equipped_lure(), elk);
    EXPECT_THAT(first.available_locations(), ElementsAre("location_forest"));
    EXPECT_THAT(first.lingrove_hash(), Not(IsEmpty()));
    EXPECT_THAT(first.unclaimed_packs(), IsEmpty());
    EXPECT_NO_THROW(content->championships.getBasket(first.current_championship().basket_id()));

    EXPECT_THAT(PushTypes(), ElementsAre("CurrentPreyInfo"));
    const auto preys = Last<CurrentPreyInfo>();
    EXPECT_EQ(preys.instant_kill(), -1);
    EXPECT_THAT(preys.preys_id(), ElementsAreArray(first.current_preys()));

    // One game per login, in a fixed order: five different ones, and the sixth login starts over
    // with "follow". The command then breaks into this order.
    std::vector<std::string> minigames = {first.minigame()};
    while (minigames.size() < 6) minigames.push_back(LogIn().minigame());
    EXPECT_THAT(minigames, ElementsAre("follow", "pendulum", "shake", "balance", "manual_multi", "follow"));
    server->Command("minigame shake");
    EXPECT_EQ(LogIn().minigame(), "shake");
}

TEST_F(ServerTest, KeepsAccountsOverARestartWithoutStoringTheirIds) {
    const LoginReply before = LogIn();
    ComeThroughTheIntro();
    ComeThroughTheIntro();
    // A blank name is turned down and doesn't use up the change. 'Ada' does, yet 'Bob' is still
    // taken afterwards, as the check after the restart shows.
    EXPECT_TRUE(Ask<ChangeNameReply>(Make<ChangeNameRequest>("new_name: ' '")).name_change_available());
    EXPECT_FALSE(Ask<ChangeNameReply>(Make<ChangeNameRequest>("new_name: 'Ada'")).name_change_available());
    EXPECT_FALSE(Ask<ChangeNameReply>(Make<ChangeNameRequest>("new_name: 'Bob'")).name_change_available());
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir)) {
        // The id is what lets a client into the account, so it may not appear as plain text in the
        // data files, nor in the log checked at the end.
        EXPECT_EQ(engine::Resources::ReadFile(file).find(authId), std::string::npos) << file;
    }

    // The new server has just the data directory to go by, so whatever matches below was stored
    // there.
    StartServer();
    const LoginReply after = LogIn();
    EXPECT_EQ(after.info().player_id(), before.info().player_id());
    EXPECT_EQ(after.info().name(), "Bob") << "a later name is kept as well";
    EXPECT_TRUE(after.privacy_policy_accepted());
    EXPECT_EQ(after.soft_currency(), before.soft_currency() + 50) << "the intro pays once";
    const auto stats = Ask<GetPlayerProfileStatsReply>(GetPlayerProfileStatsRequest()).player_stats();
    EXPECT_THAT(stats, Contains(Property(&PlayerStatInfo::value, fmt::format("{}:1", elk)))) << "and its prey counts";
    EXPECT_EQ(log.Count(authId), 0);
}

TEST_F(ServerTest, TheIntroComesBackUntilTheClientIsThroughItAndOnlyThenCounts) {
    const int coins = LogIn().soft_currency();
    // Gives 1 if the profile names exactly one elk and 0 otherwise. It asks the server anew on
    // each call, so it can be used before and after a step.
    const auto elks = [&] {
        const auto stats = Ask<GetPlayerProfileStatsReply>(GetPlayerProfileStatsRequest()).player_stats();
        return std::ranges::count(stats, fmt::format("{}:1", elk), &PlayerStatInfo::value);
    };
    // Cut short twice: in its scenes, then in its hunt after the client's other reports of its start.
    for (const char* lastReport : {"", "GAME_LOADED_FIRST_TIME"}) {
        Ask<AcceptPrivacyPolicyReply>(AcceptPrivacyPolicyRequest());
        Ask<TimeElapsedSampleInfoReply>(Make<TimeElapsedSampleInfoRequest>(fmt::format("type: '{}'", lastReport)));
        // Logging in again is what ends the unfinished attempt: the consent given just before is
        // dropped, and neither coins nor a hunt remain from it.
        const LoginReply next = LogIn();
        EXPECT_FALSE(next.privacy_policy_accepted()) << "so the consent, and with it the intro, comes again";
        EXPECT_EQ(next.soft_currency(), coins);
        EXPECT_EQ(next.best_hunts_size(), 0);
        EXPECT_EQ(elks(), 0);
    }
    // A client sent to the background on the way reports no more of its start: its first hunt shows it through.
    Ask<AcceptPrivacyPolicyReply>(AcceptPrivacyPolicyRequest());
    // Starting a hunt proves that the intro is over, so this alone settles it: the consent stays,
    // the 50 coins are paid and the elk counts.
    Ask<BeginHuntReply>(BeginHuntRequest());
    const LoginReply through = LogIn();
    EXPECT_TRUE(through.privacy_policy_accepted());
    EXPECT_EQ(through.soft_currency(), coins + 50);
    EXPECT_EQ(through.best_hunts_size(), 1);
    EXPECT_EQ(elks(), 1);
    ComeThroughTheIntro();
    ComeThroughTheIntro();
    EXPECT_EQ(LogIn().soft_currency(), coins + 50) << "once";
    EXPECT_EQ(elks(), 1);
}

TEST_F(ServerTest, RestoresALinkedAccountUnlessStrangersCanReachIt) {
    const LoginReply owner = LogIn();
    const auto query = Make<GetConnectionUsingGpgsRequest>("id: 'g1'");
    const auto restore = Make<RestoreProgressUsingGpgsRequest>("id: 'g1' auth_code: 'code'");
    EXPECT_FALSE(Ask<GetConnectionUsingGpgsReply>(query).has_player_info());
    Ask<ConnectUsingGpgsReply>(Make<ConnectUsingGpgsRequest>("id: 'g1' auth_code: 'code'"));

    // From here on another player asks, as on a new device, and still finds the owner's account by
    // its link.
    authId.clear();
    EXPECT_NE(LogIn().info().player_id(), owner.info().player_id());
    EXPECT_EQ(Ask<GetConnectionUsingGpgsReply>(query).player_info(), owner.info());
    // The id alone is not enough; without the auth_code nothing is handed over.
    EXPECT_TRUE(IsRefused(Make<RestoreProgressUsingGpgsRequest>("id: 'g1'")));
    // Restoring issues an id for the owner's account and leaves the earlier one valid, so both
    // must lead to the same player.
    for (const std::string& id : {Ask<RestoreProgressUsingGpgsReply>(restore).auth_id(), owner.auth_id()}) {
        authId = id;
        EXPECT_EQ(LogIn().info(), owner.info());
    }

    // Listening on all network interfaces turns restoring off. The request is the very one that
    // worked above, so the address makes the difference.
    options.address = "0.0.0.0";
    StartServer();
    authId.clear();
    LogIn();
    EXPECT_TRUE(IsRefused(restore));
}

TEST_F(ServerTest, RefusedRequestsChangeNothing) {
    server->Command("set coins 10");
    server->Command("set gems 0");
    server->Command("grant cards cervus_canadensis 50");
    // Cards, a pack and a few coins are there so that a request wrongly carried out would have
    // something to take and would show in the state.
    server->Command("grant duel-pack duel_small");
    const int pack = LogIn().duel_boosters(0).id();
    // The login has sent pushes of its own, which would hide whether a refusal sends any.
    ForgetPushes();
    const std::string before = server->Command("state");

    // The entries run in the order written, on one connection. A negative amount could turn a
    // price into a gain, and 2147483647 is the largest 32-bit int, so multiplying it by a price
    // can overflow. The last entry shows that a connection already logged in can't log in again.
    const std::vector<bool> refusals = {
        IsRefused(Make<UpgradeLureRequest>("prey_id: 'cervus_canadensis'")),
        IsRefused(Make<UpgradeLureRequest>("prey_id: 'dodo'")),
        IsRefused(Make<EquipLureRequest>("prey_id: 'ursus_arctos'")),
        IsRefused(Make<PurchaseShopItemRequest>("id: 'pack_wood' amount: 1")),
        IsRefused(Make<PurchaseShopItemRequest>("id: 'buff_sonar' amount: -3")),
        IsRefused(Make<PurchaseShopItemRequest>("id: 'buff_sonar' amount: 2147483647")),
        IsRefused(Make<PurchaseShopItemRequest>("id: 'pack_gold' with: SC amount: 1")),
        IsRefused(Make<PurchaseShopItemRequest>("id: 'gems_1' amount: 1")),
        IsRefused(Make<UpgradeWeaponRequest>("weapon_id: 'rifle_forest' trait_id: 'forest_accuracy'")),
        IsRefused(Make<RerollWeaponTraitRequest>("weapon_id: 'rifle_forest' trait_id: 'forest_weight'")),
        IsRefused(Make<ClaimDuelBoosterRequest>(fmt::format("booster_id: {}", pack))),
        IsRefused(Make<ClaimDuelBoosterRequest>(fmt::format("booster_id: {} force: true", pack))),
        IsRefused(Make<ClaimGrantedItemPackRequest>("id: 1")),
        IsRefused(Make<MinigameResultSubmitRequest>("success: true")),
        IsRefused(Make<SetBuffEquippedRequest>("buff: 9 equipped: true")),
        IsRefused(Make<GibMoneyRequest>("sc_amount: 5")),
        IsRefused(ClaimShellBoosterRequest()),
        IsRefused(ClaimCurrentDuelRequest()),
        IsRefused(LoginRequest()),
    };
    EXPECT_THAT(refusals, Each(true));
    EXPECT_THAT(PushTypes(), IsEmpty());
    EXPECT_EQ(server->Command("state"), before);
}

TEST_F(ServerTest, CommandsSteerTheLoginAndReportMistakesAtOnce) {
    for (const char* wrong :
         {"", "dance", "grant coins many", "grant cards dodo 1", "notice content", "fail Nonsense"}) {
        EXPECT_ANY_THROW(server->Command(wrong)) << wrong;
    }
    // A fresh connection, so that the login requests can be sent one by one without LogIn.
    client.emplace(server->Port());
    server->Command("version unsupported");
    Ask<UnsupportedVersionError>(LoginRequest());
    server->Command("version supported");
    server->Command("fail LoginRequest");
    EXPECT_TRUE(IsRefused(LoginRequest()));

    const LoginReply advanced = LogInAdvanced();
    EXPECT_EQ(advanced.available_locations_size(), 3);
    EXPECT_EQ(advanced.lures_size(), 15);
    EXPECT_EQ(advanced.events_size(), 2);
    EXPECT_EQ(advanced.current_championship().basket_id(), "veterans");
    EXPECT_THAT(advanced.unclaimed_packs(), IsEmpty());
    // Requests count as received whatever the answer: one met the unsupported version, one was
    // made to fail, and one was LogInAdvanced. That the last succeeded shows that "fail" strikes
    // once.
    EXPECT_EQ(server->Command("received LoginRequest"), "3");
}

TEST_F(ServerTest, ASeedGivesTheSameGame) {
    const auto play = [&] {
        // Nothing of one run may reach the next, so the server starts without a data directory.
        // The id left from the run before is unknown to it and leads to a new account.
        options.dataDir.clear();
        StartServer();
        LogIn();
        for (int hunt = 0; hunt < 5; ++hunt) Hunt();
        return server->Command("state");
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
    options.seed = 8;
    EXPECT_NE(play(), first);
}

}  // namespace
}  // namespace server
