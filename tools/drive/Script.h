#pragma once

#include <istream>
#include <span>

#include "tools/drive/ErrorWatch.h"
#include "tools/drive/Player.h"

namespace vantel::drive {

/// Runs the commands that docs/testing.md lists. One command a line; "#" starts a comment line.
class Script {
public:
    Script(DrivenGame& drivenGame, ErrorWatch& errorWatch) : game(drivenGame), player(drivenGame), errors(errorWatch) {}

    /// Throws `Failure`, with the name and the line, at the first command that fails.
    void Run(std::istream& input, std::string_view name);
    void Execute(std::string_view line);

private:
    using Arguments = std::string_view;

    struct Line {
        int number;
        std::string text;
    };

    void RunBlock(std::span<const Line> lines, std::string_view name);

    void Wait(Arguments arguments);
    void Hunt(Arguments outcome);
    void Drag(Arguments arguments);
    void Wheel(Arguments arguments);
    void PressKey(Arguments name);
    void Expect(Arguments text, bool present);
    void ExpectVisible(Arguments path, bool present);
    void ExpectError(Arguments text);
    void ExpectOpened(Arguments address);
    void ExpectServer(Arguments arguments);
    void ExpectSynced();
    void ExpectFlat(Arguments arguments);
    void Screenshot(Arguments file);
    void PrintStats();

    /// Gives the game a few seconds to make the condition true.
    void Require(const std::function<bool()>& condition, const std::string& complaint);

    DrivenGame& game;
    Player player;
    ErrorWatch& errors;
    int markedObjects = 0;
};

}  // namespace vantel::drive
