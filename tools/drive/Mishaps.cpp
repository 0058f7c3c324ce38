/*
 * Alternates bursts of random gestures with single random disturbances until the gestures are used
 * up. The disturbances act on the game from outside, through the server, the clock, the launch,
 * the pause and the screen, or send the player home. A Failure from either ends the run.
 */
#include "tools/drive/Mishaps.h"

#include <cmath>

namespace vantel::drive {
namespace {

constexpr int mostGesturesBetweenMishaps = 60;
// Used as the base of a power: a random 0 gives 1 second, 0.5 about 14 minutes and 1 the full
// eight days.
constexpr double longestClockJumpSeconds = 8 * 24 * 3600;

// Repeats add weight: "drop" is 3 of the 10 entries.
constexpr std::array serverNews{"drop",         "drop",
                                "drop",         "kick",
                                "grant level",  "notice content",
                                "duel end",     "championship end",
                                "instant-kill", "offer hunters_bundle 40"};
constexpr std::array screenSizes{"1280x720", "1024x768", "1560x720"};

const char* Pick(Random& random, const auto& choices) {
    return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

void TellServerIfPossible(DrivenGame& game, std::string_view command) {
    try {
        game.TellServer(command);
    } catch (const Failure&) {
        // A Failure goes on to the caller; only other runtime errors are swallowed below.
        throw;
    } catch (const std::runtime_error&) {
        // Nobody is logged in just now, or there is no duel to end.
    }
}

void Befall(Player& player, Random& random) {
    DrivenGame& game = player.GetGame();
    const float choice = random.Value();
    // The limits add up, so each share is the difference from the limit before: 35% news, 25%
    // clock jumps, 5% relaunches, 7% pauses, 5% new sizes and 23% trips home.
    if (choice < 0.35f) {
        TellServerIfPossible(game, Pick(random, serverNews));
    } else if (choice < 0.6f) {
        // Seconds are as likely as hours or days.
        game.SkipUtc(std::pow(longestClockJumpSeconds, random.Value()));
    } else if (choice < 0.65f) {
        game.Relaunch();
    } else if (choice < 0.72f) {
        Engine::SetPaused(true);
        game.Frames(random.Range(1, 120));
        Engine::SetPaused(false);
    } else if (choice < 0.77f) {
        game.SetSize(Pick(random, screenSizes));
    } else {
        player.GoHome();
    }
}

}  // namespace

void MonkeyWithMishaps(Player& player, int gestures) {
    Random random(player.GetGame().Seed());
    while (gestures > 0) {
        const int burst = std::min(gestures, random.Range(1, mostGesturesBetweenMishaps));
        player.Monkey(burst);
        gestures -= burst;
        Befall(player, random);
    }
}

}  // namespace vantel::drive
