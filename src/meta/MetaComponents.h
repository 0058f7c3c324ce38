#pragma once

namespace vantel {

/// Makes this layer's components known to templates and scenes.
void RegisterMetaComponents();

}  // namespace vantel
