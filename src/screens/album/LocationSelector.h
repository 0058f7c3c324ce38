#pragma once

#include <memory>

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/scene/Component.h"

namespace vantel {

class LocationModel;
class LocationThumbnail;
class VirtualElementGroup;
class VirtualElementScrollSelection;

/// A snapping row of location tiles. Its template is Gui/Elements/LocationSelector.
class LocationSelector : public Component {
public:
    using OnSelected = Callback<std::shared_ptr<LocationModel>>;

    /// Once for a selector. The first selection is reported too, but not before the selector's first frame. The tile
    /// for all locations reports a `FakeLocationModel`.
    void Setup(OnSelected onSelectionChanged, bool showComingSoon, std::shared_ptr<LocationModel> initialSelection);
    /// Scrolls there; null stands for all locations.
    void SetSelection(const std::shared_ptr<LocationModel>& location) const;

private:
    Ref<VirtualElementGroup> virtualGroup;
    Ref<VirtualElementScrollSelection> selection;
    /// The picture of the tile for all locations, which comes first if it is shown.
    AssetBundleEntry allLocationsBundle;
    bool showAllLocationButton = false;
    /// In place of the usual tile.
    Ref<LocationThumbnail> customTemplate;

    std::shared_ptr<LocationModel> fakeLocationModel;

    VANTEL_FIELDS(LocationSelector, Component, virtualGroup, selection, allLocationsBundle, showAllLocationButton,
                  customTemplate);
};

}  // namespace vantel
