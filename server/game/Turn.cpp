/*
 * Sets up a turn on its own copies of the player and the visit, with the time read once, so that
 * everything in the turn sees the same `now`. The random generator is the world's own, so its
 * draws stay spent even if the turn is dropped.
 */
#include "server/game/Turn.h"

namespace server {

Turn::Turn(World& world, Player player, Visit visit)
    : world(world),
      catalogue(world.catalogue),
      content(catalogue.Content()),
      rules(catalogue.ServerRules()),
      random(world.random),
      now(std::chrono::floor<std::chrono::milliseconds>(world.clock.Utc()).time_since_epoch().count()),
      player(std::move(player)),
      visit(visit) {}

int Turn::SecondsUntil(Millis time) const {
    // Adding 999 ms before dividing rounds up: 1 ms ahead gives 1, 1000 ms gives 1, 1001 ms gives
    // 2.
    return static_cast<int>(std::clamp<Millis>((time - now + second - 1) / second, 0, INT32_MAX));
}

int Turn::NextSerial() {
    // The counter is part of the player, so a dropped turn also gives its serials back.
    player.set_last_serial(player.last_serial() + 1);
    return player.last_serial();
}

}  // namespace server
