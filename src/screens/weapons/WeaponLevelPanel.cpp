/*
 * Shows a weapon's level as a number and as ten stars whose sprites change by tier.
 * WeaponLevelPanel passes the level to the stars panel, which turns it into one tier per star.
 */
#include "screens/weapons/WeaponLevelPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "meta/equipment/WeaponState.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {
namespace {

constexpr int starCount = 10;

// Level 23 gives 2 full rounds and 3 over: stars 0 to 2 get tier 3, the others tier 2.
int TierOf(int star, int level) {
    return level / starCount + (star < level % starCount ? 1 : 0);
}

}  // namespace

const std::shared_ptr<Sprite>& WeaponStar::SpriteOf(int tier) const {
    return levelSprites.at(std::min<size_t>(tier, levelSprites.size() - 1));
}

void WeaponStar::SetLevel(int tier) const {
    starImage->SetSprite(SpriteOf(tier));
}

void WeaponStar::SetLevelWithAnim(int tier) const {
    secondStar->SetSprite(SpriteOf(tier));
    animator->SetTrigger("Show");
}

void WeaponStarsPanel::Setup(int level) const {
    for (int star = 0; star < starCount; ++star) stars.at(star)->SetLevel(TierOf(star, level));
}

void WeaponStarsPanel::AddStar(int level) const {
    // The star gained last, counted from 0: level 23 gives 2, and level 20 gives 9.
    const int star = (level + starCount - 1) % starCount;
    stars.at(star)->SetLevelWithAnim(TierOf(star, level));
}

void WeaponLevelPanel::ShowWeapon(const std::shared_ptr<WeaponState>& weapon) {
    Setup({weapon, &weapon->level});
}

void WeaponLevelPanel::UpdateLevel() const {
    levelText->SetAmount(model->Value());
}

void WeaponLevelPanel::OnModelChanged() {
    UpdateLevel();
    weaponStarsPanel->Setup(model->Value());
}

}  // namespace vantel
