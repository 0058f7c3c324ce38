#pragma once

#include "core/settings/SettingObjects.h"
#include "locations/batching/Batch.h"

namespace vantel {

class Location;

/// Merges a location's thousands of plants and stones into a few meshes for each sector of a circle around the hunter,
/// and draws the sectors in view. While it is disabled, the objects show themselves.
class LocationBatcher : public Component {
public:
    void BuildBatches();
    /// Builds again when the order is a new one.
    void ChangeSortingOrder(SortOrderSettingsEnum value);
    /// Hands this frame's batches to the cameras, as the late step does.
    void Draw();

    /// The sectors that the location's camera calls for now, in ascending order.
    std::vector<int> VisibleSectors() const;
    void VisibleSectors(std::vector<int>& sectors) const;
    const std::vector<BatchList>& LobbyBatches() const { return lobbyBatches; }
    const BatchList& SummaryBatches() const { return summaryBatches; }

    /// The scope is up, so a narrower range of sectors will do.
    bool zoomed = false;
    /// Draws the summary view's merge in place of the sectors.
    bool inSummary = false;
    /// Asks for a new build in the next frame.
    bool rebuildBatches = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override { Draw(); }
    /// After whatever turns the camera late in the frame.
    int ExecutionOrder() const override { return 500; }

    /// Of each detail group the level for that viewer, and every renderer outside a group.
    std::vector<Ref<MeshRenderer>> Sources(Vec3 viewer, float fov) const;
    std::vector<BatchList> CreatePizzaBatch(Vec3 playerPosition, float fov) const;
    BatchList CreateSummaryBatch(const SceneObject& camera, float fov) const;
    void KeepColliders();

    Ref<Location> location;
    Ref<SceneObject> batchedObjectsContainer;
    Ref<SceneObject> treesContainer;
    std::vector<Ref<SceneObject>> biggerObjects;
    int tileCount = 12;
    float zoomInFov = 30;
    /// Half the range of yaw that is drawn while zoomed, in degrees.
    float scopeFov = 15;
    /// In metres from the summary's camera.
    float summaryMaxDistance = 10;
    float summaryBiggerObjectsMaxDistance = 10;

    bool loaded = false;
    SortOrderSettingsEnum currentOrder = SortOrderSettingsEnum::BACK_TO_FRONT;
    std::vector<BatchList> lobbyBatches;
    BatchList summaryBatches;
    // Kept from frame to frame, so that a still view is drawn without allocating.
    std::vector<int> shownSectors;

    VANTEL_FIELDS(LocationBatcher, Component, location, batchedObjectsContainer, treesContainer, biggerObjects,
                  tileCount, zoomInFov, scopeFov, summaryMaxDistance, summaryBiggerObjectsMaxDistance);
};

}  // namespace vantel
