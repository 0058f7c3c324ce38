/*
 * Runs a text script against the game, one command a line. Run gathers lines until no repeat is
 * open, RunBlock steps through them and plays each repeated block by calling itself, and Execute
 * looks a command up by its first word and passes on the rest. Commands act through the player,
 * the game, or the device and services beneath it. The expecting ones throw a Failure when
 * disappointed, and this ends the script with its name, line number and text in the message.
 */
#include "tools/drive/Script.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/base/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/RawInput.h"
#include "engine/system/Screen.h"
#include "platform/standins/StandIns.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/Mishaps.h"
#include "tools/drive/Statistics.h"
#include "tools/drive/Sync.h"

namespace vantel::drive {
namespace {

constexpr double patienceSeconds = 8;

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view line) {
    // Without a space the whole line is the word and the rest is empty. The min matters, because
    // substr throws for a start beyond the end, as npos would be.
    const size_t space = std::min(line.find(' '), line.size());
    return {line.substr(0, space), Trim(line.substr(space))};
}

/// Scripts count from the top left, from 0 to 1.
Vec2 Point(std::string_view arguments, size_t firstWord = 0) {
    const auto words = Words(arguments);
    if (words.size() < firstWord + 2) throw Failure("a point is two numbers from 0 to 1");
    // Screen pixels count from the bottom left, so y is turned over: on a screen of 1000 by 500,
    // "0.25 0.1" becomes (250, 450).
    return Vec2(ParseFloat(words[firstWord]), 1 - ParseFloat(words[firstWord + 1])) * Screen::Size();
}

bool Contains(std::string_view whole, std::string_view part) {
    return whole.find(part) != std::string_view::npos;
}

/// "store fail", "sign-in cancel", "social stall"
void SteerStandIn(std::string_view arguments) {
    const auto [name, word] = SplitFirstWord(arguments);
    const StandIns& all = Services::Get<StandIns>();
    const std::map<std::string_view, Outcome*> services{
        {"store", &all.store->outcome}, {"sign-in", &all.signIn->outcome}, {"social", &all.socialNetwork->outcome}};
    const std::map<std::string_view, Outcome> outcomes{
        {"succeed", Outcome::Succeed}, {"fail", Outcome::Fail}, {"cancel", Outcome::Cancel}, {"stall", Outcome::Stall}};
    if (!services.contains(name) || !outcomes.contains(word)) throw Failure("there is no such service or outcome");
    *services.at(name) = outcomes.at(word);
}

// A bare "repeat" opens no block; like a stray "end", it reaches Execute and fails there as an
// unknown command.
int NestingChange(std::string_view line) {
    if (line.starts_with("repeat ")) return 1;
    return line == "end" ? -1 : 0;
}

bool ParseOnOrOff(std::string_view word) {
    if (word != "on" && word != "off") throw Failure("expected on or off");
    return word == "on";
}

}  // namespace

void Script::Run(std::istream& input, std::string_view name) {
    // Line by line, so that a person can type at it; only a block is read ahead.
    std::vector<Line> block;
    int depth = 0;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Blank lines and remarks are counted too, so the numbers in messages agree with those in
        // an editor.
        const Line& line = block.emplace_back(Line{++number, std::string(Trim(text))});
        depth += NestingChange(line.text);
        // Outside a repeat, each line is run as soon as it is read. The exchange empties the block
        // for the next lines, while the old ones live on in a temporary until RunBlock returns, as
        // its span needs.
        if (depth <= 0) RunBlock(std::exchange(block, {}), name);
    }
    // Input that ends inside a repeat runs nothing of that block. The front line is the outermost
    // repeat, which is the one still open.
    if (!block.empty()) throw Failure(fmt::format("{}:{}: repeat has no end", name, block.front().number));
}

