#pragma once

#include "core/Vantel.h"
#include "messages/Messages.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace vantel {

class AnimatedAmountDisplayer;
class PlayerPublicInfoModel;

// What the main screen and the profile bar do alike with the player's picture and balances.
namespace playerRow {

/// How long a changed number counts.
constexpr float countSeconds = 1;

/// The local player's.
PlayerPublicInfoModel& Profile();
/// Shows the balance, counts it whenever it changes, and makes the button open its tab of the shop.
void BindBalance(Currency currency, Ref<AnimatedAmountDisplayer> amount, Ref<Button> button);
/// The default picture, and the player's own once it is there.
void ShowAvatar(Ref<Image> image);
/// Makes the button open the player's own profile, unless one is open.
void BindProfile(Ref<Button> button);

}  // namespace playerRow

}  // namespace vantel
