/*
 * Registers the component types of the ranking screens with ComponentTypes, in one call for each
 * group of classes that work together.
 */
#include "screens/rankings/RankingComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/album/LocationSelector.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rankings/AnimalRankingPanel.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "screens/rankings/DuelRankingPanel.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

// Only the concrete classes are listed. The shared bases RankingRow and RankingPanel are left out,
// and a new slot or panel that derives from them needs its own entry here, beside the group it
// belongs to.
void RegisterRankingComponents() {
    ComponentTypes::Add<RankingWindow, RankingPlaceElement>();
    ComponentTypes::Add<AnimalRankingPanel, AnimalRankingSlot>();
    ComponentTypes::Add<DetailedAnimalRankingWindow, DetailedAnimalRanking, DetailedAnimalRankingSlot>();
    ComponentTypes::Add<DuelRankingPanel, DuelRankingSlot>();
}

}  // namespace vantel
