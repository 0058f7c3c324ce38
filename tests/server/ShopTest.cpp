/*
 * Plays a client against the server and checks that both sides reach the same amounts. One test
 * builds a ledger from a login reply, moves it by prices and granted packs, and compares it with
 * the ledger of a later login. The others follow a pack from grant to claim, limited offers
 * through selling out and renewal, store receipts through late and repeated delivery, and boosters
 * through their timers. Amounts only match after a pack has been claimed, so claiming belongs to
 * each purchase in the ledger test.
 */
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

using namespace testing;

/// A player's belongings by name, moved by the client's arithmetic.
struct Ledger {
    // A login states absolute amounts, so buffs and lures are assigned here, while packs add to
    // them later. A lure fills two entries: its cards under the prey id, and its level under the
    // id followed by " level".
    explicit Ledger(const LoginReply& login) {
        AddItems(login);
        for (const BuffInfo& buff : login.buffs()) amounts[Buff_Name(buff.type())] = buff.amount();
        for (const Lure& lure : login.lures()) {
            amounts[lure.prey_id() + " level"] = lure.level();
            amounts[lure.prey_id()] = lure.amount();
        }
    }

    // Takes a login reply, a pack or a booster, which share these accessors. Adding also suits the
    // constructor, because a missing map entry starts at zero.
    void AddItems(const auto& items) {
        amounts["coins"] += items.soft_currency();
        amounts["gems"] += items.hard_currency();
        for (const auto& tokens : items.weapon_tokens()) amounts[tokens.weapon_token_id()] += tokens.amount();
    }

    // The first card of a prey without a level is used up to unlock level 1. Five cards for a new
    // prey leave 4 cards at level 1; five more make 9, and the level stays. The reference stays
    // valid when the next line inserts, as std::map doesn't move its entries.
    void AddCards(const CardInfo& cards) {
        int& level = amounts[cards.prey_id() + " level"];
        amounts[cards.prey_id()] += cards.amount() - (level == 0 ? 1 : 0);
        level = std::max(level, 1);
    }

    void Add(const GrantedItemPackInfo& pack) {
        AddItems(pack);
        for (const BuffInfo& buff : pack.buffs()) amounts[Buff_Name(buff.type())] += buff.amount();
        for (const CardInfo& cards : pack.cards()) AddCards(cards);
        for (const BoosterInfo& booster : pack.boosters()) {
            // A booster carries currency and tokens of its own besides its cards.
            AddItems(booster);
            for (const CardInfo& cards : booster.drawn_cards()) AddCards(cards);
        }
    }

    // Comparing two maps compares their keys too: an entry of zero on one side that is absent from
    // the other counts as a difference.
    std::map<std::string, int> amounts;
};

class ShopTest : public ServerTest {
protected:
    // Asks the server anew on each call, so the result shows the current limit and expiry. The
    // search goes by prefix because a renewed item comes back under a different id.
    std::optional<ShopItemInfo> Find(std::string_view prefix) {
        const auto shop = Ask<GetShopOfferReply>(GetShopOfferRequest());
        for (const ShopItemInfo& item : shop.shop_items()) {
            if (item.id().starts_with(prefix)) return item;
        }
        return std::nullopt;
    }

    // An item without a hard price is paid with "SC", and that includes a free one.
    static PurchaseShopItemRequest Purchase(const ShopItemInfo& item, int amount = 1) {
        return Make<PurchaseShopItemRequest>(
            fmt::format("id: '{}' with: {} amount: {}", item.id(), item.price().hc_price() > 0 ? "HC" : "SC", amount));
    }
};

