/*
 * Scales the displayer between 1 and reviewScale after each Setup, until the end that Setup chose
 * is reached.
 */
#include "screens/album/AnimateAnimalWithBase.h"

#include "hunt/animals/Animal.h"
#include "screens/album/AnimalOnBaseDisplayer.h"

namespace vantel {

void AnimateAnimalWithBase::Setup(const AnimalAlbumDisplaySettings& settings) {
    reviewScale = settings.reviewScale;
    targetScale = targetScale == 1 ? reviewScale : 1;
}

void AnimateAnimalWithBase::OnLateFrame() {
    const float currentScale = std::lerp(1.0f, reviewScale, Clamp01(parametr));
    animalOnBase->Host().SetLocalScale(Vec3(currentScale));
    // Exact comparison works here: std::lerp returns its end values exactly at 0 and 1.
    if (currentScale == targetScale) SetEnabled(false);
}

}  // namespace vantel
