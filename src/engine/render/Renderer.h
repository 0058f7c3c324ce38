#pragma once

#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class LodGroup;

/// Where an object's baked light lies.
struct LightmapSettings {
    /// -1 for none.
    int index = -1;
    /// Scale (x, y) and offset (z, w) of the mesh's light-map coordinates.
    Vec4 scaleOffset{1, 1, 0, 0};

    bool operator==(const LightmapSettings&) const = default;

    VANTEL_RECORD(LightmapSettings, index, scaleOffset);
};

/// Base of everything that cameras see.
class Renderer : public Component {
public:
    /// The first material, which other renderers may share; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// The materials, replaced at the first call by copies that only this renderer has.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;
    /// Whether some camera saw it in the last frame.
    bool IsVisible() const { return visible; }

    /// One for each sub-mesh. In XML, `material="A"` stands for `materials="A"`.
    std::vector<std::shared_ptr<Material>> materials;
    ShadowCasting shadows = ShadowCasting::Moving;
    /// Off for what a shader places itself, such as an object with a projection of its own.
    bool frustumCulled = true;
    /// Among see-through things, a higher order is drawn later whatever the distances.
    int sortingOrder = 0;
    LightmapSettings lightmap;

    /// Raised for each camera that is about to draw this renderer.
    Event<Camera&> onWillRender;
    Event<> onBecameVisible;
    /// Also raised when a visible renderer is disabled or destroyed.
    Event<> onBecameInvisible;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ReadAttribute(std::string_view name, const ValueSource& value) override;

    /// Asked after the layer and before the frustum.
    virtual bool IsMeantFor(const Camera& /*camera*/) const { return true; }
    /// The geometry for this camera, or null. Called only when it is really drawn.
    virtual std::shared_ptr<Mesh> MeshFor(const Camera& camera) = 0;
    /// From that geometry's space to the world.
    virtual Mat4 MeshMatrix() const { return Host().LocalToWorld(); }

private:
    friend class LodGroup;
    friend class RenderWorld;

    void SetVisible(bool value);

    Ref<LodGroup> lodGroup;
    /// One bit for each of the group's levels that shows this renderer.
    uint32_t lodLevels = 0;
    size_t placeInWorld = 0;
    bool ownsMaterials = false;
    bool visible = false;
    bool seenThisFrame = false;

    VANTEL_FIELDS(Renderer, Component, materials, shadows, frustumCulled, sortingOrder, lightmap);
};

/// Shows a rigid mesh.
class MeshRenderer : public Renderer {
public:
    Bounds LocalBounds() const override { return mesh ? mesh->LocalBounds() : Bounds(); }

    std::shared_ptr<Mesh> mesh;

private:
    std::shared_ptr<Mesh> MeshFor(const Camera&) override { return mesh; }

    VANTEL_FIELDS(MeshRenderer, Renderer, mesh);
};

}  // namespace engine
