/*
 * Reads the command line, plays one script against a fresh game and turns the outcome into an exit
 * code. Drive owns the game, and main owns the error watch and the count of live objects, which
 * are both looked at after the game is gone. The exit code is 0 for success, 1 for a failed run
 * and 2 for a bad command line.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/drive/Inspector.h"
#include "tools/drive/Script.h"

namespace {

using namespace vantel;
using namespace vantel::drive;

// A function of its own, so that the game is destroyed on return, before main counts the objects
// that are left.
void Drive(const Options& options, uint32_t seed, const std::string& scriptName, ErrorWatch& errors) {
    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file) throw Failure("cannot read " + scriptName);
    }

    DrivenGame game(options, seed);
    // Caught here and not in main, because the dump needs the game, which unwinding would destroy.
    // The failure then goes on to main.
    try {
        Script(game, errors).Run(scriptName == "-" ? std::cin : file, scriptName);
    } catch (const Failure&) {
        if (Engine::Exists()) fmt::print(stderr, "{}\n", Inspector::Dump());
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Vantel from a script, without a display. docs/testing.md lists the commands.",
                         "vantel-drive");
    try {
        Options options;
        options.AddFlags(commandLine);
        uint32_t seed = 1;
        bool verbose = false;
        std::string scriptName;
        commandLine.add_option("--seed", seed, "The same seed gives the same run")
            ->check(CLI::Range(0U, UINT32_MAX))
            ->type_name("N");
        commandLine.add_flag("--verbose", verbose, "Print the whole log, not only its errors");
        // To CLI11 an empty string means valid, so "-" passes without a look at the file system.
        const CLI::Validator script(
            [](const std::string& name) { return name == "-" ? std::string() : CLI::ExistingFile(name); }, "");
        commandLine.add_option("SCRIPT", scriptName, "A file, or - for standard input")->check(script)->required();
        commandLine.parse(argc, argv);

        // Counted before the game exists; objects already alive at this point are not taken for
        // leaks.
        const uint32_t ownersBefore = Lifetime::LiveCount();
        ErrorWatch errors(verbose);
        Drive(options, seed, scriptName, errors);
        if (const auto unexpected = errors.Unexpected(); !unexpected.empty()) {
            throw Failure(fmt::format("the script did not expect this error: {}", unexpected.front()));
        }
        if (const uint32_t leaked = Lifetime::LiveCount() - ownersBefore; leaked > 0) {
            throw Failure(fmt::format("{} objects outlived the game: models hold each other in a cycle", leaked));
        }
        return 0;
    } catch (const CLI::ParseError& refused) {
        // CLI11 throws for help and version too, with code 0, and exit prints their text.
        if (refused.get_exit_code() == 0) return commandLine.exit(refused);  // --help, --version
        fmt::print(stderr, "vantel-drive: {}\n", refused.what());
        return 2;
    } catch (const FlagError& refused) {
        fmt::print(stderr, "vantel-drive: {}\n", refused.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vantel-drive: {}\n", failure.what());
        return 1;
    }
}
