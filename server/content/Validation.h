#pragma once

namespace server {

class Catalogue;

/// Throws at the first id that names nothing, or the first value that the game's rules cannot work with.
void Validate(const Catalogue& catalogue);

}  // namespace server
