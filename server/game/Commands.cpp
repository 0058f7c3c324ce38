/*
 * Runs typed commands against the server. RunCommand splits the line into words, tries the
 * patterns of one table in order and runs the first that fits, passing on the words that stand for
 * capitals. Steer, Change, Live and Cut build the usual entries: the first alters the server's
 * steering, the next two hand a change of the player to GameService::Direct, and the last acts on
 * the connection. Most commands answer with an empty text, and the few that query something return
 * it. Bad input ends in an exception.
 */
#include "server/game/Commands.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>

#include "engine/base/Strings.h"
#include "messages/MessageCodeMap.h"
#include "server/game/Accounts.h"
#include "server/game/Backpack.h"
#include "server/game/Boosters.h"
#include "server/game/Championships.h"
#include "server/game/Duels.h"
#include "server/game/Events.h"
#include "server/game/GameService.h"
#include "server/game/Hunts.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/game/Shop.h"

namespace server {

namespace {

using engine::ParseInt;
using Result = ClaimCurrentDuelReply;
/// The words that stand for a pattern's capitals.
using Arguments = std::vector<std::string>;

struct Command {
    /// Plain words must be typed as they are; a word in capitals stands for an argument.
    std::string_view pattern;
    // Gets the arguments in the order of the pattern's capitals and returns the text to show,
    // empty when there is nothing to tell.
    std::function<std::string(GameService&, const Arguments&)> run;
};

/// A command that changes how the server behaves.
Command Steer(std::string_view pattern, void (*steer)(Steering&, const Arguments&)) {
    // The steering is changed at once and needs no player. As `steer` is a plain function pointer,
    // the lambdas given in the table cannot capture anything.
    return {pattern, [steer](GameService& game, const Arguments& arguments) {
                steer(game.Steered(), arguments);
                return "";
            }};
}

/// A command that changes the player, at the next login if none is logged in.
Command Change(std::string_view pattern, void (*change)(Turn&, const Arguments&)) {
    return {pattern, [change](GameService& game, const Arguments& arguments) {
                // The arguments are captured by value, because the change may run at a later
                // login, long after the typed line is gone.
                game.Direct([change, arguments](Turn& turn) { change(turn, arguments); });
                return "";
            }};
}

/// A command that makes sense only to a client that is running.
Command Live(std::string_view pattern, void (*change)(Turn&, const Arguments&)) {
    return {pattern, [later = Change(pattern, change)](GameService& game, const Arguments& arguments) {
                // The peer itself goes unused here. Asking for it comes first because Direct alone
                // would hold the change back for the next login.
                game.LatestPeer();
                return later.run(game, arguments);
            }};
}

// Calls the given member on the latest peer directly, without a turn, so the player's state is not
// touched here.
Command Cut(std::string_view pattern, void (Peer::*cut)()) {
    return {pattern, [cut](GameService& game, const Arguments&) {
                (game.LatestPeer().*cut)();
                return "";
            }};
}

Buff ParseBuff(const std::string& name) {
    Buff buff{};
    // Buff_Parse compares with the exact names of the enum, so the upper-casing lets a buff be
    // typed in small letters.
    Require(Buff_Parse(engine::ToUpper(name), &buff), "unknown buff");
    return buff;
}

// Checks the name against the schema, so that a misspelt request is reported instead of being
// stored or looked up in vain. It returns the reference it was given, so the result lives no
// longer than the argument.
const std::string& MessageName(const std::string& name) {
    Require(vantel::MessageCodeMap::Schema().FindMessageTypeByName(name) != nullptr, "unknown message");
    return name;
}

void SetBalance(Turn& turn, Currency currency, const std::string& amount) {
    // A negative amount becomes 0. The balance is written straight into the player, whereas the
    // grant commands go through backpack::Earn.
    const int balance = std::max(0, ParseInt(amount));
    currency == HC ? turn.player.set_hard_currency(balance) : turn.player.set_soft_currency(balance);
}

/// Past the consent and the intro, with every feature and location open, every lure owned and plenty of everything.
void MakeAdvanced(Turn& turn, const Arguments&) {
    constexpr int lureLevel = 3;
    constexpr int plenty = 500;
    constexpr int charges = 20;
    using Condition = vantel::UnlockFeatureCriteriaContentModel::UnlockConditionType;

    Player& player = turn.player;
    // Finds the highest level that a location or feature asks for, starting from the player's own
    // so that it cannot drop. With locations at unlockLevel 4 and 9 and a feature at level 12, the
    // locations ask for 10 and the feature makes it 12.
    int level = progress::Level(turn);
    for (const auto& step : turn.content.progress.locationsProgress) level = std::max(level, step.unlockLevel + 1);
    for (const auto& [feature, criterion] : turn.content.progress.unlockFeatureCriterias) {
        if (criterion.type == Condition::PLAYER_LEVEL) level = std::max(level, criterion.count);
        // Features that wait for a number of hunts raise the counter instead, up to the largest
        // count among them.
        if (criterion.type == Condition::HUNTS_COUNT) {
            player.set_hunted_animals(std::max(player.hunted_animals(), criterion.count));
        }
    }
    // A player who already has more experience than the level needs keeps it.
    player.mutable_info()->set_xp(std::max(player.info().xp(), progress::XpOfLevel(turn, level)));
    player.set_privacy_accepted(true);
    // Balances are overwritten, not topped up: 50000 soft and 2000 hard, even if the player had
    // more.
    player.set_soft_currency(100 * plenty);
    player.set_hard_currency(4 * plenty);
    for (const auto& [id, animal] : turn.content.animals) {
        // Indexing the map creates a lure that the player does not own yet.
        OwnedLure& lure = (*player.mutable_lures())[id];
        // The levels count from 0, so an animal with three entries stops at level 2 rather than 3.
        lure.set_level(std::min(lureLevel, static_cast<int>(animal.lureLevels.size()) - 1));
        lure.set_cards(animal.lureLevels.at(lure.level()).nextLevel);
    }
    for (int buff = Buff_MIN; buff <= Buff_MAX; ++buff) (*player.mutable_buffs())[buff].set_charges(charges);
    for (const auto& [id, token] : turn.content.weaponTokens) (*player.mutable_tokens())[id] = plenty;
    // The old championship was built for the old level. With its record cleared, the next
    // championships::Advance starts one for the new level, and pays nothing for the old.
    player.clear_championship();
    // The hunts made up to open the features were of some animal, as the profile's statistics expect.
    int counted = 0;
    // Fills the gap between the hunts counted by animal and the total: with 3 counted and 10 in
    // total, 7 go to the animal of the newcomer's lure.
    for (const auto& [id, hunts] : player.hunts_by_animal()) counted += hunts;
    if (counted < player.hunted_animals())
        (*player.mutable_hunts_by_animal())[turn.rules.newPlayer.lure] += player.hunted_animals() - counted;
}

void Catch(Turn& turn, const Arguments& arguments) {
    const AnimalContentModel& animal = Named(turn.content.animals, arguments.at(0));
    // Turns points into the share that ScoreOfShare expects: 50 points of an animal worth at most
    // 200 are 0.25.
    const double share = engine::ParseDouble(arguments.at(1)) / animal.maxPoints;
    // Zero, negative points and more than maxPoints are refused before anything is recorded.
    Require(share > 0 && share <= 1, "the animal is not worth those points");
    hunts::Record(turn, hunts::ScoreOfShare(turn.rules, animal, share), false);
}

// Serves two patterns, and the number of arguments tells them apart. The location is merely
// announced and the player's level stays as it is, but a booster named with it is really granted.
void AnnounceLocation(Turn& turn, const Arguments& arguments) {
    auto& info = turn.Push<LocationUnlockedInfo>();
    info.set_location_id(Named(turn.content.locations, arguments.at(0)).id);
    if (arguments.size() > 1) *info.mutable_reward() = packs::GrantBooster(turn, arguments.at(1));
}

void PushMessage(Turn& turn, const Arguments& arguments) {
    // The name is checked first, so the type found here cannot be null.
    const auto* type = vantel::MessageCodeMap::Schema().FindMessageTypeByName(MessageName(arguments.at(0)));
    // An empty payload decodes to a message with all fields at their defaults, which the JSON then
    // fills. This yields the right class for a name known only at run time.
    auto message = vantel::MessageCodeMap::Decode(vantel::MessageCodeMap::GetCode(*type), {});
    // The JSON has to arrive as a single word, since Match compares the number of words with the
    // pattern.
    Require(google::protobuf::util::JsonStringToMessage(arguments.at(1), message.get()).ok(),
            "the JSON does not fit the message");
    turn.pushes.push_back(std::move(message));
}

std::string PinPrey(GameService& game, const Arguments& arguments) {
    // Without an argument, as in "prey any", the pin is cleared. An animal goes through Named
    // first, so that the content's own id is what gets stored.
    game.Steered().prey = arguments.empty() ? "" : Named(game.Content().animals, arguments.at(0)).id.c_str();
    // Comes after the pin is set, because the preys drawn earlier would otherwise stay as they
    // were.
    game.Direct([](Turn& turn) { hunts::RenewPreys(turn); });
    return "";
}

std::string State(GameService& game, const Arguments&) {
    std::string text;
    // The lambda below writes to a local variable by reference, so it must run before this
    // function returns and not wait for a login. That is why the peer is asked for first.
    game.LatestPeer();
    game.Direct([&](Turn& turn) { text = vantel::LogText(accounts::Describe(turn)); });
    return text;
}

const std::vector<Command>& Commands() {
    using A = const Arguments&;
    // Built at the first call and kept from then on. The order matters, as the first match wins:
    // "minigame any" must stand before "minigame ID", whose argument would otherwise swallow the
    // word "any". Each entry may read just as many arguments as its pattern has words in capitals,
    // for a[0] and a[1] are not checked.
    static const std::vector<Command> commands = {
        Change("advanced", MakeAdvanced),
        Change("consent", [](Turn& turn, A) { turn.player.set_privacy_accepted(true); }),
        Change("set coins AMOUNT", [](Turn& turn, A a) { SetBalance(turn, SC, a[0]); }),
        Change("set gems AMOUNT", [](Turn& turn, A a) { SetBalance(turn, HC, a[0]); }),
        Change("set trophies AMOUNT",
               [](Turn& turn, A a) { turn.player.mutable_info()->set_trophies(ParseInt(a[0])); }),
        Change("set level LEVEL",
               [](Turn& turn, A a) { turn.player.mutable_info()->set_xp(progress::XpOfLevel(turn, ParseInt(a[0]))); }),
        Change("set rewarded-hunts COUNT",
               [](Turn& turn, A a) {
                   // The count belongs to a reward period, so the current period is stored along
                   // with it.
                   turn.player.set_rewarded_day(hunts::RewardPeriod(turn).index);
                   turn.player.set_rewarded_hunts(ParseInt(a[0]));
               }),
        Change("grant coins AMOUNT", [](Turn& turn, A a) { backpack::Earn(turn, SC, ParseInt(a[0])); }),
        Change("grant gems AMOUNT", [](Turn& turn, A a) { backpack::Earn(turn, HC, ParseInt(a[0])); }),
        Change("grant xp AMOUNT", [](Turn& turn, A a) { progress::AddXp(turn, ParseInt(a[0])); }),
        Change("grant level",
               [](Turn& turn, A) {
                   // Adds just what is missing: with 120 points and the next level at 200, that is
                   // 80. Unlike "set level", this goes through AddXp, as earned experience does in
                   // "grant xp".
                   progress::AddXp(turn,
                                   progress::XpOfLevel(turn, progress::Level(turn) + 1) - turn.player.info().xp());
               }),
        Change("grant cards ANIMAL AMOUNT", [](Turn& turn, A a) { backpack::AddCards(turn, a[0], ParseInt(a[1])); }),
        Change("grant tokens TOKEN AMOUNT", [](Turn& turn, A a) { backpack::AddTokens(turn, a[0], ParseInt(a[1])); }),
        Change("grant buff BUFF AMOUNT",
               [](Turn& turn, A a) { backpack::AddBuff(turn, ParseBuff(a[0]), ParseInt(a[1])); }),
        Change("grant shells AMOUNT", [](Turn& turn, A a) { boosters::AddShells(turn, ParseInt(a[0])); }),
        Change("grant pack BOOSTER", [](Turn& turn, A a) { packs::GrantBooster(turn, a[0]); }),
        Change("grant duel-pack PACK", [](Turn& turn, A a) { boosters::AddDuelPack(turn, a[0]); }),
        Change("equip ANIMAL",
               [](Turn& turn, A a) {
                   // A lure that is not owned gets one card before it is equipped.
                   if (!backpack::OwnsLure(turn, a[0])) backpack::AddCards(turn, a[0], 1);
                   turn.player.set_equipped_lure(a[0]);
                   // The preys are renewed last, once the new lure is in place.
                   hunts::RenewPreys(turn);
               }),

        Steer("minigame any", [](Steering& steering, A) { steering.minigame.clear(); }),
        Steer("minigame ID", [](Steering& steering, A a) { steering.minigame = a[0]; }),
        {"prey any", PinPrey},
        {"prey ANIMAL", PinPrey},
        Change("instant-kill",
               [](Turn& turn, A) {
                   // A running hunt keeps its animals, and its end draws the next instant kill.
                   Require(!turn.player.has_hunt(), "a hunt is running");
                   // The flag has to be set before the preys are renewed, so that the new ones are
                   // drawn with it.
                   turn.player.set_has_instant_kill(true);
                   hunts::RenewPreys(turn);
               }),
        Change("catch ANIMAL POINTS", Catch),

        Steer("duel win", [](Steering& steering, A) { steering.duelResult = Result::WIN; }),
        Steer("duel lose", [](Steering& steering, A) { steering.duelResult = Result::LOSS; }),
        Steer("duel draw", [](Steering& steering, A) { steering.duelResult = Result::DRAW; }),
        Steer("duel fair", [](Steering& steering, A) { steering.duelResult.reset(); }),
        Steer("duel pick", [](Steering& steering, A) { steering.botPicks = true; }),
        Steer("duel no-pick", [](Steering& steering, A) { steering.botPicks = false; }),
        Steer("duel match", [](Steering& steering, A) { steering.opponentsAreFound = true; }),
        Steer("duel no-match", [](Steering& steering, A) { steering.opponentsAreFound = false; }),
        Live("duel end", [](Turn& turn, A) { duels::End(turn); }),

        Change("championship end", [](Turn& turn, A) { championships::Finish(turn); }),
        Change("event step EVENT TASK STEPS",
               [](Turn& turn, A a) { events::AddSteps(turn, Named(turn.content.events, a[0]), a[1], ParseInt(a[2])); }),
        Live("event end EVENT", [](Turn& turn, A a) { events::Finish(turn, Named(turn.content.events, a[0])); }),
        Change("offer OFFER SECONDS", [](Turn& turn, A a) { shop::Force(turn, a[0], ParseInt(a[1]) * second); }),

        Live("notice content", [](Turn& turn, A) { turn.Push<NewModelAvailableNotice>(); }),
        Live("notice tag TAG", [](Turn& turn, A a) { turn.Push<TagsUpdatedNotification>().add_tags(a[0]); }),
        Live("notice location LOCATION", AnnounceLocation),
        Live("notice location LOCATION BOOSTER", AnnounceLocation),
        Live("notice error", [](Turn& turn, A) { turn.Push<ServerError>().set_error("told to fail"); }),

        Live("push MESSAGE JSON", PushMessage),
        Steer("fail REQUEST", [](Steering& steering, A a) { steering.failingRequests.insert(MessageName(a[0])); }),
        Steer("version unsupported", [](Steering& steering, A) { steering.versionIsUnsupported = true; }),
        Steer("version supported", [](Steering& steering, A) { steering.versionIsUnsupported = false; }),
        Steer("downloads fail", [](Steering& steering, A) { steering.downloadsFail = true; }),
        Steer("downloads work", [](Steering& steering, A) { steering.downloadsFail = false; }),
        Cut("drop", &Peer::Disconnect),
        Cut("kick", &Peer::End),

        {"state", State},
        {"last REQUEST", [](GameService& game, A a) { return game.Latest(MessageName(a[0])); }},
        {"received REQUEST", [](GameService& game, A a) { return fmt::to_string(game.Received(MessageName(a[0]))); }},
    };
    return commands;
}

// Tells apart "no match", which is nullopt, from a match without arguments, which is an empty
// list. For "grant cards ANIMAL AMOUNT", the words "grant cards fox 5" give "fox" and "5", while a
// missing amount gives no match.
std::optional<Arguments> Match(std::string_view pattern, const std::vector<std::string_view>& words) {
    const std::vector<std::string_view> expected = engine::Words(pattern);
    if (expected.size() != words.size()) return std::nullopt;
    Arguments arguments;
    for (size_t index = 0; index < words.size(); ++index) {
        // A pattern word that upper-casing leaves unchanged is an argument, so plain words need at
        // least one small letter.
        if (expected[index] == engine::ToUpper(expected[index])) {
            arguments.emplace_back(words[index]);
        } else if (expected[index] != words[index]) {
            // Plain words are compared exactly, so "Grant" does not match "grant".
            return std::nullopt;
        }
    }
    return arguments;
}

}  // namespace

std::string RunCommand(std::string_view line, GameService& game) {
    const std::vector<std::string_view> words = engine::Words(line);
    // Gathered on the way for the error message, which lists the whole table because it is reached
    // after each pattern has failed.
    std::vector<std::string_view> patterns;
    for (const Command& command : Commands()) {
        if (const std::optional<Arguments> arguments = Match(command.pattern, words))
            return command.run(game, *arguments);
        patterns.push_back(command.pattern);
    }
    throw std::invalid_argument(
        fmt::format("\"{}\" is none of the server's commands: {}", line, fmt::join(patterns, ", ")));
}

}  // namespace server
