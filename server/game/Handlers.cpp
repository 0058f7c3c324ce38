/*
 * Finds the function for a request by its protobuf descriptor and returns what it makes as a
 * generic message. `Route` wraps a typed function so that functions with different requests and
 * replies fit one table, which `Handlers` builds once and `Answer` searches. Small adapters cover
 * what has no function of its own: `Acknowledge` gives an empty reply, and `DebugGrant` checks a
 * switch before it hands out goods. A refusal thrown by a handler passes through to the caller.
 */
#include "server/game/Handlers.h"

#include <functional>
#include <unordered_map>

#include "server/game/Accounts.h"
#include "server/game/Backpack.h"
#include "server/game/Boosters.h"
#include "server/game/Championships.h"
#include "server/game/Duels.h"
#include "server/game/Events.h"
#include "server/game/Gear.h"
#include "server/game/Hunts.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/game/Rankings.h"
#include "server/game/Shop.h"

namespace server {

namespace {

using vantel::WireMessage;
using Handler = std::function<std::unique_ptr<WireMessage>(Turn&, const WireMessage&)>;
using Table = std::unordered_map<const google::protobuf::Descriptor*, Handler>;

// Given to `shop::Force` with each forced offer: one hour, in milliseconds.
constexpr Millis forcedOfferDuration = 60 * minute;

// Deduces both message types from the function's signature, so a table entry needs just its name.
// The entry's key is the descriptor of `Request`, and `Answer` looks up by the descriptor of the
// message, which is what makes the unchecked `static_cast` right. The reply moves to the heap
// because callers know it only as a `WireMessage`.
template <class Request, class Reply>
Table::value_type Route(Reply (*handle)(Turn&, const Request&)) {
    return {Request::descriptor(), [handle](Turn& turn, const WireMessage& request) {
                return std::make_unique<Reply>(handle(turn, static_cast<const Request&>(request)));
            }};
}

/// For reports that this server has no use for.
template <class Request, class Reply>
Reply Acknowledge(Turn&, const Request&) {
    // The client still gets its reply, with the fields at their defaults, and the player is left
    // alone.
    return {};
}

// The overloads of `Grant` differ in their request alone, and `DebugGrant` picks one by it. A new
// debug request needs an overload here and a line in the table.
void Grant(Turn& turn, const GibXpRequest& request) {
    progress::AddXp(turn, request.amount());
}

void Grant(Turn& turn, const GibLureRequest& request) {
    backpack::AddCards(turn, request.prey_id(), request.amount());
}

// One request can grant both currencies, each through its own call.
void Grant(Turn& turn, const GibMoneyRequest& request) {
    backpack::Earn(turn, SC, request.sc_amount());
    backpack::Earn(turn, HC, request.hc_amount());
}

void Grant(Turn& turn, const GibBuffRequest& request) {
    backpack::AddBuff(turn, request.buff(), request.amount());
}

void Grant(Turn& turn, const GibWeaponTokensRequest& request) {
    backpack::AddTokens(turn, request.token_id(), request.amount());
}

void Grant(Turn& turn, const ForceOfferRequest& request) {
    shop::Force(turn, request.offer_id(), forcedOfferDuration);
}

/// The intro's hunt begins nothing here: a hunt begun is one from the main or the duel screen, with the intro behind.
BeginHuntReply BeginHunt(Turn& turn, const BeginHuntRequest& request) {
    // Comes before the hunt; should `Begin` refuse, the exception discards this change along with
    // the turn.
    accounts::EndIntro(turn);
    return hunts::Begin(turn, request);
}

// `Reply` cannot be deduced from a `Grant`, which returns nothing, so the table names both types.
// The switch is tested before anything is granted.
template <class Request, class Reply>
Reply DebugGrant(Turn& turn, const Request& request) {
    Require(turn.world.allowsDebugGrants, "debug grants are switched off");
    Grant(turn, request);
    return {};
}

const Table& Handlers() {
    // Built at the first call and constant from then on. A request type belongs here once: of two
    // entries with the same key, the map keeps one and drops the other without a word.
    static const Table table = {
        Route(accounts::AcceptPrivacyPolicy),
        Route(accounts::ChangeName),
        Route(accounts::HasRated),
        Route(accounts::UpdateFacebookId),
        Route(accounts::FindLink),
        Route(accounts::Link),
        Route(accounts::Restore),
        Route(accounts::FindGameCenterLink),
        Route(accounts::LinkGameCenter),
        Route(accounts::RestoreGameCenter),

        Route(BeginHunt),
        Route(hunts::Finish),

        Route(gear::EquipLure),
        Route(gear::UpgradeLure),
        Route(gear::SetBuffEquipped),
        Route(gear::BuyTrait),
        Route(gear::RerollTrait),

        Route(packs::Claim),
        Route(packs::ClaimDeferred),
        Route(boosters::ClaimFree),
        Route(boosters::ClaimShell),
        Route(boosters::StartDuelPack),
        Route(boosters::ClaimDuelPack),
        Route(boosters::BuyHangingPack),

        Route(shop::ListShop),
        Route(shop::ListMainScreen),
        Route(shop::Purchase),
        Route(shop::Order),
        Route(shop::VerifyReceipt),

        Route(duels::JoinQueue),
        Route(duels::LeaveQueue),
        Route(duels::Confirm),
        Route(duels::Pick),
        Route(duels::Concede),
        Route(duels::Claim),

        Route(championships::CurrentRanking),
        Route(championships::PreviousRanking),
        Route(championships::CurrentScores),
        Route(championships::PreviousScores),

        Route(rankings::OfPrey),
        Route(rankings::OfLocation),
        Route(rankings::OfWorldDuels),
        Route(rankings::OfCountryDuels),
        Route(rankings::Profile),
        Route(rankings::SelectStats),

        Route(events::List),
        Route(events::Ranking),
        Route(events::AnswerPing),

        Route(DebugGrant<GibXpRequest, GibXpReply>),
        Route(DebugGrant<GibLureRequest, GibLureReply>),
        Route(DebugGrant<GibMoneyRequest, GibMoneyReply>),
        Route(DebugGrant<GibBuffRequest, GibBuffReply>),
        Route(DebugGrant<GibWeaponTokensRequest, GibWeaponTokensReply>),
        Route(DebugGrant<ForceOfferRequest, ForceOfferReply>),

        Route(Acknowledge<CloseRateUsRequest, CloseRateUsReply>),
        Route(Acknowledge<ShopItemOfferedRequest, ShopItemOfferedReply>),
        Route(Acknowledge<OneSignalSetUserIdRequest, OneSignalSetUserIdReply>),
        Route(Acknowledge<FrameRateSampleRequest, FrameRateSampleReply>),
        Route(accounts::NoteStartStage),
        Route(Acknowledge<ClientSubmitRequest, ClientSubmitReply>),
        Route(Acknowledge<UrlMeasureTimeRequest, UrlMeasureTimetReply>),
    };
    return table;
}

}  // namespace

std::unique_ptr<WireMessage> Answer(Turn& turn, const WireMessage& request) {
    // Both calls of `Handlers` return the same static table, so the iterators can be compared. A
    // login has no entry and would be refused here; `GameService::Handle` takes it out beforehand.
    const auto found = Handlers().find(request.GetDescriptor());
    Require(found != Handlers().end(), "this message is no request");
    return found->second(turn, request);
}

}  // namespace server
