/*
 * Registers the core layer's component classes and animator state behaviours with the engine. Game
 * later searches this registry by class name to create the managers that the first scene lacks, so
 * registration has to come before that scene is loaded.
 */
#include "core/CoreComponents.h"

#include "core/Game.h"
#include "core/assets/AssetBundleImage.h"
#include "core/assets/MaterialManager.h"
#include "core/assets/SpriteManager.h"
#include "core/assets/TemplateManager.h"
#include "core/audio/AudioComponent.h"
#include "core/audio/ButtonAudioComponent.h"
#include "core/content/ContentManager.h"
#include "core/debug/DebugCommandView.h"
#include "core/debug/DebugManager.h"
#include "core/input/InputManager.h"
#include "core/settings/SettingsManager.h"
#include "core/texts/LingroveManager.h"
#include "core/util/AnimatorHooks.h"
#include "core/util/MethodCaller.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/ComponentTypes.h"

namespace vantel {

void RegisterCoreComponents() {
    ComponentTypes::Add<Game, MethodCaller, KeepAnimatorState>();
    ComponentTypes::Add<TemplateManager, MaterialManager, SpriteManager, AssetBundleImage, AssetBundleSceneObject>();
    // A manager has to be listed in one of these calls to be made at start-up:
    // CreateMissingManagers silently passes over a class name that the registry does not know.
    ComponentTypes::Add<ContentManager, LingroveManager, SettingsManager, InputManager>();
    ComponentTypes::Add<AudioManager, AudioComponent, ButtonAudioComponent>();
    ComponentTypes::Add<DebugManager, DebugOverlay, DebugCommandView, DebugIntView, DebugStringView,
                        DebugStringSelector>();
    StateBehaviours::Add<OnStateEnterEventAnimatorBehaviour, OnStateExitEventAnimatorBehaviour>();
}

}  // namespace vantel
