#pragma once

namespace vantel {

/// Gives the debug console its commands, which reach into every layer.
void ProvideConsoleCommands();

}  // namespace vantel
