/*
 * Enters renderers into the render world while they are enabled, hands out private copies of
 * materials and raises the visibility events.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Resources.h"
#include "engine/render/RenderWorld.h"

namespace engine {

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    // The flag is set before the copying, so later calls return the same clones. Empty slots stay
    // null.
    if (!std::exchange(ownsMaterials, true)) {
        for (auto& material : materials) material = material ? material->Clone() : nullptr;
    }
    return materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Host().LocalToWorld());
}

void Renderer::OnEnable() {
    RenderWorld::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderWorld::Get().Remove(*this);
    seenThisFrame = false;
    // Disabling counts as vanishing: `onBecameInvisible` is raised here, but only if the renderer
    // was visible until now.
    SetVisible(false);
}

bool Renderer::ReadAttribute(std::string_view name, const ValueSource& value) {
    if (name != "material") return false;
    materials = {value.As<std::shared_ptr<Material>>()};
    return true;
}

void Renderer::SetVisible(bool value) {
    if (std::exchange(visible, value) != value)
        (value ? onBecameVisible : onBecameInvisible).RaiseGuarded("visibility");
}

}  // namespace engine
