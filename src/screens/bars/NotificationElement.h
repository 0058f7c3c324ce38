#pragma once

#include "meta/player/AmountModels.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Text;
}

namespace vantel {

/// A badge that shows a count, and nothing while that is 0. Its template is Gui/Elements/Notification.
class NotificationElement : public UpdatableElement<NotificationAmountModel> {
    void OnModelChanged() override;

    /// May be absent.
    Ref<Text> newNotificationText;
    Ref<SceneObject> graphicRoot;
    /// Shows "!" from `wrapValue` on.
    bool wrapAmount = false;
    int wrapValue = 0;

    VANTEL_FIELDS(NotificationElement, UpdatableElement<NotificationAmountModel>, newNotificationText, graphicRoot,
                  wrapAmount, wrapValue);
};

}  // namespace vantel
