/*
 * Parses the server's login reply and holds it against the client's models, value by value. The
 * result is one text with a line for each mismatch, so a single call reports several differences
 * at once. The loops start from the client's own items and look up the matching entry in the
 * reply.
 */
#include "tools/drive/Sync.h"

#include <google/protobuf/util/json_util.h>

#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "tools/drive/DrivenGame.h"

namespace vantel::drive {

std::string DifferencesFromServer(const std::string& loginReplyJson) {
    LoginReply server;
    // Text that does not parse as a LoginReply is thrown as it stands, so that the server's own
    // words reach the reader.
    if (!google::protobuf::util::JsonStringToMessage(loginReplyJson, &server).ok())
        throw Failure("the server says " + loginReplyJson);
    const BackpackModel& backpack = meta::Backpack();
    // Has to come before the comparisons, because they read through the current lure.
    if (!backpack.CurrentLure()) return "the client has not logged in";

    std::string differences;
    const auto compare = [&](const std::string& what, const auto& here, const auto& there) {
        if (here != there) differences += fmt::format("\n  {}: {} in the client, {} on the server", what, here, there);
    };
    const CurrenciesModel& currencies = *backpack.currenciesModel;
    compare("coins", currencies.Balance(SC), server.soft_currency());
    compare("gems", currencies.Balance(HC), server.hard_currency());
    // The reply has no pending amounts to compare with, so anything but 0 here counts as a
    // difference.
    compare("pending coins", currencies.tempSoftCurrency, 0);
    compare("pending gems", currencies.tempHardCurrency, 0);
    compare("level", Manager::m.playerManager->Model()->PublicInfo()->level.Value(), server.levelinfo().level());
    compare("equipped lure", backpack.CurrentLure()->PreyId(), server.equipped_lure());

    for (const auto& [id, lure] : backpack.Lures()) {
        // A lure that the server does not list counts as level 0 with 0 cards: level 1 here then
        // reads "1 in the client, 0 on the server".
        const Lure* held = meta::FindBy(server.lures(), &Lure::prey_id, id);
        compare("level of " + id, lure->Level(), held ? held->level() : 0);
        compare("cards of " + id, lure->Amount(), held ? held->amount() : 0);
    }
    for (const auto& [id, buff] : backpack.Buffs()) {
        const BuffInfo* held = meta::FindBy(server.buffs(), &BuffInfo::type, buff->BuffType());
        compare("charges of " + id, buff->Amount(), held ? held->amount() : 0);
        // The reply keeps equipped buffs in a list of types of its own, so being in that list is
        // turned into a bool first.
        compare(id + " equipped", buff->Equipped(), std::ranges::count(server.equipped_buffs(), buff->BuffType()) > 0);
    }
    for (const auto& [id, token] : backpack.WeaponTokens()) {
        const WeaponTokensInfo* held = meta::FindBy(server.weapon_tokens(), &WeaponTokensInfo::weapon_token_id, id);
        compare(id, token->amount.Value(), held ? held->amount() : 0);
    }
    return differences;
}

}  // namespace vantel::drive