// Each repeat in `lines` must have its end there too, or the search for it would run past the last
// line. Run sees to that by passing only complete blocks.
void Script::RunBlock(std::span<const Line> lines, std::string_view name) {
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const bool opensBlock = NestingChange(line.text) > 0;
        int repeats = 0;
        // The repeated lines are run outside this try, so a failure in a nested block is labelled
        // once, with the line that caused it, and not again by each repeat around it.
        try {
            if (opensBlock) {
                repeats = ParseInt(SplitFirstWord(line.text).second);
            } else {
                Execute(line.text);
            }
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, line.number, line.text, failure.what()));
        }
        if (!opensBlock) continue;
        const size_t first = index + 1;
        // Moves `index` to the matching end, passing over inner pairs. With "repeat 2", "tap
        // okButton" and "end" at 0, 1 and 2, `first` is 1 and `index` becomes 2, so one line is
        // repeated.
        for (int depth = 1; depth > 0;) depth += NestingChange(lines[++index].text);
        // A count of zero or less skips the block. The outer loop then goes on after the end,
        // which is itself never executed.
        for (; repeats > 0; --repeats) RunBlock(lines.subspan(first, index - first), name);
    }
}

void Script::Execute(std::string_view line) {
    // Only a "#" at the start makes a remark, so "tap okButton#2" keeps its number.
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view command = SplitFirstWord(line).first;
    const Arguments arguments = SplitFirstWord(line).second;
    // The table is built anew for each line, so its entries can refer to this call's arguments.
    // Nothing is parsed until the chosen entry runs, and a number is demanded only by commands
    // that use one.
    const std::map<std::string_view, std::function<void()>> commands{
        {"frames", [&] { game.Frames(ParseInt(arguments)); }},
        {"seconds", [&] { game.Seconds(ParseDouble(arguments)); }},
        {"skip", [&] { game.SkipUtc(ParseDouble(arguments)); }},
        {"wait", [&] { Wait(arguments); }},

        {"tap", [&] { player.Tap(arguments); }},
        {"double-tap", [&] { player.Tap(arguments, 2); }},
        {"press", [&] { player.Press(Point(arguments)); }},
        {"move", [&] { player.Move(Point(arguments)); }},
        {"release", [&] { player.Release(); }},
        {"drag", [&] { Drag(arguments); }},
        {"wheel", [&] { Wheel(arguments); }},
        {"type", [&] { RawInput::Send(RawText{std::string(arguments)}); }},
        {"key", [&] { PressKey(arguments); }},
        {"home", [&] { player.GoHome(); }},
        {"hunt", [&] { Hunt(arguments); }},
        {"monkey", [&] { player.Monkey(ParseInt(arguments)); }},
        {"mishaps", [&] { MonkeyWithMishaps(player, ParseInt(arguments)); }},

        {"server", [&] { fmt::print("{}", game.TellServer(arguments)); }},
        {"network", [&] { game.GetDevice().reachable = ParseOnOrOff(arguments); }},
        {"standin", [&] { SteerStandIn(arguments); }},
        {"draw", [&] { game.DrawFrames(ParseInt(arguments)); }},
        {"relaunch", [&] { game.Relaunch(); }},
        {"content", [&] { game.PatchContent(arguments); }},
        {"size", [&] { game.SetSize(arguments); }},

        {"expect", [&] { Expect(arguments, true); }},
        {"expect-no", [&] { Expect(arguments, false); }},
        {"expect-visible", [&] { ExpectVisible(arguments, true); }},
        {"expect-hidden", [&] { ExpectVisible(arguments, false); }},
        {"expect-error", [&] { ExpectError(arguments); }},
        {"allow-error", [&] { errors.Allow(std::string(arguments)); }},
        {"expect-opened", [&] { ExpectOpened(arguments); }},
        {"expect-server", [&] { ExpectServer(arguments); }},
        {"expect-synced", [&] { ExpectSynced(); }},
        {"mark", [&] { markedObjects = Scenes::ObjectCount(); }},
        {"expect-flat", [&] { ExpectFlat(arguments); }},

        {"print", [&] { fmt::print("{}\n", arguments); }},
        {"dump", [&] { fmt::print("{}\n", Inspector::Dump()); }},
        {"screenshot", [&] { Screenshot(arguments); }},
        {"stats", [&] { PrintStats(); }},
    };
    const auto found = commands.find(command);
    if (found == commands.end()) throw Failure("there is no such command");
    found->second();
    // Output to a pipe is usually held back in a buffer; whoever reads it should have this answer
    // before sending the next command.
    std::fflush(stdout);
}

void Script::Wait(Arguments arguments) {
    const auto [window, seconds] = SplitFirstWord(arguments);
    player.WaitFor(window, seconds.empty() ? 60 : ParseDouble(seconds));
}