TEST_F(ShopTest, BuyingEverythingLeavesWhatTheClientWorksOut) {
    // The commands come before the login, so that the ledger starts from the amounts they set.
    for (const char* command : {"set level 9", "set coins 50000", "set gems 5000"}) server->Command(command);
    const LoginReply login = LogIn();
    Ledger ledger(login);
    auto items = Ask<GetShopOfferReply>(GetShopOfferRequest()).shop_items();
    // Event offers aren't in the shop's reply, so the first one of each event joins the copied
    // list.
    for (const EventInfo& event : login.events()) *items.Add() = event.offers().at(0);

    for (const ShopItemInfo& item : items) {
        // Items with a store price need a receipt instead of this request.
        if (!item.price().in_app_price().empty()) continue;
        const int amount = item.category() == "BUFFS" ? 3 : 1;
        const GrantedItemPackInfo pack = Ask<PurchaseShopItemReply>(Purchase(item, amount)).reward();
        ledger.amounts["coins"] -= item.price().sc_price() * amount;
        ledger.amounts["gems"] -= item.price().hc_price() * amount;
        ledger.Add(pack);
        // Until it is claimed, the pack's contents would be missing from the login at the end.
        Claim(pack);

        if (amount > 1) EXPECT_EQ(pack.buffs(0).amount(), item.reward().buffs(0).amount() * amount);
        for (const BoosterInfo& booster : pack.boosters()) {
            const vantel::BoosterContentModel& promise = content->boosters.at(booster.booster_id());
            std::map<vantel::Rarity, int> drawn;
            int total = 0;
            for (const CardInfo& cards : booster.drawn_cards()) {
                drawn[content->animals.at(cards.prey_id()).rarity] += cards.amount();
                total += cards.amount();
            }
            // The total must match exactly, whereas the guaranteed rarities are lower bounds. A
            // rarity that was not drawn reads as 0 from the map and fails the comparison if any
            // were promised.
            EXPECT_EQ(total, promise.totalCards) << item.id();
            for (const auto& [rarity, least] : promise.guaranteedRarietes) EXPECT_GE(drawn[rarity], least) << item.id();
        }
    }
    Ask<UpgradeLureReply>(Make<UpgradeLureRequest>("prey_id: 'cervus_canadensis'"));
    const vantel::LureLevelContentModel& step = content->animals.at(elk).lureLevels.at(1);
    ledger.amounts["coins"] -= step.scCost;
    // The upgrade uses up cards as well as coins; `nextLevel` is the number of cards it takes.
    ledger.amounts[elk] -= step.nextLevel;
    ledger.amounts["cervus_canadensis level"] += 1;

    // The whole maps are compared, so a change to an amount that no step above accounts for fails
    // as well.
    EXPECT_EQ(Ledger(LogIn()).amounts, ledger.amounts);
}

TEST_F(ShopTest, APackWaitsUntilItIsClaimedOnce) {
    const Ledger before(LogIn());
    const GrantedItemPackInfo pack = Ask<ClaimFreeBoosterReply>(ClaimFreeBoosterRequest()).reward();
    const LoginReply waiting = LogIn();
    EXPECT_THAT(waiting.unclaimed_packs(), ElementsAre(pack));
    // The login lists the waiting pack but doesn't count its contents yet.
    EXPECT_EQ(Ledger(waiting).amounts, before.amounts);
    for (const CardInfo& cards : pack.boosters(0).drawn_cards()) {
        EXPECT_EQ(content->animals.at(cards.prey_id()).locationId, "location_forest");
    }

    Claim(pack);
    EXPECT_ANY_THROW(Claim(pack));
    EXPECT_THAT(LogIn().unclaimed_packs(), IsEmpty());
}

TEST_F(ShopTest, LimitedOffersSellOutAndRenewUnderANewId) {
    const ShopItemInfo featured = LogInAdvanced().offers().at(0);
    const ShopItemInfo gift = Find("daily_gift").value();
    const ShopItemInfo cards = Find("cards_legendary").value();
    // Tried before the single purchase, so the refusal is due to the amount of 2 and not to an
    // item already sold out. The purchase below then shows that the refusal used up nothing.
    EXPECT_TRUE(IsRefused(Purchase(gift, 2)));
    for (const ShopItemInfo& item : {gift, cards}) {
        EXPECT_FALSE(IsRefused(Purchase(item)));
        EXPECT_TRUE(IsRefused(Purchase(item)));
    }
    // The two sold-out items differ: the gift leaves the shop, while the cards remain with a limit
    // of 0.
    EXPECT_EQ(Find("daily_gift"), std::nullopt);
    EXPECT_EQ(Find("cards_legendary").value().limit(), 0) << "lure cards stay, face down";

    // Moves to the very second at which the gift runs out; the featured offer has been replaced by
    // then too.
    Pass(std::chrono::seconds(gift.expires_in()));
    EXPECT_NE(Find("daily_gift").value().id(), gift.id());
    const ShopItemInfo next = Last<NewShopItemAvailableNotice>().shop_item();
    EXPECT_THAT(Ask<GetOffersReply>(GetOffersRequest()).shop_items(), ElementsAre(next));
    EXPECT_NE(next.id(), featured.id());
    Pass(10s);
    EXPECT_TRUE(IsRefused(Purchase(featured)));

    server->Command("offer trophy_bundle 30");
    EXPECT_EQ(Ask<GetOffersReply>(GetOffersRequest()).shop_items(0).expires_in(), 30);
}

