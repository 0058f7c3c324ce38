/*
 * Sorts a location's renderers, merges them into lists of meshes and draws those in the late step.
 * A build makes one list per sector of yaw for the lobby and a single list for the summary camera,
 * then moves the colliders out and hides the container. Draw chooses between the two by inSummary,
 * and VisibleSectors narrows the lobby's lists to the camera's view. Building and choosing must
 * agree on the layout: sector i starts at i * 360 / tileCount degrees.
 */
#include "locations/batching/LocationBatcher.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "locations/HuntView.h"
#include "locations/Location.h"
#include "locations/batching/LevelOfDetail.h"

namespace vantel {
namespace {

/// The field of view for which the summary's levels of detail are chosen, whatever its own is.
constexpr float summaryDetailFov = 60;

/// Half the horizontal field of view, in degrees.
float HalfWidth(float verticalFov, float aspect) {
    // The aspect scales the tangent, not the angle: 60 degrees vertically at 16:9 give atan(0.577
    // * 1.78), about 45.7.
    return std::atan(std::tan(verticalFov / 2 * degToRad) * aspect) * radToDeg;
}

void Show(const BatchList& batches) {
    for (const BatchInfo& batch : batches) Graphics::DrawMesh(batch.mesh, Mat4(1), batch.material, batch.layer);
}

void CastShadows(const BatchList& batches) {
    for (const BatchInfo& batch : batches) {
        if (batch.castsShadows) Graphics::DrawShadow(batch.mesh, Mat4(1), batch.layer, ShadowCasting::Still);
    }
}

}  // namespace

void LocationBatcher::BuildBatches() {
    lobbyBatches = CreatePizzaBatch(location->playerPosition, location->lobbyFov);
    const Ref<SceneObject> summaryCamera = location->groundSummaryPosition.cameraPosition;
    summaryBatches = summaryCamera ? CreateSummaryBatch(*summaryCamera, location->summaryFov) : BatchList();
    // Colliders have to leave the container before it is hidden, or they would become inactive
    // with it.
    KeepColliders();
    loaded = true;
    batchedObjectsContainer->SetActive(!IsEnabled());
}

void LocationBatcher::ChangeSortingOrder(SortOrderSettingsEnum value) {
    // This may be the first build of all; OnStart then finds loaded set and does not build again.
    if (std::exchange(currentOrder, value) != value) BuildBatches();
}

void LocationBatcher::Draw() {
    if (inSummary) {
        Show(summaryBatches);
        CastShadows(summaryBatches);
        return;
    }
    VisibleSectors(shownSectors);
    for (const int sector : shownSectors) Show(lobbyBatches[sector]);
    // Trees behind the hunter throw their shadows into the view too.
    for (const BatchList& sector : lobbyBatches) CastShadows(sector);
}

std::vector<int> LocationBatcher::VisibleSectors() const {
    std::vector<int> sectors;
    VisibleSectors(sectors);
    return sectors;
}

void LocationBatcher::VisibleSectors(std::vector<int>& sectors) const {
    sectors.clear();
    const Ref<Camera> camera = location->locationCamera;
    if (!camera) return;
    const float aspect = camera->Aspect();
    // Wider screens get a smaller margin: 20 degrees at 4:3, 12.5 at an aspect of 1.75 and 5 at
    // 13:6.
    const float margin = Lerp(20.f, 5, InverseLerp(4.f / 3, 13.f / 6, aspect));
    const float zoomedHalf = aspect < 1.5f ? 32 : scopeFov;
    const float half = zoomed ? zoomedHalf : HalfWidth(camera->fieldOfView, aspect) + margin;

    const float angle = 360.f / static_cast<float>(tileCount);
    const float yaw = camera->Host().Euler().y;
    // The range begins one sector early, since a sector that starts before the view's edge can
    // still reach into it. A full turn is added where the lower end would be negative: with 12
    // sectors, yaw 10 and half 40, the range is 300 to 410 instead of -60 to 50.
    const float turn = yaw - angle - half < 0 ? 360 : 0;
    const float lower = yaw - angle - half + turn;
    const float upper = yaw + half + turn;
    // The bullet's camera leaves the hunter's place and looks anywhere; its own frustum has to do the choosing.
    const bool elsewhere = HuntView::Get().camera && !camera->IsActiveAndEnabled();

    for (int sector = 0; sector < std::ssize(lobbyBatches); ++sector) {
        float start = static_cast<float>(sector) * angle;
        // Brings the start into the same turn as the range. In the example sector 0 moves from 0
        // to 360 and sector 1 from 30 to 390, so that 0, 1 and 11 are chosen.
        if (std::abs(start - lower) > 180) start += 360;
        if (elsewhere || (lower < start && start < upper)) sectors.push_back(sector);
    }
}

void LocationBatcher::OnStart() {
    if (!loaded) BuildBatches();
}

void LocationBatcher::OnEnable() {
    if (loaded) batchedObjectsContainer->SetActive(false);
}

void LocationBatcher::OnDisable() {
    // When the whole location is hidden, waking thousands of objects along with it would only cost time later.
    if (!IsEnabled()) batchedObjectsContainer->SetActive(true);
}

void LocationBatcher::OnFrame() {
    if (std::exchange(rebuildBatches, false)) BuildBatches();
}

std::vector<Ref<MeshRenderer>> LocationBatcher::Sources(Vec3 viewer, float fov) const {
    std::vector<Ref<MeshRenderer>> sources;
    for (const auto& group : batchedObjectsContainer->GetComponentsInChildren<LodGroup>()) {
        // Without levels the chosen index would be -1.
        if (group->Lods().empty()) continue;
        for (const auto& renderer : group->Lods()[LODGroupExtensions::GetCurrentLOD(*group, viewer, fov)].renderers) {
            if (const auto rigid = renderer.As<MeshRenderer>()) sources.push_back(rigid);
        }
    }
    for (const auto& renderer : batchedObjectsContainer->GetComponentsInChildren<MeshRenderer>()) {
        // Looks at the immediate parent alone, so a group's renderers have to sit directly below
        // its object; deeper ones would be added here whatever their level.
        const Ref<SceneObject> parent = renderer->Host().Parent();
        if (!parent || !parent->GetComponent<LodGroup>()) sources.push_back(renderer);
    }
    return sources;
}

std::vector<BatchList> LocationBatcher::CreatePizzaBatch(Vec3 playerPosition, float fov) const {
    auto sources = Sources(playerPosition, fov);
    // Sorting once before the split is enough, because push_back keeps that order within each
    // sector.
    SortByDistance(sources, playerPosition, currentOrder == SortOrderSettingsEnum::BACK_TO_FRONT);

    std::vector<std::vector<Ref<MeshRenderer>>> sectors(std::max(1, tileCount));
    for (const auto& renderer : sources) {
        const Vec3 direction = renderer->Host().Position() - playerPosition;
        // Yaw is 0 towards +z and grows towards +x, so an object due +x has 90 and goes to sector
        // 90 * 12 / 360 = 3. The modulo below returns a yaw that was rounded up to 360 to sector
        // 0.
        const float yaw = Repeat(std::atan2(direction.x, direction.z) * radToDeg, 360);
        sectors[FloorToInt(yaw * static_cast<float>(sectors.size()) / 360) % sectors.size()].push_back(renderer);
    }
    std::vector<BatchList> batches;
    batches.reserve(sectors.size());
    for (const auto& sector : sectors) batches.push_back(CreateBatch(sector));
    return batches;
}

BatchList LocationBatcher::CreateSummaryBatch(const SceneObject& camera, float fov) const {
    const float widestAngle = 1.1f * 2 * HalfWidth(fov, Screen::Size().x / Screen::Size().y);
    auto sources = Sources(camera.Position(), summaryDetailFov);
    std::erase_if(sources, [&](const Ref<MeshRenderer>& renderer) {
        const SceneObject& object = renderer->Host();
        const Vec3 offset = object.Position() - camera.Position();
        const auto below = [&](const Ref<SceneObject>& parent) { return parent && object.IsWithin(*parent); };
        const float distance = glm::length(offset);
        // Trees pass at any distance and bigger objects up to a limit of their own, but the angle
        // test applies to them as well.
        const bool kept = distance < summaryMaxDistance || below(treesContainer) ||
                          (distance < summaryBiggerObjectsMaxDistance && std::ranges::any_of(biggerObjects, below));
        return !kept || Angle(camera.Forward(), offset) >= widestAngle;
    });
    SortByDistance(sources, camera.Position(), currentOrder == SortOrderSettingsEnum::BACK_TO_FRONT);
    return CreateBatch(sources);
}

void LocationBatcher::KeepColliders() {
    SceneObject& root = location->Host();
    Ref<SceneObject> colliders = root.FindChild("Colliders");
    if (!colliders) colliders = SceneObject::Create("Colliders", &root);
    for (const auto& collider : batchedObjectsContainer->GetComponentsInChildren<Collider>())
        collider->Host().SetParent(colliders);
}

}  // namespace vantel
