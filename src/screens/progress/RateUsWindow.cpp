/*
 * Runs the rating pop-up in two variants: one opens with every star lit, the other waits for the
 * player to choose. A star press stores the rating and enables the button, whose click leads to
 * GoToRateUs or to the support link and then reports the rating. Rating and dismissing both end in
 * Close, which takes the window down and tells the server how it was closed.
 */
#include "screens/progress/RateUsWindow.h"

#include "core/texts/LingroveManager.h"
#include "core/util/Links.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/PlayerManager.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

/// The index of the fourth star.
constexpr int lowestGoodStar = 3;

}  // namespace

void RateUsStar::SetStar(bool isActive) {
    starImage->SetSprite(isActive ? activeStar : deactivateStar);
}

void RateUsWindow::Setup(bool newRateUs) {
    closeButton->SetOnClick(this, [this] { Close(XBUTTON); });
    // currentStar is read at the click, so stars pressed after Setup count. In the old variant
    // four lit stars give index 3 and pass the test, while three give 2 and lead to the support
    // form.
    rateUsButton->SetOnClick(this, [this, newRateUs] { Rate(newRateUs || currentStar >= lowestGoodStar); });
    if (newRateUs) {
        OnStarPressed(static_cast<int>(stars.size()) - 1);
        animator->SetTrigger("Idle");
        mainText->SetText("rate_us_main_text_new");
        bottomText->SetText("rate_us_additional_text_new");
        return;
    }
    blendClose->SetOnClick(this, [this] { Close(BLEND); });
    // No star is chosen yet, so the button stays off until OnStarPressed turns it on.
    SetRateButton(false);
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index]->SetListener({this, [this, index] { OnStarPressed(index); }});
}

void RateUsWindow::SetRateButton(bool interactable) {
    rateUsButton->SetInteractable(interactable);
}

void RateUsWindow::OnStarPressed(int index) {
    currentStar = index;
    SetRateButton(true);
    // Redraws the whole row, so a lower choice also puts out the stars above it: index 2 lights
    // stars 0, 1 and 2 and dims the rest.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetStar(star <= index);
}

void RateUsWindow::Rate(bool inStore) {
    if (inStore) {
        Manager::m.playerManager->GoToRateUs();
    } else {
        OpenLink(Manager::m.lingroveManager->GetLingrove("link_support_form"));
    }
    HasRatedRequest request;
    request.set_rate(currentStar);
    meta::Connection().SendRequest(request);
    Close(RATEUS);
}

void RateUsWindow::Close(RateUsCloseType type) {
    meta::Dismiss(this);
    CloseRateUsRequest request;
    request.set_rate_us_close_type(type);
    meta::Connection().SendRequest(request);
}

}  // namespace vantel
