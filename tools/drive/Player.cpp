/*
 * Turns wishes such as "tap this" or "go home" into raw pointer events, and runs frames of the
 * game so that it can react. Targets are looked up through Inspector at the moment of need, and
 * the longer waits poll the game until a condition holds or time runs out. The finger's last
 * position and whether it is down are kept between calls, so a press may be followed by moves and
 * a release later. Hunts are handed over to Hunter.
 */
#include "tools/drive/Player.h"

#include "engine/base/Strings.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/system/RawInput.h"
#include "engine/system/Screen.h"
#include "tools/drive/Hunter.h"
#include "tools/drive/Inspector.h"

namespace vantel::drive {
namespace {

constexpr double patienceSeconds = 8;
constexpr double longestWayHomeSeconds = 600;
/// How long the main window must stay on top before nothing more is expected to pop up.
constexpr double quietSeconds = 1.5;

/// The buttons that lead on or back, the most wanted first.
constexpr std::array waysOut{
    "acceptButton", "claimButton", "continueButton", "okButton",     "closeButton",
    "returnButton", "backButton",  "skipButton",     "cancelButton", "nextStepButton",
};

std::vector<Ref<SceneObject>> Candidates(std::string_view target) {
    // The length check keeps a bare pair of quotes from becoming a search for empty text, which
    // every visible text would match.
    if (target.size() > 2 && target.starts_with('"') && target.ends_with('"')) {
        return Inspector::FindText(target.substr(1, target.size() - 2));
    }
    const size_t hash = target.rfind('#');
    auto all = Inspector::FindVisible(target.substr(0, hash));
    if (hash == std::string_view::npos) return all;
    // Numbers count from 1, so "okButton#2" takes index 1. "#0" wraps round to a huge index and
    // finds nothing.
    const auto index = static_cast<size_t>(ParseInt(target.substr(hash + 1)) - 1);
    return index < all.size() ? std::vector{all[index]} : std::vector<Ref<SceneObject>>();
}

// Takes the first match that can be operated now, so a covered one gives way to the next.
std::optional<Vec2> Locate(std::string_view target) {
    for (const Ref<SceneObject>& candidate : Candidates(target)) {
        if (auto point = Inspector::TapPoint(*candidate)) return point;
    }
    return std::nullopt;
}

void Send(RawPointer::Phase phase, Vec2 position) {
    RawInput::Send(RawPointer{phase, 0, position});
}

}  // namespace

void Player::Press(Vec2 point) {
    // A finger that is still down is lifted first, so that downs and ups stay in pairs.
    if (isDown) Release();
    isDown = true;
    // The place is remembered because Release has no point of its own and lifts the finger where
    // it last was.
    Send(RawPointer::Phase::Down, position = point);
    game.Frames();
}

void Player::Move(Vec2 point) {
    Send(RawPointer::Phase::Move, position = point);
    game.Frames();
}

void Player::Release() {
    isDown = false;
    Send(RawPointer::Phase::Up, position);
    game.Frames();
}

void Player::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last move land exactly on `to`: with 4 frames the finger goes to a
    // quarter, a half, three quarters and the end.
    for (int step = 1; step <= frames; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
    Release();
}

void Player::Tap(std::string_view target, int times) {
    // A pulsing button never quite stands still.
    const float restingPixels = Screen::Size().y / 500;
    std::optional<Vec2> point;
    const auto isAtRest = [&] {
        // Each look replaces the point and compares it with the one before, so at least two looks
        // are needed. On a screen 1000 pixels high the two must be less than 2 pixels apart.
        const auto before = std::exchange(point, Locate(target));
        return before && point && glm::distance(*before, *point) < restingPixels;
    };
    // Running out of patience is no failure if the last look found a point: a target that never
    // rests is tapped where it was last seen.
    if (!game.RunUntil(isAtRest, patienceSeconds) && !point) {
        const auto candidates = Candidates(target);
        throw Failure(fmt::format("cannot tap {}: {}", target,
                                  candidates.empty() ? "it is not visible" : Inspector::Obstacle(*candidates.back())));
    }
    // The target is not looked up again, so a double tap hits one place even if the first tap
    // moves or closes it.
    for (int tap = 0; tap < times; ++tap) TapAt(*point);
}

bool Player::TryTap(std::string_view target) {
    const auto point = Locate(target);
    if (point) TapAt(*point);
    return point.has_value();
}

void Player::WaitFor(std::string_view windowClass, double maxSeconds) {
    if (game.RunUntil([&] { return Inspector::IsOnTop(windowClass) && !PointerRouter::IsBlocked(); }, maxSeconds))
        return;
    throw Failure(fmt::format("{} did not come within {} s", windowClass, maxSeconds));
}

void Player::GoHome() {
    if (isDown) Release();
    const auto isAway = [] { return !Inspector::IsOnTop("MainWindow") || PointerRouter::IsBlocked(); };
    // RunUntil gives up, and so ends the loop, only when the main window has stayed on top and
    // open to input for the whole quiet time. A late pop-up starts another step.
    for (const double start = Time::Real(); game.RunUntil(isAway, quietSeconds);) {
        if (Time::Real() - start > longestWayHomeSeconds)
            throw Failure("there is no way home from " + Inspector::TopWindowName());
        StepHomewards();
    }
}

void Player::Hunt(bool toWin) {
    // Hunter's left thumb uses finger id 0, as this player does, so the finger must be up before
    // it takes over.
    if (isDown) Release();
    WaitFor("AGameHUD");
    Hunter(game, toWin ? Hunter::Aim::Win : Hunter::Aim::Miss).Play();
    if (!Inspector::IsOnTop(toWin ? "SummaryWindow" : "MinigameFailedWindow"))
        throw Failure("the hunt ended in " + Inspector::TopWindowName());
}

void Player::StepHomewards() {
    if (Hunter::IsHunting()) return Hunter(game, Hunter::Aim::Win).Play();
    const auto tapped = [this](std::string_view name) { return TryTap(name); };
    // none_of stops at the first button that was tapped, so a step taps one at most, and the order
    // of waysOut decides which.
    if (std::ranges::none_of(waysOut, tapped)) game.Frames();
    game.Seconds(0.25);
}

Vec2 Player::RandomPoint() {
    const float x = random.Value();
    return Vec2(x, random.Value()) * Screen::Size();
}

void Player::Monkey(int gestures) {
    for (int gesture = 0; gesture < gestures; ++gesture) {
        // Below 0.6 a control is aimed at; if none can be tapped, the same number falls through to
        // a blind tap. From 0.8 up it is a drag.
        const float choice = random.Value();
        const Vec2 point = RandomPoint();
        // Aimed taps get much deeper into the game than blind ones.
        if (const auto onControl = choice < 0.6f ? Inspector::AnyTapPoint(random) : std::nullopt) {
            TapAt(*onControl);
        } else if (choice < 0.8f) {
            TapAt(point);
        } else {
            const Vec2 end = RandomPoint();
            Drag(point, end, random.Range(1, 12));
        }
        game.Frames(random.Value() < 0.5f ? 0 : random.Range(1, 30));
    }
}

}  // namespace vantel::drive
