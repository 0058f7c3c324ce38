/*
 * Registers the component types of the duel screens with ComponentTypes, grouped by stage: the
 * choice of an animal and the wait, the running duel, and its summary.
 */
#include "screens/duels/DuelComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/album/LocationThumbnail.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/duels/DuelPlayerPanel.h"
#include "screens/duels/DuelSummaryWindow.h"
#include "screens/duels/DuelWindow.h"
#include "screens/duels/OpponentStateReporter.h"
#include "screens/duels/RankBar.h"
#include "screens/duels/SelectDuelAnimalWindow.h"
#include "screens/duels/WaitingForDuelWindow.h"
#include "screens/lures/LureCard.h"
#include "screens/profile/PlayerInfo.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void RegisterDuelComponents() {
    ComponentTypes::Add<WaitingForDuelWindow, SelectDuelAnimalWindow, LureDuelCard, ActiveBonuses>();
    // AnimalDuelScore is declared in DuelPlayerPanel.h and SurrenderPopup in DuelWindow.h, so
    // neither has a header of its own name above.
    ComponentTypes::Add<DuelWindow, DuelPlayerPanel, AnimalDuelScore, OpponentStateReporter, SurrenderPopup>();
    // PlayerDuelResultPanel likewise comes with DuelSummaryWindow.h.
    ComponentTypes::Add<DuelSummaryWindow, PlayerDuelResultPanel, RankBar>();
}

}  // namespace vantel
