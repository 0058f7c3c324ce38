/*
 * Fills one panel with the texts and the button action of the requested kind. Update and consent
 * bring their own action, while the server error and the content update take the caller's. Consent
 * continues in steps: the tap sends the request, and the reply closes the splash and opens either
 * the intro or the main screen.
 */
#include "screens/startup/StartPanel.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/controls/Button.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "meta/player/StartPopupManager.h"
#include "platform/telemetry/StatsManager.h"
#include "screens/startup/LocationStaticIntroWindow.h"
#include "screens/startup/MenuABTestsManager.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

// A kind without a branch here leaves the texts and the button alone but still activates the
// panel.
void StartPanel::Setup(StartPanelType panelType) {
    if (panelType == StartPanelType::Update) {
        Show(localizerUpdate, {this, &StartPanel::GoToUpdate});
        panelImageObject->SetActive(false);
    } else if (panelType == StartPanelType::Rodo) {
        Show(localizerRodo, {this, &StartPanel::NextStepAfterRodo});
        panelImageObject->SetActive(false);
        Manager::m.statsManager->OnRodoWindow();
    }
    Host().SetActive(true);
}

void StartPanel::Setup(StartPanelType panelType, Callback<> onButtonPressed) {
    if (panelType == StartPanelType::ContentUpdate) {
        Show(localizerContentUpdate, std::move(onButtonPressed));
    } else if (panelType == StartPanelType::ServerError) {
        Show(localizerServerError, std::move(onButtonPressed));
        panelImage->SetEntry(panelServerErrorImage);
        panelImageObject->SetActive(true);
    }
    Host().SetActive(true);
}

void StartPanel::Show(const Texts& texts, Callback<> action) {
    headText->SetId(texts.head);
    bodyText->SetId(texts.body);
    bottomText->SetId(texts.bottom);
    buttonText->SetId(texts.button);
    // The button may still be hidden from an earlier consent tap.
    SetActive(panelButton, true);
    panelButton->SetOnClick(this, [action = std::move(action)] { action(); });
}

void StartPanel::NextStepAfterRodo() {
    meta::Connection().SendRequest<AcceptPrivacyPolicyReply>(AcceptPrivacyPolicyRequest(),
                                                             {this, &StartPanel::OnConsentAccepted});
    // Hidden while the request is on its way, so a second tap cannot send the consent twice.
    SetActive(panelButton, false);
}

void StartPanel::OnConsentAccepted() {
    const ManagerReferences& m = Manager::m;
    // Otherwise every location of this run would start silent, waiting for an intro.
    m.startPopupManager->isRodoToShow = false;
    // Comes before the pushes below, as it would otherwise take away the new window instead of the
    // splash.
    m.windowManager->Pop();
    // There is none if the content switches it off, or if it failed to load.
    if (m.locationManager->introBundleObject->Object()) {
        m.windowManager->Push<LocationStaticIntroWindow>()->Setup();
    } else {
        // An intro that is enabled but did not load is credited here, since the player cannot play
        // it; one that is switched off brings nothing.
        if (meta::Content().settings.isIntroEnabled) LocationStaticIntroWindow::CreditUnplayedIntro();
        // The intro window, whose OnDestroy would bring the sound back, is not created on this
        // path.
        LocationStaticIntroWindow::FadeInLocationAudio();
        m.menuABTestManager->SpawnMainWindow();
    }
}

void StartPanel::GoToUpdate() {
    Manager::m.playerManager->GoToStore();
}

}  // namespace vantel
