#pragma once

#include "core/Vantel.h"
#include "core/content/SettingsContentModel.h"

namespace vantel {

/// Points at a control once on each device, when the player is at exactly the level that the content names for it.
class FtueArrowContainer : public Component {
    using Location = SettingsContentModel::FtueArrowLocation;

    void OnStart() override;
    void OnDisable() override;
    bool IsLoneOfferArrowOutOfSight() const;
    void QueueArrows();
    void ShowArrows();

    OrderedMap<Location, Ref<SceneObject>> arrows;
    bool updateOnLvlUp = false;

    VANTEL_FIELDS(FtueArrowContainer, Component, arrows, updateOnLvlUp);
};

}  // namespace vantel
