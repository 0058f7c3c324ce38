#pragma once

#include "core/Vantel.h"
#include "net/session/MessageListener.h"

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class DuelState;
class Localizer;

/// Shows that the opponent is out hunting, and then for a moment what they caught.
class OpponentStateReporter : public Component {
public:
    void Setup(const DuelState& duel);

private:
    void OnEnable() override;
    void OnDisable() override { huntFinishedContainer->SetActive(false); }
    void OnDuelBeginHunt(const DuelBeginHunt& message);
    void OnDuelHunt(const DuelHunt& message);
    Routine HideCatch();

    Ref<SceneObject> duringHuntContainer, huntFinishedContainer;
    Ref<AssetBundleImage> animalIcon;
    Ref<Localizer> animalName;
    Ref<AmountDisplayer> score;
    Ref<SceneObject> chanceBuff, weightBuff, luckBuff, sonarBuff;

    MessageListener<DuelBeginHunt> duelBeginHuntListener;
    MessageListener<DuelHunt> duelHuntListener;
    int64_t opponentId = 0;
    /// A catch came while the player was away hunting, and gets its time on their return.
    bool setupHideRoutineOnEnable = false;

    VANTEL_FIELDS(OpponentStateReporter, Component, duringHuntContainer, huntFinishedContainer, animalIcon, animalName,
                  score, chanceBuff, weightBuff, luckBuff, sonarBuff);
};

}  // namespace vantel
