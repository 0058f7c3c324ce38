#pragma once

#include "core/Vantel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

// Two reward icons of one name from earlier layouts. No window of the game shows them.
namespace vantel {

class AssetBundleImage;
class ChampionshipRewardModel;
class RankingPlaceElement;
class RewardItemAmountModel;

namespace elements {

/// A card or a plain reward with a sample amount, which can be played as claimed.
class ChampionshipRewardIcon : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/ChampionshipRewardIcon";

    void Setup(const ChampionshipRewardModel& model);
    void SetIsCard(bool isCard);
    void FillReward();
    void FillCard();
    void Animate();
    void SetupAnimationCallbacks(Callback<> partFinished, Callback<> finished);

private:
    void OnClaimAnimationPartFinished() { onClaimAnimationPartFinished(); }
    void OnClaimAnimationFinished() { onClaimAnimationFinished(); }

    Ref<SceneObject> cardSlot, nonCardContainer, rewardIconsContainer;
    Ref<RankingPlaceElement> rankingPlaceElement;
    Ref<Image> icon;
    Ref<Text> labelText, rewardAmount;
    Ref<Animator> animator;
    Callback<> onClaimAnimationPartFinished, onClaimAnimationFinished;

    VANTEL_FIELDS(ChampionshipRewardIcon, Component, cardSlot, nonCardContainer, rankingPlaceElement,
                  rewardIconsContainer, icon, labelText, animator, rewardAmount);
    VANTEL_METHODS(ChampionshipRewardIcon, OnClaimAnimationPartFinished, OnClaimAnimationFinished);
};

}  // namespace elements

namespace championships {

/// A reward's picture and amount. Templates call it "Championships.ChampionshipRewardIcon".
class ChampionshipRewardIcon : public Component {
public:
    static constexpr std::string_view templatePath = elements::ChampionshipRewardIcon::templatePath;

    void Setup(const RewardItemAmountModel& model);

private:
    Ref<Button> button;
    Ref<AssetBundleImage> icon;
    Ref<Text> amountText;

    VANTEL_FIELDS(ChampionshipRewardIcon, Component, button, icon, amountText);
};

}  // namespace championships

}  // namespace vantel
