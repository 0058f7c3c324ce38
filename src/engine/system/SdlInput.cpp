/*
 * Translates one SDL event at a time into at most one `RawEvent`; events of no interest give an
 * empty optional. Positions become shares of the window first and then screen pixels, which makes
 * the result independent of the window's units. The only state kept between calls is the table of
 * fingers, so all events have to pass through the same object in the order they happened.
 */
#include "engine/system/SdlInput.h"

#include <SDL.h>

#include "engine/system/Screen.h"

namespace engine {
namespace {

using Phase = RawPointer::Phase;

/// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share) {
    // SDL counts downwards and the screen upwards: the share (0, 0) becomes (0, height).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

std::optional<RawEvent> Mouse(Phase phase, Uint32 device, Vec2 position, Vec2 windowSize) {
    // SDL also reports touches as mouse events; those are dropped because the finger events
    // already tell of them.
    if (device == SDL_TOUCH_MOUSEID) return {};
    // Half a unit aims at the middle of the one pointed to: in a window 100 wide, x = 0 gives
    // 0.005 and x = 99 gives 0.995.
    return RawPointer{phase, RawPointer::mouseId, ToPixels((position + 0.5f) / windowSize)};
}

std::optional<RawEvent> Keyboard(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> keys{{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_F1, Key::F1},
                                                 {SDLK_h, Key::H},
                                                 {SDLK_k, Key::K},
                                                 {SDLK_0, Key::Digit0},
                                                 {SDLK_1, Key::Digit1},
                                                 {SDLK_2, Key::Digit2},
                                                 {SDLK_3, Key::Digit3},
                                                 {SDLK_4, Key::Digit4}};

    const bool down = event.type == SDL_KEYDOWN;
    // Ctrl+V becomes the clipboard's text. Its release is looked up below like other keys and
    // finds no entry.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return RawText{pasted ? pasted.get() : ""};
    }
    const auto key = keys.find(event.keysym.sym);
    // Keys outside the table are dropped here; the characters they type arrive separately as
    // `SDL_TEXTINPUT`.
    if (key == keys.end()) return {};
    return RawKey{key->second, down, event.repeat != 0};
}

}  // namespace

std::optional<RawEvent> SdlInput::Translate(const SDL_Event& event, Vec2 windowSize) {
    const auto finger = [&](Phase phase) -> std::optional<RawEvent> {
        // The counterpart of the check in `Mouse`: touches that SDL made up from the mouse are
        // dropped. Real finger positions already are shares of the window.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
        return RawPointer{phase, NumberOf(event.tfinger.fingerId, phase == Phase::Up),
                          ToPixels({event.tfinger.x, event.tfinger.y})};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) {
                // The right button travels as a key, so it never moves or presses the pointer.
                return RawKey{Key::SecondaryButton, event.type == SDL_MOUSEBUTTONDOWN};
            }
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.button.which,
                         {event.button.x, event.button.y}, windowSize);
        case SDL_MOUSEMOTION:
            return Mouse(Phase::Move, event.motion.which, {event.motion.x, event.motion.y}, windowSize);
        case SDL_MOUSEWHEEL: return RawWheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Keyboard(event.key);
        case SDL_TEXTINPUT: return RawText{event.text.text};
        case SDL_SENSORUPDATE: return RawGyro{{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}};
        default: return {};
    }
}

// Gives a finger its slot's index for as long as it touches. Fingers A and B get 0 and 1; when A
// lifts, its event still carries 0 and the slot is emptied; the next finger C gets 0 while B keeps
// 1. Slots are never removed, since that would renumber the fingers behind them.
int SdlInput::NumberOf(std::int64_t finger, bool lifted) {
    auto place = std::ranges::find(fingers, std::optional(finger));
    if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<std::int64_t>());
    if (place == fingers.end()) place = fingers.emplace(fingers.end());
    *place = lifted ? std::nullopt : std::optional(finger);
    return static_cast<int>(place - fingers.begin());
}

}  // namespace engine
