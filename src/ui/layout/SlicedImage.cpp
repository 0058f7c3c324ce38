/*
 * Chooses the mesh by the sprite: the base image's without one, a sliced one with a border,
 * otherwise a simple one.
 */
#include "ui/layout/SlicedImage.h"

namespace vantel {

void SlicedImage::OnPopulateMesh(CanvasMesh& target) {
    if (!ActiveSprite()) {
        Image::OnPopulateMesh(target);
    } else if (ActiveSprite()->HasBorder()) {
        GenerateSlicedSprite(target, FillAmount());
    } else {
        GenerateSimpleSprite(target, false);
    }
}

}  // namespace vantel
