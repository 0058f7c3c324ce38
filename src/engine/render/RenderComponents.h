#pragma once

namespace engine {

/// The components of this folder, and the importer that makes a template of every model.
void RegisterRenderComponents();

}  // namespace engine
