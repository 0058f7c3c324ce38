#include "core/CoreComponents.h"

#include "core/Game.h"
#include "core/assets/AssetBundleObject.h"
#include "core/assets/TemplateManager.h"
#include "core/content/ContentManager.h"
#include "core/settings/SettingsManager.h"
#include "core/texts/LingroveManager.h"
#include "core/util/MethodCaller.h"
#include "engine/scene/ComponentTypes.h"

namespace vantel {

void RegisterCoreComponents() {
    ComponentTypes::Add<Game, MethodCaller>();
    ComponentTypes::Add<TemplateManager, AssetBundleSceneObject>();
    ComponentTypes::Add<ContentManager, LingroveManager, SettingsManager>();
}

}  // namespace vantel
