#pragma once

#include <memory>
#include <vector>

#include "core/Vantel.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
class Image;
class Material;
class Sprite;
}  // namespace engine

// Graphics whose look follows a state. Where a template names no graphic, that of the same object is meant.
namespace vantel {

/// Gives a graphic one of two colours.
class ColorSwap : public Component {
public:
    bool Active() const { return isActive; }
    void SetActive(bool value);
    /// Applies the present state again.
    void SetColor();

    Color inactiveColor;
    Color activeColor;

private:
    void OnCreate() override { SetColor(); }

    bool isActive = false;
    Ref<Graphic> graphic;

    VANTEL_FIELDS(ColorSwap, Component, isActive, inactiveColor, activeColor, graphic);
};

/// Gives an image one of two sprites.
class SpriteSwap : public Component {
public:
    bool Active() const { return isActive; }
    void SetActive(bool value);
    /// Applies the present state again.
    void SetSprite();

    std::shared_ptr<Sprite> inactiveSprite;
    std::shared_ptr<Sprite> activeSprite;

private:
    void OnCreate() override { SetSprite(); }

    bool isActive = false;
    Ref<Image> image;

    VANTEL_FIELDS(SpriteSwap, Component, isActive, inactiveSprite, activeSprite, image);
};

/// Shows a graphic as it is while active, and else as locked. Only a change of state does anything.
class LockedGraphic : public Component {
public:
    bool Active() const { return active; }
    void SetActive(bool value);

private:
    void OnCreate() override { RecordDefaults(); }
    void RecordDefaults();

    Color tintColor{0.301f, 0.301f, 0.301f, 0.655f};
    Ref<Graphic> graphic;
    bool active = false;
    std::shared_ptr<Material> defaultMaterial;
    std::optional<Color> defaultColor;

    VANTEL_FIELDS(LockedGraphic, Component, tintColor, graphic, active);
};

/// Tints the graphics that were on and below its object when it started, or at the last `Refresh`.
class TintedGraphic : public Component {
public:
    void Refresh();

    Color color;

private:
    void OnStart() override { Refresh(); }
    void OnFrame() override;
    void OnDisable() override { Tint(Color::White()); }
    void Apply();
    void Tint(Color tint) const;

    Color appliedColor;
    std::vector<Ref<Graphic>> renderers;

    VANTEL_FIELDS(TintedGraphic, Component, color);
};

/// Keeps the active graphics on and below its object tinted, but for those with the `keepsColorTag`.
class UIColorAdjust : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);

private:
    void OnEnable() override { SetColor(color); }
    void OnFrame() override { SetColor(color); }

    Color color;

    VANTEL_FIELDS(UIColorAdjust, Component, color);
};

}  // namespace vantel
