#pragma once

#include "meta/equipment/BuffModel.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class Tooltip;

/// A button that switches one kind of buff on and off. Its animator has the flag "Active".
class ABuffSlot : public UpdatableElement<BuffModel> {
public:
    void Setup(std::shared_ptr<BuffModel> buff) override;
    void OnTap();

    Buff buffType{};

private:
    void OnModelChanged() override;

    Ref<AmountDisplayer> amount;
    Ref<Button> button;
    Ref<Animator> animator;
    /// Shown by a tap when there are no charges.
    Ref<Tooltip> tooltip;
    /// Shown by a tap that switches the buff on: what it does.
    Ref<Tooltip> equippedTooltip;

    VANTEL_FIELDS(ABuffSlot, UpdatableElement<BuffModel>, buffType, amount, button, animator, tooltip, equippedTooltip);
};

/// A slot that takes its two pictures from the buff.
class BuffSlot : public ABuffSlot {
public:
    void Setup(std::shared_ptr<BuffModel> buff) override;

private:
    Ref<AssetBundleImage> icon;
    Ref<AssetBundleImage> deactivateIcon;

    VANTEL_FIELDS(BuffSlot, ABuffSlot, icon, deactivateIcon);
};

/// A slot whose pictures are its template's.
class BuffSlotNew : public ABuffSlot {
    VANTEL_FIELDS(BuffSlotNew, ABuffSlot);
};

}  // namespace vantel
