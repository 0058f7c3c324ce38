#pragma once

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/scene/Component.h"
#include "messages/Messages.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AnimatedAmountDisplayer;
class AssetBundleImage;
class Localizer;
class ShopItemInfoState;

/// The card of an amount of currency, of a buff or of weapon tokens.
class GeneralCard : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/GeneralCard";

    void Setup(const ShopItemInfoState& info);
    /// Shows as many units of the offer as the player is about to buy. Throws for a reward that it cannot show.
    void FillCard(const ShopItemInfoState& info);

    void FillPredefinedSoft(int amount);
    void FillPredefinedHard(int amount);
    void FillPredefinedBuff(const BuffInfo& buff);
    void FillPredefinedToken(const WeaponTokensInfo& tokenInfo);

    Ref<AnimatedAmountDisplayer> animAmountDisplayer;

private:
    void FillPredefined(const AssetBundleEntry& picture, const std::string& nameId, int amount);
    void ShowPicture(const AssetBundleEntry& picture);

    Ref<Localizer> itemName;
    Ref<AmountDisplayer> amountDisplayer;
    Ref<AssetBundleImage> itemImage;

    VANTEL_FIELDS(GeneralCard, Component, itemName, amountDisplayer, animAmountDisplayer, itemImage);
};

/// A booster that can be opened: its right part is the closed picture, which gives way to the open one in its left
/// part.
class BoosterCard : public Component {
public:
    void Setup(const AssetBundleEntry& boosterImage, bool isOpen);
    const AssetBundleEntry& Picture() const { return picture; }
    void ShowBoosterOpenAnimation(bool isOpen);
    void Skip() { ShowBoosterOpenAnimation(false); }
    void SetVisible(bool visible);

    /// The opening animation has ended.
    Event<> BoosterOpenedAction;

private:
    void BoosterOpened() { BoosterOpenedAction(); }

    Ref<Animator> animator;
    Ref<AssetBundleImage> leftBoosterPart, rightBoosterPart;
    Ref<SceneObject> boosterSmallObject;
    Ref<CanvasGroup> canvasGroup;
    AssetBundleEntry picture;

    VANTEL_FIELDS(BoosterCard, Component, animator, leftBoosterPart, rightBoosterPart, boosterSmallObject, canvasGroup);
    VANTEL_METHODS(BoosterCard, BoosterOpened);
};

}  // namespace vantel
