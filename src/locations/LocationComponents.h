#pragma once

namespace vantel {

/// Makes this layer's components known to templates and scenes.
void RegisterLocationComponents();

}  // namespace vantel
