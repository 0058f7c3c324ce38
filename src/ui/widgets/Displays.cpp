/*
 * Small displays that pass given values on to their texts or swap two objects; the league icon
 * instead draws its numbers from the shared random generator and stores a callback for taps.
 */
#include "ui/widgets/Displays.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Random.h"

namespace vantel {

namespace {
constexpr int leagueCount = 10;
constexpr int minTrophiesLimit = 3000;
constexpr int maxTrophiesLimit = 3500;
}  // namespace

void CardBonusDisplay::SetBonus(std::string value) {
    bonus->SetText(std::move(value));
}

void CardBonusDisplay::SetUpgradeBonus(std::string value) {
    upgradeBonus->SetText(std::move(value));
}

void ChestUI::Open() {
    closed->SetActive(false);
    opened->SetActive(true);
}

void LeagueIconElement::OnCreate() {
    if (button) button->SetOnClick(this, &LeagueIconElement::OnTap);
}

void LeagueIconElement::Setup(Callback<> tapped) {
    Random& random = Random::Shared();
    const int league = random.Range(1, leagueCount + 1);
    const int minTrophies = random.Range(0, minTrophiesLimit);
    // Drawn from the minimum upwards, so the pair stays in order; the minimum's limit of 3000 lies
    // under 3500, which keeps this range from being empty.
    const int maxTrophies = random.Range(minTrophies, maxTrophiesLimit);
    leagueNumberText->SetText(std::to_string(league));
    if (minTrophiesText) minTrophiesText->SetText(std::to_string(minTrophies));
    if (maxTrophiesText) maxTrophiesText->SetText(std::to_string(maxTrophies));
    onTap = std::move(tapped);
}

// The element must have a button here, while OnCreate also accepts one without.
void LeagueIconElement::SetAllowTap(bool allowed) {
    button->SetInteractable(allowed);
}

}  // namespace vantel
