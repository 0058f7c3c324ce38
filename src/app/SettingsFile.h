#pragma once

#include <filesystem>
#include <string>

#include "net/session/ConnectionConfig.h"
#include "platform/ServiceSettings.h"

namespace vantel {

/// What no build carries: the servers' addresses, pins and keys, and the ids of the outside services.
/// docs/settings.md shows the file.
struct SettingsFile {
    /// Throws, with a sentence for the user, if the file cannot be read or is not what it should be.
    static SettingsFile Load(const std::filesystem::path& file);

    /// The built-in table, with the file's entries laid over it or added to it.
    ServerTable servers;
    ServiceSettings services;
    /// The minigame that the local server always names; when empty, they take turns.
    std::string minigame;
};

}  // namespace vantel
