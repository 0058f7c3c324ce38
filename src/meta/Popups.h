#pragma once

#include "meta/ports/Presenter.h"
#include "ui/windows/UIQueueManager.h"

namespace vantel {

// The managers' dealings with the pop-up queue and the window stack.
namespace meta {

using Popup = UIQueueManager::ElementType;

/// Runs `show` once the main window is on top, or else once `orWhen` holds.
void QueuePopup(Popup type, Callback<> show, std::function<bool()> orWhen = {});
/// The same in place of any pop-up of that type that still waits.
void QueueUniquePopup(Popup type, Callback<> show);

void ReturnToMainWindow();
/// Takes the window off the stack, wherever it is.
void Dismiss(Ref<Window> window);
/// Empty without a window.
std::string TopWindowClassName();

}  // namespace meta

}  // namespace vantel
