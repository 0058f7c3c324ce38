#pragma once

#include "server/game/Turn.h"

namespace server {

/// Answers any request but the login, from one table of handlers. Throws a `Refusal` for a message that is no request.
std::unique_ptr<vantel::WireMessage> Answer(Turn& turn, const vantel::WireMessage& request);

}  // namespace server
