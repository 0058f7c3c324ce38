#include "hunt/input/ShootShortcut.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/PointerRouter.h"
#include "engine/input/Input.h"

namespace vantel {

void ShootShortcut::OnFrame() {
    const Ref<Button> button = GetComponent<Button>();
    hint->SetActive(Input::MousePosition().x >= 0);
    if (PointerRouter::IsBlocked() || !button->IsActiveAndEnabled()) return;
    if (!Input::WasPressed(Key::SecondaryButton) && !Input::WasPressed(Key::Space)) return;
    button->CanBeUsed() ? button->onClick() : onLockedPress();
}

void ShootShortcut::OnPointerDown(const PointerEvent& /*event*/) {
    // The dimmed button takes no press, but the player who tried it hears why, as with the keys.
    if (!GetComponent<Button>()->CanBeUsed()) onLockedPress();
}

}  // namespace vantel
