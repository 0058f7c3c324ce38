/*
 * Registers the hunt's manager, flows and helper components with the engine's component types in
 * one call. AGameplayFlow itself is not among them, because its pure virtual methods mean that no
 * object of it can be made.
 */
#include "core/assets/AssetBundleObject.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "hunt/HuntComponents.h"
#include "hunt/cameras/FailCameraController.h"
#include "hunt/flows/BasicGameplayFlow.h"
#include "hunt/flows/HuntingAudioComponent.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/flows/MultiAnimalGameplayFlow.h"
#include "hunt/flows/SelectGameplayDropdown.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/minigames/AMinigame.h"

namespace vantel {

void RegisterFlowComponents() {
    ComponentTypes::Add<HuntingManager, BasicGameplayFlow, MultiAnimalGameplayFlow>();
    ComponentTypes::Add<HuntingAudioComponent, SelectGameplayDropdown>();
}

}  // namespace vantel
