#pragma once

#include "core/content/SharedRecords.h"
#include "messages/Messages.h"
#include "ui/windows/Window.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AnimalModel;
class AssetBundleImage;
class BoosterModel;
class DuelParticipantState;
class DuelState;
class Localizer;
class PlayerInfo;
class RankBar;

/// One side of a finished duel: the player, the two animals and the total.
class PlayerDuelResultPanel : public Component {
public:
    void Setup(const DuelParticipantState& playerState, const std::shared_ptr<AnimalModel>& otherPickedAnimal);

private:
    void ShowAnimal(const std::shared_ptr<AnimalModel>& animal, Ref<Image> frame, Ref<AssetBundleImage> icon) const;

    Ref<PlayerInfo> playerInfo;
    Ref<Image> rarityFrameLeft, rarityFrameRight;
    Ref<AssetBundleImage> animalIconLeft, animalIconRight;
    Ref<AmountDisplayer> pointsDisplayer;
    OrderedMap<Rarity, std::shared_ptr<Sprite>> animalRarityFrames;

    VANTEL_FIELDS(PlayerDuelResultPanel, Component, playerInfo, rarityFrameLeft, animalIconLeft, rarityFrameRight,
                  animalIconRight, pointsDisplayer, animalRarityFrames);
};

/// The result of a duel and its rewards. Leaving it pays the coins, and flies a won pack into its slot.
class DuelSummaryWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Duels/SummaryWindow";

    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    /// Throws unless the duel has its result.
    void Setup(const DuelState& state);

private:
    const std::string& TitleOf(const DuelState& state) const;
    void ShowWonPack(const ClaimCurrentDuelReply& result);
    void OnBoosterClicked();
    void OnContinueButton(int scReward);

    void StartRankBarAnimation();
    void HideRewards() { StartRoutine(HideRewardsInTurn()); }
    Routine HideRewardsInTurn();
    void StartBoosterAnimation();
    void EndHideAnimation();

    Ref<Animator> animator;
    Ref<PlayerDuelResultPanel> playerInfo, opponentInfo;
    Ref<Localizer> titleText;
    Ref<AssetBundleImage> boosterReward;
    /// It holds all that is shown of a pack.
    Ref<Button> boosterButton;
    Ref<AmountDisplayer> scAmount, trophyAmount, shellsAmount;
    Ref<RankBar> rankBar;
    /// The titles' text ids.
    std::string victoryText, defeatText, drawText, victoryConcedeText, defeatConcedeText;
    Ref<Button> continueButton;
    Ref<SceneObject> rewardParent, shellsReward;

    std::shared_ptr<BoosterModel> victoryBooster;
    /// The pack found a free slot.
    bool gainedValidBooster = false;
    bool hasContinued = false;
    Event<> onStartBoosterAnimation, onEndHideAnimation;

    VANTEL_FIELDS(DuelSummaryWindow, Window, animator, playerInfo, opponentInfo, titleText, boosterReward,
                  boosterButton, scAmount, trophyAmount, shellsAmount, rankBar, victoryText, defeatText, drawText,
                  victoryConcedeText, defeatConcedeText, continueButton, rewardParent, shellsReward);
    VANTEL_METHODS(DuelSummaryWindow, StartRankBarAnimation, HideRewards, StartBoosterAnimation, EndHideAnimation);
};

}  // namespace vantel
