#pragma once

#include <memory>

#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class AudioComponent;
class TreeNode;
class WeaponLevelPanel;
class WeaponState;

/// A weapon's traits as a tree. A purchase is celebrated, and ends in the new trait's reroll window.
class WeaponSkillTreeWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Weapons/WeaponSkillTreeWindow";

    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    void Setup(std::shared_ptr<WeaponState> weapon);

private:
    void CreateNodes();
    void CreateLines() const;
    /// Makes the tree as wide as its nodes, and brings the last one that can be bought into view.
    void ArrangeTree() const;
    void ShowTokens();

    void PresentPurchase(Ref<TreeNode> node);
    void Skip();
    // The presentation's animation calls these.
    void AddStar() const;
    void LevelUp() const;
    void ShowRollWindow();

    Ref<WeaponLevelPanel> weaponLevelPanel;
    Ref<AssetBundleImage> tokenImage;
    Ref<AmountDisplayer> tokenAmount;
    /// May be absent.
    Ref<Button> shopButton;
    Ref<RectTransform> scrollView;
    /// Its pivot, the bottom left corner, is the origin of the traits' positions.
    Ref<RectTransform> skillTreeParent;
    Ref<SceneObject> linesParent, imagesParent, purchaseBubblesParent;
    /// The room to the right of the last node.
    float rightOffset = 40;
    Ref<Animator> animator;
    Ref<Button> skipButton;
    Ref<AudioComponent> audio;

    std::shared_ptr<WeaponState> weaponState;
    Ref<TreeNode> lastPurchase;
    bool cantSkip = false;

    VANTEL_FIELDS(WeaponSkillTreeWindow, Window, weaponLevelPanel, tokenImage, tokenAmount, shopButton, scrollView,
                  skillTreeParent, linesParent, imagesParent, purchaseBubblesParent, rightOffset, animator, skipButton,
                  audio);
    VANTEL_METHODS(WeaponSkillTreeWindow, AddStar, LevelUp, ShowRollWindow);
};

}  // namespace vantel
