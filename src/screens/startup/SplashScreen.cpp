/*
 * Drives the start of the game with two routines that run side by side. Init waits for the three
 * signals counted by initCounter, while FillProgressBar moves the bar by time and not by real
 * loading progress. They meet through two flags: Init sets gameLoaded, the bar then completes its
 * current fill and sets barFull, and GoOn picks the next screen or panel. The Setup with a
 * callback starts no loading and turns the window into a message panel.
 */
#include "screens/startup/SplashScreen.h"

#include <map>

#include "core/Game.h"
#include "core/assets/AssetBundleObject.h"
#include "core/content/ContentManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/math/Random.h"
#include "engine/system/Device.h"
#include "locations/LocationManager.h"
#include "meta/Common.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/PlayerManager.h"
#include "meta/player/StartPopupManager.h"
#include "screens/startup/MenuABTestsManager.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr double barStepSeconds = 0.04;
constexpr float restartedProgress = 0.01f;

}  // namespace

void SplashScreen::Setup(StartPanelType panelType) {
    if (panelType != StartPanelType::Start) return;
    ShuffleLoaderTexts();
    ShowNextLoaderText();
    StartRoutine(FillProgressBar());
    StartRoutine(Init());
    // One of the three counts; the others come from the weapon and from the location, or from the
    // intro if one has to load.
    meta::Connection().onConnected.AddCallback(&initCounter, &Counter::Decrement);
    Manager::m.locationManager->onLocationLoaded.Add(this, &SplashScreen::OnLocationLoaded);
    Manager::m.equipmentManager->onWeaponLoaded.Add(this, &SplashScreen::OnWeaponLoaded);
}

void SplashScreen::Setup(StartPanelType panelType, Callback<> onButtonPressed) {
    progressBar->SetActive(false);
    startPanel->Setup(panelType, std::move(onButtonPressed));
    // A count above 1 means that another splash is on the stack as well.
    if (panelType == StartPanelType::ContentUpdate ||
        Manager::m.windowManager->GetWindowCountInStack<SplashScreen>() > 1)
        StartRoutine(HideBackground());
}

// Shuffles by sorting the ids on random keys: keys 0.7, 0.2 and 0.5 for texts 1, 2 and 3 give the
// order 2, 3, 1. A multimap keeps both texts if two keys are equal.
void SplashScreen::ShuffleLoaderTexts() {
    std::multimap<float, std::string> byChance;
    for (int number = 1; number <= textsCount; ++number)
        byChance.emplace(Random::Shared().Value(), loaderTexts + std::to_string(number));
    for (const auto& [key, id] : byChance) randomLoaderTexts.push_back(id);
}

void SplashScreen::ShowNextLoaderText() {
    // Needs at least one text, or `at` throws. The index stops at the last text, so three texts
    // give 0, 1, 2, 2.
    progressText->SetLocalizerId(randomLoaderTexts.at(currentLoaderText));
    if (currentLoaderText < textsCount - 1) ++currentLoaderText;
}

void SplashScreen::OnLocationLoaded() {
    LocationManager& locations = *Manager::m.locationManager;
    // Later location loads must not lower the start-up counter again.
    locations.onLocationLoaded.Remove(this, &SplashScreen::OnLocationLoaded);
    // The location manager takes no orders before it has a location, and the splash went up before that; so the first
    // location would come in shown behind it, and be drawn for nothing until the splash goes.
    Manager::m.windowManager->SetupLocationVisibility();
    if (!Manager::m.startPopupManager->isRodoToShow || !meta::Content().settings.isIntroEnabled)
        return initCounter.Decrement();

    // The game can do without its intro.
    AssetBundleSceneObject& intro = *locations.introBundleObject;
    // Success and failure both count, so a failed intro cannot hold up the start. The handlers go
    // in before SetEntry, so a result that comes at once is not missed.
    intro.onLoadSucceed.Add(&initCounter, &Counter::Decrement);
    intro.onLoadFailed.Add(&initCounter, &Counter::Decrement);
    intro.SetEntry(locations.CurrentLocationModel()->StaticIntroModel());
}

void SplashScreen::OnWeaponLoaded() {
    Manager::m.equipmentManager->onWeaponLoaded.Remove(this, &SplashScreen::OnWeaponLoaded);
    initCounter.Decrement();
}

Routine SplashScreen::FillProgressBar() {
    // Ends when the bar is full and the game has loaded. A bar that fills too early shows the next
    // text and starts again at 1%; a progress of 1.01 is shown as 100.
    while (currentProgress < 1 || !gameLoaded) {
        if (currentProgress >= 1) {
            ShowNextLoaderText();
            currentProgress = restartedProgress;
        }
        currentProgress += Time::Delta();
        const float shown = std::min(currentProgress, 1.f);
        progressBarFill->SetAnchorMax({shown, progressBarFill->AnchorMax().y});
        progressText->SetAmount(static_cast<int>(shown * 100));
        co_await Seconds(barStepSeconds);
    }
    barFull = true;
}

Routine SplashScreen::Init() {
    // A required update ends the wait without the three signals, as the player cannot go on
    // anyway.
    while (!HasLoaded() && !Manager::m.startPopupManager->needUpdate) {
        // The network is not looked at until the countdown drops below zero; after that it is
        // checked on every frame of the wait. On an error gameLoaded stays false, so this routine
        // does not reach GoOn.
        if (internetCheckTime < 0 && !Device::Current().IsReachable()) {
            Setup(StartPanelType::ServerError, {this, &Game::ReloadGame});
            StartRoutine(HideBackground());
            co_return;
        }
        internetCheckTime -= Time::UnscaledDelta();
        co_await NextFrame{};
    }
    gameLoaded = true;
    co_await Until([this] { return barFull; });
    GoOn();
}

void SplashScreen::GoOn() {
    const StartPopupManager& login = *Manager::m.startPopupManager;
    // A start that is stopped for an update does not count as a session; one that stops for
    // consent does.
    if (!login.needUpdate) PlayerManager::SetSession(PlayerManager::Session() + 1);
    if (login.needUpdate || login.isRodoToShow) {
        progressBar->SetActive(false);
        startPanel->Setup(login.needUpdate ? StartPanelType::Update : StartPanelType::Rodo);
        return;
    }
    Manager::m.windowManager->Pop();
    Manager::m.menuABTestManager->SpawnMainWindow();
}

Routine SplashScreen::HideBackground() {
    // With the location hidden the background stays. Otherwise it goes once both the location and
    // the weapon exist, so that no empty scene shows behind the panel.
    if (!Manager::m.locationManager->LocationVisible()) co_return;
    while (!Manager::m.locationManager->CurrentLocation() || !Manager::m.equipmentManager->Weapon())
        co_await NextFrame{};
    backgroundElements->SetActive(false);
}

}  // namespace vantel
