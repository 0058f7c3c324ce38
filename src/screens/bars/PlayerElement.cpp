/*
 * Fills a player's row, passing over each part that the template lacks. `OnCreate` has to run
 * before `Setup`, which puts back the picture remembered there.
 */
#include "screens/bars/PlayerElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Random.h"
#include "ui/layout/InjectPrefab.h"
#include "ui/widgets/Displays.h"

namespace vantel {

void PlayerLevel::SetLevel(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

void PlayerElement::OnCreate() {
    if (avatar) defaultAvatar = avatar->GetSprite();
    // Brings the button in line with the value that the field was given.
    SetAllowTap(allowTap);
}

void PlayerElement::SetAllowTap(bool allowed) {
    // Without a button `allowTap` keeps its old value too, so `AllowTap` does not report the
    // request.
    if (!playerProfileButton) return;
    allowTap = allowed;
    playerProfileButton->SetInteractable(allowed);
}

void PlayerElement::Setup() {
    Random& random = Random::Shared();
    // All three numbers are drawn before the parts are checked, so each call takes the same number
    // of draws.
    const int place = random.Range(1, 100);
    const int trophies = random.Range(1, 3002);
    const int level = random.Range(1, 150);
    if (rank) rank->SetText(std::to_string(place));
    if (trophiesText) trophiesText->SetText(std::to_string(trophies));
    if (avatar) avatar->SetSprite(defaultAvatar);
    if (leagueIconInjector) leagueIconInjector->GetComponentFromInject<LeagueIconElement>()->Setup({});
    if (levelElementInjector) levelElementInjector->GetComponentFromInject<PlayerLevel>()->SetLevel(level);
}

}  // namespace vantel
