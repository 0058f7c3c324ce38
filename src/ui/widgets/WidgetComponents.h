#pragma once

namespace vantel {

/// The small widgets, the layout helpers and the kerned text.
void RegisterWidgetComponents();

}  // namespace vantel
