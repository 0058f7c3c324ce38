/*
 * Builds the skill tree of one weapon and stages each purchase made in it. Setup makes the nodes,
 * then the lines between them, then sizes and scrolls the tree. A purchase travels from a node's
 * PurchaseSkillAction to PresentPurchase, which starts an animation; that animation calls back for
 * the star, the number and the reroll window, or Skip does all three at once. Both paths share
 * cantSkip, which keeps them from opening two reroll windows for one purchase.
 */
#include "screens/weapons/WeaponSkillTreeWindow.h"

#include <algorithm>

#include "core/assets/AssetBundleImage.h"
#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/equipment/WeaponState.h"
#include "meta/equipment/WeaponTokenState.h"
#include "screens/shop/ShopWindow.h"
#include "screens/weapons/SkillTreeLine.h"
#include "screens/weapons/TreeNode.h"
#include "screens/weapons/WeaponLevelPanel.h"
#include "screens/weapons/WeaponRollWindows.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/tooltips/ATooltip.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void WeaponSkillTreeWindow::Setup(std::shared_ptr<WeaponState> weapon) {
    weaponState = std::move(weapon);
    weaponLevelPanel->ShowWeapon(weaponState);
    // From here on a bought level is not drawn at once; AddStar and LevelUp draw its two halves at
    // their moment in the presentation.
    weaponLevelPanel->SetDisableElementUpdate(true);
    tokenImage->SetEntry(weaponState->Token()->SmallIcon());
    weaponState->Token()->amount.onValueChanged.Add(this, &WeaponSkillTreeWindow::ShowTokens);
    ShowTokens();

    CreateNodes();
    CreateLines();
    ArrangeTree();
    // Later siblings are drawn on top, so the pictures cover the nodes and the purchase bubbles
    // cover the pictures.
    imagesParent->SetAsLastSibling();
    purchaseBubblesParent->SetAsLastSibling();

    if (shopButton) shopButton->SetOnClick(this, [] { ShopWindow::PushOrGoToTab(ShopWindow::SHOP_TOKEN_LINGROVE); });
    skipButton->SetOnClick(this, &WeaponSkillTreeWindow::Skip);
}

void WeaponSkillTreeWindow::CreateNodes() {
    for (const auto& trait : weaponState->weaponTraits) {
        const Ref<TreeNode> node = Instantiate(TreeNode::TemplateFor(*trait), &skillTreeParent->Host());
        node->Setup(*weaponState, trait, imagesParent, purchaseBubblesParent);
        const bool standsHigh = trait->TreePositionY() >= scrollView->Height() / 2;
        node->SetTooltipDirection(standsHigh ? TooltipDirection::BOTTOM : TooltipDirection::TOP);
        if (trait->Parents().empty()) node->SetTooltipFirst();
        // Holds for each node at or to the right of the list's final trait, so several nodes in
        // one column can get it.
        if (trait->TreePositionX() >= weaponState->weaponTraits.back()->TreePositionX()) node->SetTooltipLast();
        node->PurchaseSkillAction.Add(this, &WeaponSkillTreeWindow::PresentPurchase);
    }
}

void WeaponSkillTreeWindow::CreateLines() const {
    for (const auto& trait : weaponState->weaponTraits) {
        std::vector<DependencyInfo> dependencies = trait->Childs();
        // Lines to children in a higher phase are created later than the trait's other lines. The
        // child is held weakly and must still exist here.
        std::ranges::stable_sort(dependencies, {}, [](const auto& line) { return line.to.lock()->phase.Value(); });
        for (const DependencyInfo& dependency : dependencies) {
            TemplateManager::CreateFromTemplate<SkillTreeLine>(linesParent)->Setup(dependency);
        }
    }
}

void WeaponSkillTreeWindow::ArrangeTree() const {
    auto traits = weaponState->weaponTraits;
    if (traits.empty()) return;
    const auto last = std::ranges::max(traits, {}, &WeaponTraitState::TreePositionX);
    const float margin = rightOffset + TreeNode::SizeFor(*last).x / 2;
    skillTreeParent->SetSize(Horizontal, last->TreePositionX() + margin);

    std::erase_if(traits,
                  [](const auto& trait) { return trait->phase.Value() != WeaponTraitState::Phase::PURCHASEABLE; });
    if (traits.empty()) return;
    const auto frontier = std::ranges::max(traits, {}, &WeaponTraitState::TreePositionX);
    const float width = scrollView->Width();
    if (frontier->TreePositionX() < width) return;
    Vec3 position = skillTreeParent->Host().LocalPosition();
    // With a width of 800, a frontier at 1000, a margin of 90 and a node 100 wide, x becomes 400 -
    // 1000 - 90 - 50 = -740.
    position.x = width / 2 - frontier->TreePositionX() - margin - TreeNode::SizeFor(*frontier).x / 2;
    skillTreeParent->Host().SetLocalPosition(position);
}

void WeaponSkillTreeWindow::ShowTokens() {
    tokenAmount->SetAmount(weaponState->Token()->amount.Value());
}

void WeaponSkillTreeWindow::PresentPurchase(Ref<TreeNode> node) {
    lastPurchase = node;
    cantSkip = false;
    audio->PlayAudio();
    animator->SetTrigger("Show");
}

void WeaponSkillTreeWindow::Skip() {
    // There is nothing to skip before the first purchase, or once the reroll window has been
    // opened for the latest one.
    if (cantSkip || !lastPurchase) return;
    audio->StopAll();
    animator->SetTrigger("Skip");
    AddStar();
    LevelUp();
    ShowRollWindow();
}

void WeaponSkillTreeWindow::AddStar() const {
    weaponLevelPanel->AddStar();
}

void WeaponSkillTreeWindow::LevelUp() const {
    weaponLevelPanel->UpdateLevel();
}

void WeaponSkillTreeWindow::ShowRollWindow() {
    // Whichever of Skip and the animation comes first sets the flag; the other then returns here.
    if (std::exchange(cantSkip, true)) return;
    Manager::m.windowManager->Push<WeaponTraitRollSingleWindow>()->Setup(lastPurchase->Model(), true);
}

}  // namespace vantel
