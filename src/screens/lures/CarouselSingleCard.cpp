/*
 * Turns a card's horizontal place into an animation parameter, and uses the same offset to decide
 * whether a click should snap.
 */
#include "screens/lures/CarouselSingleCard.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "screens/lures/LureCard.h"

namespace vantel {
namespace {

/// In world units.
constexpr float carouselHalfWidth = 7.76f;
constexpr float centreTolerance = 1e-4f;

}  // namespace

void CarouselSingleCard::Setup(std::shared_ptr<LureModel> lure) {
    lureCard->Setup(std::move(lure));
}

void CarouselSingleCard::Init(Callback<Ref<CarouselSingleCard>> snapAction) {
    button->SetOnClick(this, [this, snapAction] {
        if (std::abs(V()) > centreTolerance) snapAction(this);
    });
}

float CarouselSingleCard::V() const {
    // A card 3.88 units to the right of the centre gives -3.88 / 7.76 = -0.5.
    return (Host().Parent()->Parent()->Position().x - Host().Position().x) / carouselHalfWidth;
}

void CarouselSingleCard::OnLateFrame() {
    animator->SetFloat("Blend", V());
    // A step of zero applies the new blend without moving time on.
    animator->Update(0);
}

}  // namespace vantel
