/*
 * Draws what the ranking lines share: the place as text with laurels for the podium, the player,
 * the points and the background that marks the local player.
 */
#include "screens/rankings/RankingRow.h"

#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "screens/profile/PlayerInfo.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

constexpr int lastSpelledPlace = 999;

// 0 gives dashes, 999 is still written out, and 1000 becomes "999+".
std::string PlaceText(int position) {
    if (position == 0) return "---";
    return position > lastSpelledPlace ? fmt::format("{}+", lastSpelledPlace) : std::to_string(position);
}

}  // namespace

void RankingPlaceElement::SetPosition(int position) {
    positionText->SetText(PlaceText(position));
    if (!lauresImage) return;
    const bool isOnPodium = position >= 1 && position <= 3;
    // Also hides the laurels when a reused element moves from the podium to a lower place.
    SetActive(lauresImage, isOnPodium);
    if (isOnPodium) lauresImage->SetSprite(position == 1 ? firstPlace : position == 2 ? secondPlace : thirdPlace);
}

void RankingPlaceElement::SetRange(std::string range) {
    positionText->SetText(std::move(range));
}

void RankingRow::ShowRow(int position, std::shared_ptr<PlayerPublicInfoModel> player, int points) {
    placeElement->SetPosition(position);
    playerInfo->SetInfo(std::move(player));
    pointsDisplayer->SetAmount(points);
    // isPlayer is read back from playerInfo, so SetInfo must come first or the background would
    // follow the previous player.
    currentPlayerBackground->SetActive(playerInfo->isPlayer);
    otherPlayerBackground->SetActive(!playerInfo->isPlayer);
}

}  // namespace vantel
