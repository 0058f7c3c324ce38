#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr std::array standInFingers{1000, 1001, 1002};
const Vec2 offScreen{-1};

}  // namespace

Input::Input() {
    RawInput::OnEvent().Add(this, [this](const RawEvent& event) { waiting.push_back(event); });
    Engine::On(FramePhase::Begin).Add(this, &Input::BeginFrame);
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(Instance().pressed, key) > 0;
}

bool Input::IsHeld(Key key) {
    return std::ranges::count(Instance().held, key) > 0;
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::Held;
        touch.delta = {};
    }
    typed.clear();
    pressed.clear();
    wheel = {};

    const auto firstLeft = std::ranges::find_if_not(waiting, [this](const RawEvent& event) {
        return std::visit([this](const auto& raw) { return Take(raw); }, event);
    });
    waiting.erase(waiting.begin(), firstLeft);

    attitude = glm::normalize(attitude * AngleAxis(glm::length(turnRate) * Time::frameSeconds * radToDeg, turnRate));
}

bool Input::Take(const RawPointer& pointer) {
    const auto touch = std::ranges::find(touches, pointer.id, &Touch::fingerId);
    if (touch == touches.end()) {
        if (pointer.phase == RawPointer::Phase::Down)
            touches.push_back({pointer.id, Touch::Phase::Began, pointer.position});
    } else {
        // A touch changes its phase once a frame, so that the quickest tap is still seen down and then up.
        if (touch->phase == Touch::Phase::Ended) return false;
        if (pointer.phase == RawPointer::Phase::Down) {
            // Its up was lost (the window missed it, or it came while the game was not looking): this is a new tap,
            // which must not go where the old one came down. The old one ends here, and the new one begins next frame.
            if (touch->phase == Touch::Phase::Held) touch->phase = Touch::Phase::Ended;
            return false;
        }
        if (touch->phase == Touch::Phase::Began &&
            (pointer.phase == RawPointer::Phase::Up || pointer.position != touch->position)) {
            return false;
        }
        touch->delta += pointer.position - touch->position;
        touch->position = pointer.position;
        if (pointer.phase == RawPointer::Phase::Up) touch->phase = Touch::Phase::Ended;
    }
    if (pointer.id == RawPointer::mouseId) mousePosition = pointer.position;
    return true;
}

bool Input::Take(const RawKey& key) {
    if (key.key == Key::F1) {
        if (key.repeat) return true;
        const auto phase = key.down ? RawPointer::Phase::Down : RawPointer::Phase::Up;
        return std::ranges::all_of(standInFingers, [&](int id) { return Take(RawPointer{phase, id, offScreen}); });
    }
    std::erase(held, key.key);
    if (key.down) {
        typed.emplace_back(key.key);
        held.push_back(key.key);
        if (!key.repeat) pressed.push_back(key.key);
    }
    return true;
}

bool Input::Take(const RawWheel& turn) {
    wheel += turn.delta;
    return true;
}

bool Input::Take(const RawText& text) {
    typed.emplace_back(text.text);
    return true;
}

bool Input::Take(const RawGyro& gyro) {
    turnRate = gyro.rate;
    return true;
}

}  // namespace engine