void Script::Hunt(Arguments outcome) {
    if (outcome != "win" && outcome != "miss") throw Failure("it is \"hunt win\" or \"hunt miss\"");
    player.Hunt(outcome == "win");
}

void Script::Drag(Arguments arguments) {
    const auto words = Words(arguments);
    // Words 0 and 1 are the start, 2 and 3 the end, and a fifth may give the number of frames.
    player.Drag(Point(arguments), Point(arguments, 2), words.size() > 4 ? ParseInt(words[4]) : 20);
}

void Script::Wheel(Arguments arguments) {
    // The wheel event carries only an amount, so the mouse is first moved to the place meant.
    RawInput::Send(RawPointer{RawPointer::Phase::Move, RawPointer::mouseId, Point(arguments)});
    RawInput::Send(RawWheel{{0, ParseFloat(Words(arguments).at(2))}});
    game.Frames();
}

void Script::PressKey(Arguments name) {
    const std::map<std::string_view, Key> keys{{"enter", Key::Enter},
                                               {"backspace", Key::Backspace},
                                               {"escape", Key::Escape},
                                               {"f1", Key::F1},
                                               {"space", Key::Space}};
    if (!keys.contains(name)) throw Failure("there is no such key");
    // Down and up go into separate frames, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        RawInput::Send(RawKey{keys.at(name), down});
        game.Frames();
    }
}

// Polls while the game runs on, so a script needs no pause before an expectation; it takes up to
// eight seconds only when the condition stays false.
void Script::Require(const std::function<bool()>& condition, const std::string& complaint) {
    if (!game.RunUntil(condition, patienceSeconds)) throw Failure(complaint);
}

void Script::Expect(Arguments text, bool present) {
    // One comparison serves both ways: with `present` true the list must have entries, with false
    // it must be empty. The absent form passes as soon as the text is gone and does not show that
    // it stays away.
    Require([&] { return Inspector::FindText(text).empty() != present; },
            present ? "no such text is visible" : "it is visible");
}

void Script::ExpectVisible(Arguments path, bool present) {
    Require([&] { return Inspector::FindVisible(path).empty() != present; },
            present ? "it is not visible" : "it is visible");
}

void Script::ExpectError(Arguments text) {
    Require([&] { return errors.Take(text); }, "no such error was logged");
}

void Script::ExpectOpened(Arguments address) {
    auto& opened = game.GetDevice().openedAddresses;
    Require([&] { return !opened.empty(); }, "no address was opened");
    // Only the latest address is compared, but all are cleared, so the next expectation needs an
    // address opened after this one.
    const std::string latest = std::exchange(opened, {}).back();
    if (!Contains(latest, address)) throw Failure("the address opened was " + latest);
}

void Script::ExpectServer(Arguments arguments) {
    const size_t arrow = arguments.find("=>");
    if (arrow == std::string_view::npos) throw Failure("it is written \"COMMAND => TEXT\"");
    // Asked once, without the patience of the other expectations, so that a command which changes
    // something on the server is not sent again and again.
    const std::string answer = game.TellServer(Trim(arguments.substr(0, arrow)));
    if (!Contains(answer, Trim(arguments.substr(arrow + 2)))) throw Failure("the server says " + answer);
}

void Script::ExpectSynced() {
    std::string differences;
    // Each try overwrites the differences, so the complaint after a timeout tells of the last
    // comparison and not of one since settled.
    const auto agree = [&] { return (differences = DifferencesFromServer(game.TellServer("state"))).empty(); };
    if (!game.RunUntil(agree, patienceSeconds)) throw Failure(differences);
}

void Script::ExpectFlat(Arguments arguments) {
    // With 500 objects at the mark and 512 now, "expect-flat 10" fails and "expect-flat 12"
    // passes. Having fewer than at the mark is always accepted.
    const int growth = Scenes::ObjectCount() - markedObjects;
    if (growth > (arguments.empty() ? 0 : ParseInt(arguments)))
        throw Failure(fmt::format("{} objects more than at the mark", growth));
}

void Script::Screenshot(Arguments file) {
    const std::filesystem::path path(file);
    // A bare file name has no parent, and then there is no directory to make.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    game.Screenshot().SavePng(path);
}

void Script::PrintStats() {
    fmt::print("{}\n", Statistics::Measure(game).ToJson());
}

}  // namespace vantel::drive
