/*
 * Builds the row of location tiles from all LocationModels and passes the carousel's selection on
 * to one callback. Setup fills the list, attaches the listeners and then makes the first
 * selection; SetSelection later scrolls to another tile. The optional tile for all locations is an
 * ordinary list entry with a fake model.
 */
#include "screens/album/LocationSelector.h"

#include <algorithm>

#include "meta/world/LocationModel.h"
#include "screens/album/LocationThumbnail.h"
#include "ui/lists/VirtualElementScrollSelection.h"

namespace vantel {
namespace {

auto MarkTile(bool selected) {
    return [selected](Ref<VirtualElementScrollSelection>, Ref<VirtualElement>, Ref<SceneObject> tile) {
        tile->GetComponent<LocationThumbnail>()->SetSelected(selected);
    };
}

}  // namespace

void LocationSelector::Setup(OnSelected onSelectionChanged, bool showComingSoon,
                             std::shared_ptr<LocationModel> initialSelection) {
    std::vector<std::shared_ptr<LocationModel>> locations;
    for (const auto& [id, location] : LocationModel::All()) {
        if (showComingSoon || !location->IsComingSoon()) locations.push_back(location);
    }
    // The id breaks ties, so locations of equal order keep a fixed sequence.
    std::ranges::sort(locations, {}, [](const auto& location) { return std::pair(location->Order(), location->Id()); });
    if (showAllLocationButton) {
        fakeLocationModel = std::make_shared<FakeLocationModel>("rankings_all_locations", allLocationsBundle);
        // Inserted after sorting, so it comes first whatever the orders are.
        locations.insert(locations.begin(), fakeLocationModel);
    }

    selection->Clear();
    selection->Add(customTemplate ? customTemplate : TemplateManager::GetTemplate<LocationThumbnail>(), locations);
    virtualGroup->NotifyElementListChanged(false);

    // Attached before the first selection below, so that it is marked and reported too. A second
    // Setup would add these listeners again.
    selection->OnElementDeselected.Add(this, MarkTile(false));
    selection->OnElementSelected.Add(this, MarkTile(true));
    selection->OnSelectionDataChanged.AddAs<std::shared_ptr<LocationModel>>(
        this, [onSelectionChanged](std::shared_ptr<LocationModel> location) { onSelectionChanged(location); });
    // Without an initial selection the first tile is taken, which is the one for all locations if
    // it is shown.
    if (!locations.empty()) selection->SetSelection(initialSelection ? initialSelection : locations.front(), false);
}

void LocationSelector::SetSelection(const std::shared_ptr<LocationModel>& location) const {
    selection->SetSelection(location ? location : fakeLocationModel, true);
}

}  // namespace vantel
