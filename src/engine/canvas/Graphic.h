#pragma once

#include <memory>

#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

class Canvas;
class Material;

/// Something that a canvas draws and that a finger can hit; an object has one at most. By itself it is a rectangle in
/// one colour, and in a clear colour an invisible touch area. Its mesh is built only when it is drawn after a change.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// A second colour, multiplied in when drawing: for pressed and disabled looks that leave the own colour alone.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    /// None stands for the canvas's own. See docs/interface.md for what its shader is given.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// Adds its light to what is behind it.
    bool IsAdditive() const { return additive; }

    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Where it can be hit, in its object's space.
    Rect HitRect() const { return hitMargin.Scaled(Vec2(-1)).Shrink(Rectangle().LocalRect()); }
    /// Where its mesh lies, in its object's space: its rectangle, unless it draws beside it.
    virtual Rect DrawnRect() const { return Rectangle().LocalRect(); }

    /// The nearest canvas around it, if there is one.
    Ref<Canvas> GetCanvas() const;

    void SetMeshDirty() { meshIsDirty = true; }
    /// The mesh with its modifiers applied.
    const CanvasMesh& CurrentMesh();
    /// Differs after every rebuild, and between any two graphics.
    std::uint64_t MeshVersion() const { return meshVersion; }
    /// What the mesh's texture coordinates span, sharp enough for that many screen pixels a unit.
    virtual TextureRegion Picture(float pixelsPerUnit);

    /// The size that the content asks of a layout; negative without a wish.
    virtual float PreferredSize(RectAxis /*axis*/) { return -1; }
    /// Whether layout groups pass over its object, because there is nothing to show.
    virtual bool IsCollapsed() const { return false; }

    void OnFieldsChanged() override { SetMeshDirty(); }

protected:
    /// Fills the mesh, which is empty.
    virtual void OnPopulateMesh(CanvasMesh& target);
    /// Whether the mesh must be rebuilt although nothing was set.
    virtual bool IsMeshStale() const { return false; }

    void OnCreate() override { Rectangle(); }
    void OnRectChanged() override { SetMeshDirty(); }
    void Validate() override;

    /// Stores a value that the mesh depends on.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        OnFieldsChanged();
    }

    Color color;
    Color tint;
    std::shared_ptr<Material> material;
    bool additive = false;
    bool raycastTarget = true;
    /// How far beyond its rectangle it can be hit.
    Padding hitMargin;

private:
    CanvasMesh mesh;
    std::uint64_t meshVersion = 0;
    bool meshIsDirty = true;

    VANTEL_FIELDS(Graphic, Component, color, tint, material, additive, raycastTarget, hitMargin);
};

/// Changes the mesh of the graphic on its object. Several run in the order of the components.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;
    void OnFieldsChanged() override { SetMeshDirty(); }

protected:
    void SetMeshDirty() const;
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

/// Multiplies its graphic by colours that blend between four corners. Templates may also set "top", "bottom", "left"
/// and "right".
class VertexGradient final : public MeshModifier {
public:
    void SetTop(Color value);
    void SetBottom(Color value);
    void ModifyMesh(CanvasMesh& mesh) override;

private:
    bool ReadAttribute(std::string_view name, const ValueSource& value) override;

    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    VANTEL_FIELDS(VertexGradient, Component, topLeft, topRight, bottomLeft, bottomRight);
};

}  // namespace engine
