/*
 * Runs each client message as a turn: the seat's player goes into a `Turn`, the action changes it,
 * what is due is advanced, and a changed player is saved in a transaction before the seat is
 * replaced and the messages go out. An exception before that leaves the seat as it was, and
 * `Handle` answers with an error. `Play` needs a seat, which exists from `LogIn` to `Leave`.
 * Actions directed at nobody wait in `awaitingLogin` for the next login.
 */
#include "server/game/GameService.h"

#include <algorithm>
#include <random>

#include <fmt/ranges.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "engine/base/Log.h"
#include "server/game/Accounts.h"
#include "server/game/Handlers.h"

namespace server {

namespace {

using vantel::WireMessage;

/// Bytes that are equal for equal players, which the plain encoding of a map does not promise.
std::string Fingerprint(const Player& player) {
    std::string bytes;
    {
        // The coded stream hands over its last bytes in its destructor, so both streams must be
        // gone before `bytes` is returned.
        google::protobuf::io::StringOutputStream target(&bytes);
        google::protobuf::io::CodedOutputStream stream(&target);
        stream.SetSerializationDeterministic(true);
        player.SerializeToCodedStream(&stream);
    }
    return bytes;
}

void SendError(Peer& peer, const std::string& type, std::string_view reason, int32_t requestNo) {
    ServerError error;
    error.set_error(fmt::format("{}: {}", type, reason));
    peer.Send(error, requestNo);
}

}  // namespace

// The minigame option must be empty or listed by the content; any other stops the construction. A
// given seed fixes the sequence of random draws.
GameService::GameService(const Catalogue& catalogue, AccountStore& accounts, const engine::Clock& clock,
                         const ServerOptions& options, bool isPrivate)
    : world{.catalogue = catalogue,
            .clock = clock,
            .accounts = accounts,
            .random = engine::Random(options.seed ? *options.seed : std::random_device()()),
            .steering = {.minigame = options.minigame},
            .allowsDebugGrants = options.debug,
            .trustsSignIns = isPrivate || options.debug} {
    const auto& minigames = catalogue.ServerRules().minigames;
    if (!options.minigame.empty() && std::ranges::find(minigames, options.minigame) == minigames.end()) {
        throw UnusableOption(fmt::format("There is no minigame \"{}\": the content has {}.", options.minigame,
                                         fmt::join(minigames, ", ")));
    }
}

void GameService::Handle(Peer& peer, const WireMessage& request, int32_t requestNo) {
    const std::string& type = request.GetDescriptor()->name();
    ++received[type];
    const auto hasField = [&](const char* name) { return request.GetDescriptor()->FindFieldByName(name) != nullptr; };
    // The text of a type with one of these fields is never kept, so a new field that holds a
    // secret has to be added here.
    if (std::ranges::none_of(std::array{"auth_id", "auth_code", "signature", "receipt"}, hasField))
        requestTexts[type] = request.DebugString();
    try {
        // Testing by erasing makes the failure a single one: the next request of the type gets
        // past this line.
        Require(world.steering.failingRequests.erase(type) == 0, "told to fail");
        if (const auto* login = dynamic_cast<const LoginRequest*>(&request)) return LogIn(peer, *login, requestNo);
        Require(seats.contains(&peer), "not logged in");
        // What is due gets a turn of its own first, so it stays saved and delivered even when the
        // request is refused.
        RunDue(peer);
        Play(
            peer, [&](Turn& turn) { return Answer(turn, request); }, requestNo);
    } catch (const Refusal& refusal) {
        SendError(peer, type, refusal.what(), requestNo);
    } catch (const std::exception& failure) {
        engine::Log::Error("The server failed at a {}: {}", type, failure.what());
        SendError(peer, type, "internal error", requestNo);
    }
}

void GameService::RunDue(Peer& peer) {
    // Every turn ends by running what is due.
    if (seats.contains(&peer)) Play(peer, [](Turn&) { return nullptr; });
}

void GameService::Leave(Peer& peer) {
    seats.erase(&peer);
    // `Direct` plays on `latest`, and `Play` throws for a peer without a seat.
    if (latest == &peer) latest = nullptr;
}

Peer& GameService::LatestPeer() const {
    if (!latest) throw std::runtime_error("no player is logged in");
    return *latest;
}

void GameService::Direct(const Action& action) {
    if (latest) {
        RunDue(*latest);
        return Play(*latest, [&](Turn& turn) {
            action(turn);
            return nullptr;
        });
    }
    // Rehearsed on a new account, so that a mistake shows now and does not spoil the login.
    World rehearsal = world;
    // Draws and steering changes fall on the copied world, and the fixed id takes the place of
    // `Create`, which would make an account.
    Turn turn(rehearsal, {}, {});
    accounts::SetUp(turn, AccountStore::firstPlayerId);
    accounts::Resume(turn);
    for (const Action& earlier : awaitingLogin) {
        earlier(turn);
        accounts::Advance(turn);
    }
    action(turn);
    awaitingLogin.push_back(action);
}

void GameService::LogIn(Peer& peer, const LoginRequest& request, int32_t requestNo) {
    Require(!seats.contains(&peer), "logged in already");
    const int minimumVersion = world.catalogue.ServerRules().minimumVersion;
    if (world.steering.versionIsUnsupported || request.version() < minimumVersion) {
        UnsupportedVersionError error;
        error.set_current_version(minimumVersion);
        return peer.Send(error, requestNo);
    }

    const std::optional<int64_t> known = world.accounts.FindByAuthId(request.auth_id());
    Turn turn(world, known ? world.accounts.Load(*known) : Player(), {});
    LoginReply reply;
    world.accounts.Transaction([&] {
        if (!known) accounts::SetUp(turn, world.accounts.Create());
        accounts::Resume(turn);
        // Follows the order of the rehearsal in `Direct`. The exchange empties the list, so a
        // later login does not repeat the actions.
        for (const Action& action : std::exchange(awaitingLogin, {})) {
            action(turn);
            accounts::Advance(turn);
        }
        reply = accounts::Welcome(turn);
        reply.set_auth_id(known ? request.auth_id() : world.accounts.IssueAuthId(turn.player.info().player_id()));
        world.accounts.Save(turn.player);
    });

    // An account plays in one place at a time.
    const auto earlier =
        std::ranges::find(seats, known, [](const auto& seat) { return seat.second.player.info().player_id(); });
    // For a new account nothing is found, because an empty `known` equals no player id. The peer
    // is read before `Leave` erases the entry that the iterator points to.
    if (earlier != seats.end()) {
        Peer& ousted = *earlier->first;
        Leave(ousted);
        ousted.End();
    }
    latest = &peer;
    Deliver(peer, turn, &reply, requestNo);
}

void GameService::Play(Peer& peer, const std::function<std::unique_ptr<WireMessage>(Turn&)>& action,
                       int32_t requestNo) {
    // The turn changes a copy, so the seat still holds the earlier state for the comparison below.
    const Seat& seat = seats.at(&peer);
    Turn turn(world, seat.player, seat.visit);
    std::unique_ptr<WireMessage> reply;
    world.accounts.Transaction([&] {
        reply = action(turn);
        accounts::Advance(turn);
        if (Fingerprint(turn.player) != Fingerprint(seat.player)) world.accounts.Save(turn.player);
    });
    Deliver(peer, turn, reply.get(), requestNo);
}

void GameService::Deliver(Peer& peer, Turn& turn, const WireMessage* reply, int32_t requestNo) {
    // The messages refer to the reply and the pushes without copying them, so both have to live
    // until `Send` returns.
    seats[&peer] = {std::move(turn.player), turn.visit};
    std::vector<Peer::Outgoing> messages;
    if (reply) messages.push_back({*reply, requestNo});
    for (const auto& push : turn.pushes) messages.push_back({*push, 0});
    peer.Send(messages);
}

}  // namespace server
