/*
 * Turns the model's amount into the badge's text and visibility; a missing model counts as 0 and
 * hides it.
 */
#include "screens/bars/NotificationElement.h"

#include "engine/canvas/Text.h"

namespace vantel {

void NotificationElement::OnModelChanged() {
    const int count = model ? model->Amount() : 0;
    // With a `wrapValue` of 10, a count of 9 shows "9" and 10 shows "!".
    if (newNotificationText)
        newNotificationText->SetText(wrapAmount && count >= wrapValue ? "!" : std::to_string(count));
    graphicRoot->SetActive(count > 0);
}

}  // namespace vantel
