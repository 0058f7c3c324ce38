/*
 * Enters the types of the location layer into the engine's registries, through one function that
 * is a plain list with no state of its own. The calls group the types roughly as the header
 * folders do, and each can take several types at once. The types are template arguments, so a name
 * that no included header declares stops the build, while a new component that is left out of the
 * list gives no error here.
 */
#include "locations/LocationComponents.h"

#include "core/assets/AssetBundleObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/ComponentTypes.h"
#include "locations/Location.h"
#include "locations/LocationAudioComponent.h"
#include "locations/LocationGraphics.h"
#include "locations/LocationManager.h"
#include "locations/atmosphere/BlurCube.h"
#include "locations/atmosphere/CameraBound.h"
#include "locations/atmosphere/FogAdjuster.h"
#include "locations/atmosphere/ResolutionScaler.h"
#include "locations/atmosphere/Wind.h"
#include "locations/batching/LevelOfDetail.h"
#include "locations/batching/LocationBatcher.h"
#include "locations/batching/StaticBatcher.h"
#include "locations/reflections/ReflectionSurface.h"
#include "locations/reflections/SkyCubemapRenderer.h"
#include "locations/reflections/Snow.h"
#include "locations/reflections/Water.h"
#include "locations/scenery/Props.h"
#include "locations/scenery/Scatter.h"
#include "locations/scenery/Terrain.h"

namespace vantel {

void RegisterLocationComponents() {
    ComponentTypes::Add<LocationManager, LocationGraphics, Location, LocationAudioComponent>();
    ComponentTypes::Add<LocationBatcher, StaticBatcher, LightmappedLOD, LODGroupOverride>();
    ComponentTypes::Add<FogAdjuster, FogAdjustPoint, WindController, VegetationBender, ResolutionScaler, BlurCube>();
    ComponentTypes::Add<CameraFacingBillboard, FrontFacingManager, SnapToCamera, CameraCopy, DisableFrustumCulling>();
    ComponentTypes::Add<ReflectionSurface, SkyCubemapRenderer, SnowMaterialHelper, SnowTracks, WaterReflection,
                        WaterReflector>();
    ComponentTypes::Add<Terrain, OnGround, Scatter, PropAnimator, LocationDebugObject>();
    ComponentTypes::Add<DrawSphere, RadiusGizmo, DrawSplatmapWeights, SceneViewFixer>();
    // This type goes into the registry of state behaviours, which is separate from that of the
    // component types above.
    StateBehaviours::Add<PropStateSwitcher>();
}

}  // namespace vantel
