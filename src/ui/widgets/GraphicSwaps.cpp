/*
 * Switches the look of graphics by state or colour. The two-way swaps store their state and apply
 * it at once, finding the graphic on first use. The locked look also remembers the first material
 * and colour, so that unlocking can put them back. Of the two tinting classes, one gathers its
 * graphics into a list and checks each frame for a changed colour, while the other searches its
 * children again on every call.
 */
#include "ui/widgets/GraphicSwaps.h"

#include "core/Game.h"
#include "core/assets/MaterialManager.h"
#include "core/util/CanvasExtensions.h"
#include "engine/canvas/Image.h"

namespace vantel {

namespace {

template <class T>
T& Cached(Ref<T>& graphic, const Component& owner) {
    // A graphic set in the template wins; the lookup result is kept for later calls.
    if (!graphic) graphic = owner.GetComponent<T>();
    return *graphic;
}

}  // namespace

void ColorSwap::SetActive(bool value) {
    isActive = value;
    SetColor();
}

void ColorSwap::SetColor() {
    Cached(graphic, *this).SetColor(isActive ? activeColor : inactiveColor);
}

void SpriteSwap::SetActive(bool value) {
    isActive = value;
    SetSprite();
}

void SpriteSwap::SetSprite() {
    Cached(image, *this).SetSprite(isActive ? activeSprite : inactiveSprite);
}

void LockedGraphic::RecordDefaults() {
    // A stored colour marks the defaults as taken. Recording again after locking would save the
    // locked look as the default.
    if (defaultColor) return;
    defaultMaterial = Cached(graphic, *this).GetMaterial();
    defaultColor = graphic->GetColor();
}

void LockedGraphic::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    // The state may be set before the object was ever active.
    RecordDefaults();
    graphic->SetMaterial(active ? defaultMaterial : Game::Get<MaterialManager>()->lockedIcon);
    graphic->SetColor(active ? *defaultColor : tintColor);
}

void TintedGraphic::Refresh() {
    renderers = GetComponentsInChildren<Graphic>(Search::WithInactive);
    Apply();
}

void TintedGraphic::OnFrame() {
    if (color != appliedColor) Apply();
}

void TintedGraphic::Apply() {
    Tint(color);
    appliedColor = color;
}

void TintedGraphic::Tint(Color tint) const {
    for (const Ref<Graphic>& renderer : renderers) {
        // A listed graphic may be gone by now.
        if (renderer) renderer->SetTint(tint);
    }
}

void UIColorAdjust::SetColor(Color value) {
    color = value;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        if (graphic->Host().Tag() != keepsColorTag) graphic->SetTint(color);
    }
}

}  // namespace vantel
