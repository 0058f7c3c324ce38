#pragma once

#include "fuzz/FuzzTarget.h"

namespace vantel::fuzz {

/// The whole game, logged in, to which the server pushes any message. An input has one message a line: its name, then
/// its fields in the text format of protocol buffers. The player taps at random meanwhile.
std::unique_ptr<FuzzTarget> MakeMessagesTarget();

}  // namespace vantel::fuzz
