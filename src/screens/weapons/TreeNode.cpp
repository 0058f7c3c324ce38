/*
 * Shows one weapon trait as a node of the skill tree and lets the player buy it with the weapon's
 * tokens. Setup binds the trait and spreads the node's parts over shared parents. A change of
 * phase then goes through OnModelChanged to Lock, CanPurchase or Unlock, which SkillNode and
 * AnimalNode extend with their own look. While a trait can be bought, changes in the token amount
 * go to CheckTokens, which switches the price bubble.
 */
#include "screens/weapons/TreeNode.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/equipment/WeaponTokenState.h"
#include "meta/world/AnimalModel.h"
#include "screens/weapons/WeaponRollWindows.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipBoxes.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

using Phase = WeaponTraitState::Phase;

Ref<TreeNode> TreeNode::TemplateFor(const WeaponTraitState& trait) {
    if (trait.AnimalId().empty()) return TemplateManager::GetTemplate<SkillNode>();
    return TemplateManager::GetTemplate<AnimalNode>();
}

// Measured on the template, so the lines can be laid out without an instance of the node.
Vec2 TreeNode::SizeFor(const WeaponTraitState& trait) {
    return TemplateFor(trait)->GetComponent<RectTransform>()->Size();
}

void TreeNode::Setup(const WeaponState& weapon, std::shared_ptr<WeaponTraitState> trait, Ref<SceneObject> imageParent,
                     Ref<SceneObject> bubbleParent) {
    // Has to be set before the model is bound, because a model change can lead to CheckTokens,
    // which reads the token amount.
    token = weapon.Token();
    Setup(std::move(trait));
    Host().SetName(model->Id());
    Host().SetLocalPosition({model->TreePositionX(), model->TreePositionY(), 1});

    purchaseBubble->Host().SetName(model->Id() + "_price");
    // The bubble, and the picture and value below, now follow their new parents and not this
    // node's object.
    purchaseBubble->Host().SetParent(bubbleParent);
    // The value comes after the picture that it overlaps.
    skillImage->Host().SetParent(imageParent);
    skillValue->Host().SetParent(imageParent);

    skillTokenImage->SetEntry(token->SmallIcon());
    skillUnlockValue->SetAmount(model->PurchaseCost());
    starObject->SetActive(model->AwardsStar());
    tooltipTitle->TranslateParametrizedText(model->TooltipTitleId(), *model->contentModel);
    tooltipDescription->TranslateParametrizedText(model->TooltipDescriptionId(), *model->contentModel);
    purchaseButton->SetOnClick(this, &TreeNode::PurchaseSkill);
    tooltipButton->SetOnClick(this, &TreeNode::OnTooltipButton);
}

void TreeNode::SetTooltipFirst() const {
    tooltipBase->ChangeTooltipPosition(0.2f, 0.1f);
}

void TreeNode::SetTooltipLast() const {
    tooltipBase->ChangeTooltipPosition(0.8f, 0.9f);
}

void TreeNode::SetTooltipDirection(TooltipDirection direction) const {
    tooltipBase->ChangeTooltipPosition(direction);
}

void TreeNode::OnModelChanged() {
    switch (model->phase.Value()) {
        case Phase::LOCKED: Lock(); break;
        case Phase::PURCHASEABLE: CanPurchase(); break;
        case Phase::OWNED: Unlock(); break;
    }
    skillValue->SetText("+ " + model->DisplayTreeNodeValue());
}

void TreeNode::Lock() {
    starImage->SetSprite(unsetStar);
    purchaseBubble->SetAlpha(0);
    ShowPurchase(false);
}

void TreeNode::CanPurchase() {
    starImage->SetSprite(unsetStar);
    purchaseBubble->SetAlpha(1);
    token->amount.onValueChanged.AddOnce(this, &TreeNode::CheckTokens);
    // The handler reports later changes; this call covers the amount that the player already has.
    CheckTokens();
}

void TreeNode::Unlock() {
    // Otherwise a later gain of tokens would make the bubble of an owned trait tappable again
    // while it is invisible.
    token->amount.onValueChanged.Remove(this, &TreeNode::CheckTokens);
    starImage->SetSprite(setStar);
    purchaseBubble->SetAlpha(0);
    ShowPurchase(false);
}

// An exact match is enough: 5 tokens buy a trait that costs 5.
bool TreeNode::IsAffordable() const {
    return token->amount.Value() >= model->PurchaseCost();
}

void TreeNode::CheckTokens() {
    ShowPurchase(IsAffordable());
    tooltip->ShowNoTokens(!IsAffordable());
}

// Kept apart from the alpha, because a transparent group can still catch taps. A trait that is
// open but too expensive shows its bubble at full alpha, without the frame and without taking
// taps.
void TreeNode::ShowPurchase(bool shown) const {
    purchaseBubble->SetInteractable(shown);
    purchaseBubble->SetBlocksRaycasts(shown);
    purchaseFrame->SetActive(shown);
}

void TreeNode::PurchaseSkill() {
    // Phase and balance are checked again at the tap, so the purchase does not depend on the
    // bubble's state being up to date.
    if (model->phase.Value() != Phase::PURCHASEABLE || !IsAffordable()) return;
    Manager::m.equipmentManager->UpgradeWeaponTrait(model);
    PurchaseSkillAction(this);
}

// An owned trait opens its roll window; one that is not owned shows its tooltip.
void TreeNode::OnTooltipButton() {
    if (model->IsOwned()) {
        Manager::m.windowManager->Push<WeaponTraitRollSingleWindow>()->Setup(model, false);
    } else {
        tooltipBase->SetActive(true);
    }
}

void SkillNode::Lock() {
    TreeNode::Lock();
    background->SetSprite(lockBackground);
    skillImage->SetEntry(model->IconLocked());
}

// Changes the picture and leaves the background as it is; Lock and Unlock are what set that.
void SkillNode::CanPurchase() {
    TreeNode::CanPurchase();
    skillImage->SetEntry(model->Icon());
}

void SkillNode::Unlock() {
    TreeNode::Unlock();
    background->SetSprite(unlockBackground);
    skillImage->SetEntry(model->Icon());
}

void AnimalNode::Setup(const WeaponState& weapon, std::shared_ptr<WeaponTraitState> trait, Ref<SceneObject> imageParent,
                       Ref<SceneObject> bubbleParent) {
    // Runs first because the lines below need the bound model, and `trait` has been moved from by
    // then.
    TreeNode::Setup(weapon, std::move(trait), imageParent, bubbleParent);
    // The animal must be known to AnimalModel, and its rarity needs an entry in animalBack.
    const auto& animal = AnimalModel::All().at(model->AnimalId());
    skillImage->SetEntry(animal->IconSmall());
    animalBackground->SetSprite(animalBack.at(animal->Rarity()));
}

void AnimalNode::Lock() {
    TreeNode::Lock();
    ShowInColor(false);
}

void AnimalNode::CanPurchase() {
    TreeNode::CanPurchase();
    ShowInColor(true);
}

void AnimalNode::Unlock() {
    TreeNode::Unlock();
    ShowInColor(true);
}

void AnimalNode::ShowInColor(bool inColor) const {
    // A null material takes the desaturation off again; the rarity background is hidden while the
    // animal is grey.
    animalImage->SetMaterial(inColor ? nullptr : desaturateMaterial);
    SetActive(animalBackground, inColor);
}

}  // namespace vantel
