#pragma once

namespace vantel {

void RegisterAlbumComponents();

}  // namespace vantel
