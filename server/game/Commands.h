#pragma once

#include <string>
#include <string_view>

namespace server {

class GameService;

/// Runs one of the commands with which scripts steer the server (docs/server.md), and returns its output.
std::string RunCommand(std::string_view line, GameService& game);

}  // namespace server
