#pragma once

#include "core/content/SharedRecords.h"
#include "meta/equipment/WeaponTraitState.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class Localizer;
class SkillTreeTooltip;
class Tooltip;
class WeaponState;
class WeaponTokenState;
enum class TooltipDirection;

/// Base of a trait's place in the skill tree, where it is explained and bought.
class TreeNode : public UpdatableElement<WeaponTraitState> {
public:
    /// The template for that trait's node, and its size.
    static Ref<TreeNode> TemplateFor(const WeaponTraitState& trait);
    static Vec2 SizeFor(const WeaponTraitState& trait);

    using UpdatableElement::Setup;
    /// Hands its picture and its price over to those two parents, which are drawn above all nodes.
    virtual void Setup(const WeaponState& weapon, std::shared_ptr<WeaponTraitState> trait, Ref<SceneObject> imageParent,
                       Ref<SceneObject> bubbleParent);
    /// These two keep the tooltip inside the tree at its ends.
    void SetTooltipFirst() const;
    void SetTooltipLast() const;
    void SetTooltipDirection(TooltipDirection direction) const;

    Event<Ref<TreeNode>> PurchaseSkillAction;

protected:
    // The look of each phase.
    virtual void Lock();
    virtual void CanPurchase();
    virtual void Unlock();

    Ref<AssetBundleImage> skillImage;

private:
    void OnModelChanged() override;
    bool IsAffordable() const;
    void CheckTokens();
    void ShowPurchase(bool shown) const;
    void PurchaseSkill();
    void OnTooltipButton();

    Ref<Text> skillValue;
    Ref<SceneObject> starObject;
    Ref<Image> starImage;
    std::shared_ptr<Sprite> unsetStar, setStar;
    Ref<AssetBundleImage> skillTokenImage;
    /// The price.
    Ref<AmountDisplayer> skillUnlockValue;
    Ref<CanvasGroup> purchaseBubble;
    Ref<SceneObject> purchaseFrame;
    Ref<Button> purchaseButton;
    Ref<Tooltip> tooltipBase;
    Ref<Localizer> tooltipTitle, tooltipDescription;
    Ref<SkillTreeTooltip> tooltip;
    Ref<Button> tooltipButton;

    std::shared_ptr<WeaponTokenState> token;

    VANTEL_FIELDS(TreeNode, UpdatableElement<WeaponTraitState>, skillImage, skillValue, starObject, starImage,
                  unsetStar, setStar, skillTokenImage, skillUnlockValue, purchaseBubble, purchaseFrame, purchaseButton,
                  tooltipBase, tooltipTitle, tooltipDescription, tooltip, tooltipButton);
};

/// The node of a trait for all animals.
class SkillNode : public TreeNode {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/SkillNode";

private:
    void Lock() override;
    void CanPurchase() override;
    void Unlock() override;

    Ref<Image> background;
    std::shared_ptr<Sprite> lockBackground, unlockBackground;

    VANTEL_FIELDS(SkillNode, TreeNode, background, lockBackground, unlockBackground);
};

/// The node of a trait for one animal.
class AnimalNode : public TreeNode {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/AnimalNode";

    using TreeNode::Setup;
    void Setup(const WeaponState& weapon, std::shared_ptr<WeaponTraitState> trait, Ref<SceneObject> imageParent,
               Ref<SceneObject> bubbleParent) override;

private:
    void Lock() override;
    void CanPurchase() override;
    void Unlock() override;
    void ShowInColor(bool inColor) const;

    Ref<Image> animalBackground;
    Ref<Image> animalImage;
    std::shared_ptr<Material> desaturateMaterial;
    OrderedMap<Rarity, std::shared_ptr<Sprite>> animalBack;

    VANTEL_FIELDS(AnimalNode, TreeNode, animalBackground, animalImage, desaturateMaterial, animalBack);
};

}  // namespace vantel