TEST_F(ShopTest, AReceiptGrantsExactlyOnceHoweverLateItComes) {
    EXPECT_THAT(LogIn().required_store_products_ids(), Contains("expedition_chest"));
    const auto order = Make<PurchaseShopItemWithInAppRequest>("id: '" + Find("expedition_chest").value().id() + "'");
    // The payload of the order later serves as its receipt.
    const std::string payload = Ask<PurchaseShopItemWithInAppReply>(order).payload();
    const auto verify = [&](const std::string& product, const std::string& receipt) {
        return Ask<VerifyReceiptReply>(
            Make<VerifyReceiptRequest>(fmt::format("in_app_id: '{}' receipt: '{}'", product, receipt)));
    };
    EXPECT_EQ(verify("expedition_chest", "forged"), VerifyReceiptReply());
    // A genuine payload presented for another product grants nothing, and it isn't used up either,
    // as the successful call below shows.
    EXPECT_EQ(verify("gems_4", payload), VerifyReceiptReply());

    Pass(24h * 30);
    LogIn();
    EXPECT_EQ(verify("expedition_chest", payload).rewards().at(0).hard_currency(), 300);
    // The second delivery still names the product but carries no rewards.
    EXPECT_EQ(verify("expedition_chest", payload), Make<VerifyReceiptReply>("in_apps_ids: 'expedition_chest'"));
}

TEST_F(ServerTest, BoosterTimersKeepStepWithTheClients) {
    const vantel::SettingsContentModel& settings = content->settings;
    const std::chrono::seconds refill(settings.freeBoosterDurationInSeconds);
    LogIn();
    EXPECT_FALSE(IsRefused(ClaimFreeBoosterRequest()));
    EXPECT_TRUE(IsRefused(ClaimFreeBoosterRequest()));
    Pass(refill - 1s);
    EXPECT_FALSE(IsRefused(ClaimFreeBoosterRequest())) << "the client's countdown ends a second early";

    Pass(24h * 5);
    // Far more time and shells than needed, to show that slots, saved boosters and loose shells
    // each stop at their limit.
    server->Command("grant shells 99");
    const LoginReply rested = LogIn();
    EXPECT_EQ(rested.free_boosters().number_of_owned_boosters(), settings.freeBoostersSlotsNumber);
    EXPECT_EQ(rested.shell_boosters().saved_shell_boosters(), settings.maxAvailableShellBoosters);
    EXPECT_EQ(rested.shell_boosters().number_of_owned_shells(), settings.shellsNeeded);
    Ask<ClaimFreeBoosterReply>(ClaimFreeBoosterRequest());
    Ask<ClaimShellBoosterReply>(ClaimShellBoosterRequest());
    const LoginReply claimed = LogIn();
    // With all slots full no refill was running, so the claim starts a whole one.
    EXPECT_EQ(claimed.free_boosters().seconds_left_to_next(), refill.count());
    EXPECT_EQ(claimed.shell_boosters().number_of_owned_shells(), 0);
    EXPECT_EQ(claimed.shell_boosters().saved_shell_boosters(), settings.maxAvailableShellBoosters - 1);
}

TEST_F(ServerTest, DuelPacksOpenOneAtATimeOrEarlyForAShareOfThePrice) {
    server->Command("grant duel-pack duel_medium");
    server->Command("grant duel-pack duel_small");
    const LoginReply before = LogIn();
    // The login lists the packs in the order in which they were granted.
    const std::string medium = fmt::format("booster_id: {}", before.duel_boosters(0).id());
    const std::string small = fmt::format("booster_id: {}", before.duel_boosters(1).id());
    Ask<StartDuelBoosterReply>(Make<StartDuelBoosterRequest>(medium));
    EXPECT_TRUE(IsRefused(Make<StartDuelBoosterRequest>(small)));
    Pass(15min);
    // Fifteen minutes in, half of the price of 15 is still due: 7.5, which rounds up to 8 gems.
    Ask<ClaimDuelBoosterReply>(Make<ClaimDuelBoosterRequest>(medium + " force: true"));

    Ask<StartDuelBoosterReply>(Make<StartDuelBoosterRequest>(small));
    // Six minutes are enough to open the small pack without force, so the 8 gems remain the only
    // charge.
    Pass(6min);
    EXPECT_EQ(Ask<ClaimDuelBoosterReply>(Make<ClaimDuelBoosterRequest>(small)).reward().boosters_size(), 1);
    const LoginReply after = LogIn();
    EXPECT_EQ(after.hard_currency(), before.hard_currency() - 8) << "half of 15, rounded up";
    EXPECT_THAT(after.duel_boosters(), IsEmpty());
}

}  // namespace
}  // namespace server
