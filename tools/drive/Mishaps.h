#pragma once

#include "tools/drive/Player.h"

namespace vantel::drive {

/// Random taps and drags, interrupted at random moments by what happens to a game in the field: dropped connections,
/// restarts, clock jumps and news from the server. Now and then the player must find the way home.
void MonkeyWithMishaps(Player& player, int gestures);

}  // namespace vantel::drive
