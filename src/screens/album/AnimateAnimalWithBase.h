#pragma once

#include "core/Vantel.h"
#include "engine/scene/Component.h"

namespace vantel {

class AnimalOnBaseDisplayer;
struct AnimalAlbumDisplaySettings;

/// The album's close-up: scales a displayer along with an animation, and disables itself on arrival.
class AnimateAnimalWithBase : public Component {
public:
    /// Each call turns round between zooming in and zooming out.
    void Setup(const AnimalAlbumDisplaySettings& settings);
    bool IsZooming() const { return targetScale == 1; }

private:
    void OnLateFrame() override;

    /// From 0, the usual size, to 1, the close-up. The window's animation drives it.
    float parametr = 0;
    Ref<AnimalOnBaseDisplayer> animalOnBase;
    float reviewScale = 1;
    float targetScale = 1;

    VANTEL_FIELDS(AnimateAnimalWithBase, Component, parametr, animalOnBase);
};

}  // namespace vantel
