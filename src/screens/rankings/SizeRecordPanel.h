#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

/// The stars and the score of the player's best hunt of one animal.
class SizeRecordPanel : public Component {
public:
    void SetStars(int count) { starsPanel->SetStars(count); }
    void SetScore(int score) { bestResult->SetAmount(score); }

    Ref<Button> infoButton;

private:
    Ref<StarsPanel> starsPanel;
    Ref<AmountDisplayer> bestResult;

    VANTEL_FIELDS(SizeRecordPanel, Component, infoButton, starsPanel, bestResult);
};

}  // namespace vantel
