/*
 * Redraws a tab's look from its current state when its selection or its interactable flag changes.
 */
#include "ui/tabs/TabDecorations.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"

namespace vantel {

void TabDecoration::OnCreate() {
    tabButton->AddListener(this);
    // SetInteractable stores the flag before it raises this event, so Show reads the new value.
    tabButton->onInteractableChanged.Add(this, &TabDecoration::Show);
}

void TabButtonAnimator::Show() {
    const auto animator = GetComponent<Animator>();
    animator->SetBool("Selected", tabButton->IsSelected());
    animator->SetBool("Interactable", tabButton->Interactable());
}

void TabButtonFontResizer::Show() {
    text->SetFontSize(static_cast<float>(tabButton->IsSelected() ? selectedTextSize : deselectedTextSize));
}

}  // namespace vantel
