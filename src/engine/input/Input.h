#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/system/RawInput.h"

namespace engine {

/// A finger on the screen. The mouse is one while its left button is down.
struct Touch {
    enum class Phase { Began, Held, Ended };

    int fingerId = 0;
    Phase phase = Phase::Began;
    /// In screen pixels, from the bottom left.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// What the player is doing in this frame. It stands still from the start of a frame to its end.
class Input : public Owner {
public:
    Input();

    /// A touch is listed from the frame in which it began to the one in which it ended, which is always a later one.
    /// F1 stands for three fingers off the screen.
    static std::span<const Touch> Touches() { return Instance().touches; }
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// Where the mouse is, up or down; off the screen until it has moved.
    static Vec2 MousePosition() { return Instance().mousePosition; }
    static Vec2 Wheel() { return Instance().wheel; }

    /// The keys pressed and the text typed since the last frame, in their order.
    static std::span<const std::variant<Key, std::string>> Typed() { return Instance().typed; }
    /// Unlike `Typed`, it does not count the repeats of a key that is held.
    static bool WasPressed(Key key);
    static bool IsHeld(Key key);

    /// How the device is held, in its own right-handed frame. Without a gyroscope it never changes.
    static Quat GyroAttitude() { return Instance().attitude; }

private:
    static Input& Instance() { return Services::Get<Input>(); }

    void BeginFrame();
    /// False when the event must wait for the next frame.
    bool Take(const RawPointer& pointer);
    bool Take(const RawKey& key);
    bool Take(const RawWheel& turn);
    bool Take(const RawText& text);
    bool Take(const RawGyro& gyro);

    std::vector<RawEvent> waiting;
    std::vector<Touch> touches;
    std::vector<std::variant<Key, std::string>> typed;
    std::vector<Key> pressed;
    std::vector<Key> held;
    Vec2 mousePosition{-1};
    Vec2 wheel{0};
    Vec3 turnRate{0};
    Quat attitude;
};

}  // namespace engine
