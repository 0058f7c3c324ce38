#pragma once

#include "engine/math/Color.h"
#include "meta/duels/DuelParticipantState.h"

namespace engine {
class Animator;
}

namespace vantel {

class AnimatedAmountDisplayer;
class AssetBundleImage;
class Localizer;
class PlayerInfo;

/// One player's best score on one animal, coloured by how it compares with the other player's.
class AnimalDuelScore : public Component {
public:
    using Score = std::shared_ptr<StateField<int>>;

    /// It hides without an animal.
    void Setup(const std::shared_ptr<AnimalModel>& animalModel, Score own, Score other);

private:
    void Refresh();

    Ref<AssetBundleImage> icon;
    Ref<Localizer> animalName;
    Ref<AnimatedAmountDisplayer> score;
    Color winColor, loseColor, drawColor;

    Score playerScore, otherPlayerScore;

    VANTEL_FIELDS(AnimalDuelScore, Component, icon, animalName, score, winColor, loseColor, drawColor);
};

/// One side of a running duel: the player, their total and their two scores.
class DuelPlayerPanel : public Component {
public:
    void Setup(std::shared_ptr<DuelParticipantState> own, std::shared_ptr<DuelParticipantState> other);

private:
    void Refresh();

    Ref<PlayerInfo> playerInfo;
    Ref<AnimatedAmountDisplayer> score;
    Ref<AnimalDuelScore> firstAnimal, secondAnimal;
    Ref<Animator> animator;

    std::shared_ptr<DuelParticipantState> playerState, otherPlayerState;

    VANTEL_FIELDS(DuelPlayerPanel, Component, playerInfo, score, firstAnimal, secondAnimal, animator);
};

}  // namespace vantel
