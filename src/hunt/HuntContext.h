#pragma once

#include "core/Manager.h"

namespace engine {
class ParticleSystem;
}

namespace vantel {

struct GameplaySettings;

/// What animals, weapons and cameras need of the hunting manager, which derives from this. It keeps them from
/// depending on the flows that drive them.
class HuntContext : public Manager {
public:
    /// The one of the first scene. Where there is none, the first is empty and the second throws.
    static Ref<HuntContext> Find();
    static HuntContext& Current() { return *Find(); }

    /// Those of the current binding's flow.
    virtual const GameplaySettings& CurrentSettings() const = 0;

    // The template Hunt/Effects holds an object of each name.
    Ref<ParticleSystem> muzzleFlashScope;
    Ref<ParticleSystem> muzzleFlashWeapon;
    Ref<ParticleSystem> animalDieDust;
    Ref<SceneObject> bloodParticles;

    VANTEL_FIELDS(HuntContext, Manager, muzzleFlashScope, muzzleFlashWeapon, animalDieDust, bloodParticles);
};

}  // namespace vantel
