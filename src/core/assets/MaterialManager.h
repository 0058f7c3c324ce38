#pragma once

#include "core/Manager.h"
#include "engine/render/Material.h"

namespace vantel {

/// Holds the materials that several features share.
class MaterialManager : public Manager {
public:
    /// What a graphic takes while it is shown as locked.
    std::shared_ptr<Material> lockedIcon;
    /// Blurs the cubemaps that locations render.
    std::shared_ptr<Material> postProcessResources;

    VANTEL_FIELDS(MaterialManager, Manager, lockedIcon, postProcessResources);
};

}  // namespace vantel
