/*
 * Arms and disarms what hides a tooltip and turns its direction into axes and an angle, while the
 * derived classes' Show and Hide call WatchForHiding and StopWatching.
 */
#include "ui/tooltips/ATooltip.h"

#include "core/input/InputManager.h"
#include "core/util/ExtensionMethods.h"

namespace vantel {

void ATooltip::SetActive(bool active) {
    if (active) {
        Show();
    } else if (HidesBy(HideType::MANUAL)) {
        Hide();
    }
}

void ATooltip::OnDisable() {
    if (HidesBy(HideType::BLEND) || HidesBy(HideType::TIME)) Hide();
}

void ATooltip::WatchForHiding() {
    // Disarming first keeps a repeated call from registering the release handler twice or leaving
    // an older clock running.
    StopWatching();
    if (HidesBy(HideType::BLEND)) Manager::m.inputManager->AddOnReleaseEvent({this, &ATooltip::Hide});
    if (HidesBy(HideType::TIME) && IsActiveAndEnabled())
        timeout = DelayedAction(*this, {this, &ATooltip::Hide}, timeToHide);
}

void ATooltip::StopWatching() {
    timeout.Stop();
    if (Manager::m.inputManager) Manager::m.inputManager->RemoveOnReleaseEvent({this, &ATooltip::Hide});
}

Vec2 ATooltip::MainAxis() const {
    // The array follows the order of TooltipDirection, as does the one in ArrowAngle; reordering
    // the enum would turn the tooltips.
    return std::array{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}.at(static_cast<size_t>(direction));
}

Vec2 ATooltip::SideAxis() const {
    return Vec2(1) - glm::abs(MainAxis());
}

float ATooltip::ArrowAngle() const {
    return std::array{180.0f, 0.0f, 270.0f, 90.0f}.at(static_cast<size_t>(direction));
}

}  // namespace vantel
