#pragma once

#include <string>
#include <variant>

#include "engine/base/Event.h"
#include "engine/base/Services.h"
#include "engine/math/Math.h"

namespace engine {

/// A finger, or the mouse with its left button. The mouse also moves while it is up.
struct RawPointer {
    enum class Phase { Down, Move, Up };
    static constexpr int mouseId = -1;

    Phase phase = Phase::Move;
    /// Fingers count from 0.
    int id = mouseId;
    /// In screen pixels, from the bottom left.
    Vec2 position{0};
};

struct RawWheel {
    /// In notches; positive to the right and away from the player.
    Vec2 delta{0};
};

/// The keys that mean something to the game. A phone's back button is `Escape`.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    F1,
    SecondaryButton,
    H,
    K,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4
};

struct RawKey {
    Key key = Key::Escape;
    bool down = true;
    /// Sent again because the key is being held.
    bool repeat = false;
};

/// Typed or pasted characters, in UTF-8.
struct RawText {
    std::string text;
};

/// How the device turns, in radians a second about its right, up and out-of-the-screen axes.
struct RawGyro {
    Vec3 rate{0};
};

using RawEvent = std::variant<RawPointer, RawWheel, RawKey, RawText, RawGyro>;

/// What the player does, as the window (or a script in its place) reports it between two frames.
struct RawInput {
    static Event<const RawEvent&>& OnEvent() { return Services::Get<RawInput>().onEvent; }
    static void Send(const RawEvent& event) { OnEvent().RaiseGuarded("input", event); }

    Event<const RawEvent&> onEvent;
};

}  // namespace engine
