/*
 * Keeps the runs of the offers that a player can see, sells them for currency, and takes orders
 * for those sold in the store. An offer is a fixed rule, while a run is one appearance of it with
 * its own id, end and purchase count. Advance drops ended runs and starts due ones, and the lists
 * and purchases work on the runs that it leaves. Purchase grants its pack at once, whereas Order
 * only saves the reward, which VerifyReceipt grants later.
 */
#include "server/game/Shop.h"

#include <fmt/format.h>

#include "server/game/Backpack.h"
#include "server/game/Chance.h"
#include "server/game/Events.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/storage/Secrets.h"

namespace server::shop {

namespace {

using Items = google::protobuf::RepeatedPtrField<ShopItemInfo>;

/// Cancelled orders never come back, and a fulfilled one only when the client died before confirming it.
constexpr int ordersKept = 50;

/// The run that an offer should have now, if any.
std::optional<OfferRun> DueRun(const Turn& turn, const std::string& id, const OfferRules& offer) {
    if (progress::Level(turn) < offer.minLevel) return std::nullopt;
    std::optional<Period> period;
    // An event's period goes before the offer's own, so `periodMinutes` has no effect on an offer
    // that belongs to an event.
    if (const vantel::EventContentModel* event = turn.catalogue.EventOf(id)) {
        period = events::CurrentPeriod(turn, *event);
    } else if (offer.periodMinutes > 0) {
        period = Period::At(turn.now, offer.periodMinutes * minute, 0);
    }
    // Offers can take turns over the periods: with `turns` 3 and `turn` 1, this one runs in
    // periods 1, 4 and 7. `turns` must not be 0 for an offer with a period.
    if (period && period->index % offer.turns != offer.turn) return std::nullopt;

    // The client keeps the first description that it gets of an id, so every run has its own.
    OfferRun run;
    run.set_id(period ? fmt::format("{}#{}", id, period->index) : id);
    run.set_offer_id(id);
    // An end of 0 marks a run that never ends. IsLive and Advance both rely on it.
    run.set_ends_at(period ? period->End() : 0);
    return run;
}

bool IsLive(const Turn& turn, const OfferRun& run) {
    return run.ends_at() == 0 || run.ends_at() > turn.now;
}

// A negative limit means unlimited and is passed on as it is, so callers must test for 0 and not
// for less than 1. The floor of 0 matters for the same reason: two store orders made before either
// is settled can bring a limit of 1 to 2 purchases, and -1 would read as unlimited.
int PurchasesLeft(const OfferRules& offer, const OfferRun& run) {
    return offer.limit < 0 ? offer.limit : std::max(0, offer.limit - run.bought());
}

ItemPackModel RewardOf(const Turn& turn, const OfferRules& offer, const OfferRun& run) {
    ItemPackModel reward = offer.reward;
    if (const AnimalContentModel* animal = turn.content.animals.Find(run.card_animal_id())) {
        // Added to what the offer already gives of that animal. The amount goes by rarity, as the
        // animal differs from run to run.
        reward.cards[animal->id] += ValueOr(offer.dailyCards, animal->rarity);
    }
    return reward;
}

ShopItemInfo Describe(const Turn& turn, const OfferRun& run) {
    // Expects the offer to be in the rules, which Advance ensures by dropping the runs of offers
    // that have left them.
    const OfferRules& offer = turn.rules.offers.at(run.offer_id());
    ShopItemInfo item;
    item.set_id(run.id());
    item.mutable_price()->set_in_app_price(ValueOr(turn.content.storeProducts, offer.product).googlePlayId);
    item.mutable_price()->set_sc_price(offer.scPrice);
    item.mutable_price()->set_hc_price(offer.hcPrice);
    *item.mutable_reward() = packs::Describe(RewardOf(turn, offer, run));
    for (const std::string& name : offer.tags) {
        // Tags that the message does not know are skipped.
        if (ShopItemInfo::ShopItemTag tag{}; ShopItemInfo::ShopItemTag_Parse(name, &tag)) item.add_tags(tag);
    }
    item.set_separated(offer.separated);
    item.set_limit(PurchasesLeft(offer, run));
    item.set_expires_in(turn.SecondsUntil(run.ends_at()));
    item.set_category(offer.category);

    ShopItemLayoutInfo& layout = *item.mutable_layout();
    layout.set_shop_template(offer.slotTemplate);
    layout.set_popup_template(offer.previewTemplate);
    layout.set_title_id(offer.titleId);
    layout.set_description_id(offer.descriptionId);
    if (!offer.picture.empty()) layout.mutable_asset()->set_asset_name(offer.picture);
    if (!offer.mainScreenPicture.empty()) layout.mutable_main_screen_asset()->set_asset_name(offer.mainScreenPicture);
    return item;
}

void StartRun(Turn& turn, OfferRun run) {
    const OfferRules& offer = turn.rules.offers.at(run.offer_id());
    std::vector<std::string> animals;
    for (const auto& [id, animal] : turn.content.animals) {
        // Only animals of a rarity with daily cards and in an open location can be drawn. An offer
        // without daily cards finds none, and its run keeps no animal.
        if (offer.dailyCards.contains(animal.rarity) && progress::HasLocation(turn, animal.locationId)) {
            animals.push_back(id);
        }
    }
    // Drawn once and saved in the run, so the listing and the purchase agree on the cards.
    if (!animals.empty()) run.set_card_animal_id(TakeAny(turn.random, animals));
    // The notice is built before the run is moved into the player's list, which would leave `run`
    // empty.
    if (offer.mainScreen || run.forced()) {
        *turn.Push<NewShopItemAvailableNotice>().mutable_shop_item() = Describe(turn, run);
    }
    *turn.player.add_offers() = std::move(run);
}

/// The run of an offer that the player is shown: a forced one before the regular one. Null when there is none.
const OfferRun* ShownRun(const Turn& turn, const std::string& offerId) {
    const OfferRun* shown = nullptr;
    for (const OfferRun& run : turn.player.offers()) {
        // A forced run replaces whatever was found before it, and a regular one is taken only if
        // nothing was. The pointer leads into the player's list and holds only until that list
        // changes.
        if (run.offer_id() == offerId && IsLive(turn, run) && (!shown || run.forced())) shown = &run;
    }
    // Lure cards that are sold out stay, face down, until the next ones come.
    const OfferRules& offer = turn.rules.offers.at(offerId);
    return shown && (PurchasesLeft(offer, *shown) != 0 || !offer.dailyCards.empty()) ? shown : nullptr;
}

OfferRun* FindRun(Turn& turn, const std::string& runId) {
    const auto found = std::ranges::find(*turn.player.mutable_offers(), runId, &OfferRun::id);
    return found == turn.player.mutable_offers()->end() ? nullptr : &*found;
}

// Does not ask whether the run is still live. A run that has just ended can still be bought until
// Advance removes it, which leaves time for a request sent at the last moment.
OfferRun& RunOnSale(Turn& turn, const std::string& runId) {
    OfferRun* run = FindRun(turn, runId);
    Require(run != nullptr, "no such offer");
    Require(PurchasesLeft(turn.rules.offers.at(run->offer_id()), *run) != 0, "the offer is sold out");
    return *run;
}

}  // namespace

void Advance(Turn& turn) {
    auto& runs = *turn.player.mutable_offers();
    const auto isGone = [&](const OfferRun& run) {
        // Ended runs stay for the clock tolerance, during which ShownRun no longer lists them.
        const bool hasEnded = run.ends_at() != 0 && run.ends_at() + clockTolerance < turn.now;
        return hasEnded || !turn.rules.offers.contains(run.offer_id());
    };
    runs.erase(std::remove_if(runs.begin(), runs.end(), isGone), runs.end());

    for (const auto& [id, offer] : turn.rules.offers) {
        const std::optional<OfferRun> run = DueRun(turn, id, offer);
        // The id tells whether this run has started already. A sold-out run is therefore kept
        // until its end, as its purchase count would otherwise start over.
        if (run && !FindRun(turn, run->id())) StartRun(turn, *run);
    }
}

void Force(Turn& turn, const std::string& offerId, Millis duration) {
    Named(turn.rules.offers, offerId);
    OfferRun run;
    // The serial sets the id apart from the regular run and from earlier forced ones, so each has
    // its own purchase count and Advance still starts the regular run.
    run.set_id(fmt::format("{}#forced{}", offerId, turn.NextSerial()));
    run.set_offer_id(offerId);
    run.set_ends_at(turn.now + duration);
    run.set_forced(true);
    StartRun(turn, std::move(run));
}

Items MainScreenOffers(const Turn& turn) {
    Items items;
    // The main screen shows only the first.
    for (const bool forced : {true, false}) {
        for (const auto& [id, offer] : turn.rules.offers) {
            const OfferRun* run = offer.mainScreen ? ShownRun(turn, id) : nullptr;
            // Two passes over the offers put forced runs ahead, and within each pass the order of
            // the rules holds. ShownRun gives one run for an offer, so none is listed twice.
            if (run && run->forced() == forced) *items.Add() = Describe(turn, *run);
        }
    }
    return items;
}

Items EventOffers(const Turn& turn, const vantel::EventContentModel& event) {
    Items items;
    for (const std::string& id : event.offers) {
        if (const OfferRun* run = ShownRun(turn, id)) *items.Add() = Describe(turn, *run);
    }
    return items;
}

GetShopOfferReply ListShop(Turn& turn, const GetShopOfferRequest&) {
    GetShopOfferReply reply;
    for (const auto& [id, offer] : turn.rules.offers) {
        // Offers that belong to an event are left to EventOffers.
        const OfferRun* run = turn.catalogue.EventOf(id) ? nullptr : ShownRun(turn, id);
        if (run) *reply.add_shop_items() = Describe(turn, *run);
    }
    return reply;
}

GetOffersReply ListMainScreen(Turn& turn, const GetOffersRequest&) {
    GetOffersReply reply;
    *reply.mutable_shop_items() = MainScreenOffers(turn);
    return reply;
}

PurchaseShopItemReply Purchase(Turn& turn, const PurchaseShopItemRequest& request) {
    OfferRun& run = RunOnSale(turn, request.id());
    const OfferRules& offer = turn.rules.offers.at(run.offer_id());
    // An offer with both prices is sold for hard currency only. A free one has neither and must be
    // asked for with soft currency.
    const Currency currency = offer.hcPrice > 0 ? HC : SC;
    const int price = currency == HC ? offer.hcPrice : offer.scPrice;
    Require(offer.product.empty() && request.with() == currency, "the offer is not sold for that currency");
    // Bulk needs an unlimited offer, as the purchase count below rises by 1 whatever the amount.
    // It also needs a price, which bounds the amount by what the player can pay, and no boosters,
    // since Describe would list and Grant open each copy.
    const bool sellsInBulk = offer.limit < 0 && price > 0 && offer.reward.boosters.empty();
    Require(request.amount() == 1 || (request.amount() > 1 && sellsInBulk), "the offer is not sold in that amount");

    run.set_bought(backpack::Added(run.bought(), 1));
    // Multiplied in 64 bits. At a price of 200 and an amount of 3 this spends 600, and Describe
    // triples the reward to match.
    backpack::Spend(turn, currency, int64_t{price} * request.amount());
    PurchaseShopItemReply reply;
    *reply.mutable_reward() = packs::Grant(turn, packs::Describe(RewardOf(turn, offer, run), request.amount()));
    return reply;
}

PurchaseShopItemWithInAppReply Order(Turn& turn, const PurchaseShopItemWithInAppRequest& request) {
    // An order does not count as a purchase yet: the run's count rises only when VerifyReceipt
    // settles it.
    const OfferRun& run = RunOnSale(turn, request.id());
    const OfferRules& offer = turn.rules.offers.at(run.offer_id());
    Require(!offer.product.empty(), "the offer is not sold in the store");

    // The order holds its reward, because the receipt may come long after the offer has ended.
    auto& orders = *turn.player.mutable_orders();
    // New orders go to the end, so the first is the oldest, and the 51st pushes it out.
    if (orders.size() >= ordersKept) orders.erase(orders.begin());
    StoreOrder& order = *orders.Add();
    // The payload goes to the client with the reply, and VerifyReceipt looks for it in the receipt
    // to find this order again.
    order.set_payload(NewSecret());
    order.set_product_id(turn.content.storeProducts.at(offer.product).googlePlayId);
    order.set_offer_run_id(run.id());
    *order.mutable_reward() = packs::Describe(RewardOf(turn, offer, run));

    PurchaseShopItemWithInAppReply reply;
    reply.set_payload(order.payload());
    return reply;
}

VerifyReceiptReply VerifyReceipt(Turn& turn, const VerifyReceiptRequest& request) {
    VerifyReceiptReply reply;
    auto& orders = *turn.player.mutable_orders();
    const auto order = std::ranges::find_if(orders, [&](const StoreOrder& each) {
        return each.product_id() == request.in_app_id() && request.receipt().find(each.payload()) != std::string::npos;
    });
    if (order == orders.end()) return reply;

    // A receipt seen before is accepted again, so that the store can close the purchase, but grants nothing.
    reply.add_in_apps_ids(order->product_id());
    if (order->fulfilled()) return reply;
    order->set_fulfilled(true);
    // The run may be gone by now. Then there is nothing to count, but the order still grants the
    // reward that it holds.
    if (OfferRun* run = FindRun(turn, order->offer_run_id())) run->set_bought(backpack::Added(run->bought(), 1));
    *reply.add_rewards() = packs::Grant(turn, order->reward());
    return reply;
}

}  // namespace server::shop
