/*
 * Makes this folder's component types known to the scene system and hooks up ".glb" files under
 * "models": each is read as a model, which then builds its objects into the given root.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Sky.h"
#include "engine/render/model/Model.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentTypes::Add<Camera, Light, StageLight, MeshRenderer, SkinnedRenderer, LodGroup, ParticleSystem, Sky,
                        LensFlare, FlareLayer>();
    Templates::AddImporter("models", ".glb", [](const std::filesystem::path& file, SceneObject& root) {
        Model::ReadFile(file)->Build(root);
    });
}

}  // namespace engine
