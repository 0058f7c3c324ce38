/*
 * Runs the location's intro timeline and, when the timeline signals, hands over to the scripted
 * hunt. Setup starts the director, mutes the location and remembers the current gameplay binding.
 * The signal handler prepares the animal and raises startGameplay, which OnFrame turns into the
 * start of the hunt. Skip pays the reward and moves on to the main screen instead. OnDestroy
 * restores the binding and brings the sound back, unless a restart is under way.
 */
#include "screens/startup/LocationStaticIntroWindow.h"

#include "core/assets/AssetBundleObject.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/canvas/controls/Button.h"
#include "hunt/animals/Animal.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/Intro.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/HuntingManager.h"
#include "locations/Location.h"
#include "locations/LocationAudioComponent.h"
#include "locations/LocationManager.h"
#include "locations/batching/LocationBatcher.h"
#include "meta/Common.h"
#include "meta/player/BackpackModel.h"
#include "meta/player/FeatureLockManager.h"
#include "meta/world/AnimalModel.h"
#include "screens/startup/MenuABTestsManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr std::string_view introAnimalId = "cervus_canadensis";
constexpr float audioFadeInSeconds = 1;

// Without a registered location audio there is nothing to change and the call does nothing. Music
// and ambience move together, so one is not left audible under the intro.
void ChangeLocationVolume(float volume, float seconds) {
    AudioManager& audio = *Manager::m.audioManager;
    if (!audio.locationAudio) return;
    audio.ChangeVolume(audio.locationAudio->MusicId(), volume, seconds);
    audio.ChangeVolume(audio.locationAudio->AmbientId(), volume, seconds);
}

}  // namespace

void LocationStaticIntroWindow::FadeInLocationAudio() {
    ChangeLocationVolume(1, audioFadeInSeconds);
}

void LocationStaticIntroWindow::CreditUnplayedIntro() {
    meta::Backpack().currenciesModel->Add(SC, HuntingManager::IntroResult().sc_reward());
    Manager::m.featureLockManager->OnMinigameFinished(true);
}

void LocationStaticIntroWindow::Setup() {
    const ManagerReferences& m = Manager::m;
    skipButton->SetOnClick(this, &LocationStaticIntroWindow::Skip);
    SetActive(skipButton, Engine::IsDebugBuild());
    // Read here, before OnFrame switches to the intro binding, because OnDestroy has to put this
    // value back.
    previousGamplayBindingId = m.huntingManager->CurrentGameplayBindingId();

    // The bundle object must already hold its loaded scene object, since it is used without a
    // check; StartPanel tests for it before it pushes this window.
    intro = m.locationManager->introBundleObject->Object()->GetComponent<StaticIntro>();
    intro->director->Play();
    m.audioManager->PlayAudio(intro->introAudioClip);
    // Zero seconds cuts the sound at once; the return in FadeInLocationAudio takes one second.
    ChangeLocationVolume(0, 0);
    intro->huntAnimal->animator->SetController(intro->huntAnimalAnimatorController);
    intro->signalStartMinigame.Add(this, &LocationStaticIntroWindow::OnStartMinigameSignal);
    if (const auto batcher = m.locationManager->CurrentLocation()->vegetationBatcher) batcher->SetEnabled(false);
}

void LocationStaticIntroWindow::OnStartMinigameSignal() {
    intro->huntAnimal->SetAnimalModel(AnimalModel::GetModel(introAnimalId));
    startGameplay = true;
}

void LocationStaticIntroWindow::OnFrame() {
    // The exchange reads and clears the flag in one step, so one signal starts the gameplay once
    // and not again on the next frame.
    if (!std::exchange(startGameplay, false)) return;
    Manager::m.huntingManager->SetCurrentGameplayBindingId(HuntingManager::introBinding);
    Manager::m.huntingManager->StartGameplay(intro->huntAnimal);
}

void LocationStaticIntroWindow::Skip() {
    // Set before the windows are popped, because OnDestroy reads it to decide whether the player
    // position and the camera lean need a reset.
    isSkip = true;
    CreditUnplayedIntro();
    Manager::m.windowManager->PopUntil(WindowKind::Main);
    Manager::m.windowManager->Pop();
    Manager::m.menuABTestManager->SpawnMainWindow();
}

void LocationStaticIntroWindow::OnDestroy() {
    const ManagerReferences& m = Manager::m;
    m.huntingManager->SetCurrentGameplayBindingId(previousGamplayBindingId);
    // A restart takes the rest away by itself.
    if (m.locationManager->Host().IsAwaitingDestruction()) return;

    // The intro is empty if the window goes before Setup has run.
    if (intro) SetActive(intro, false);
    m.locationManager->introBundleObject->SetEntry({});
    if (isSkip) {
        m.cameraManager->playerPositioner->SetDefaultPosition();
        m.cameraManager->cameraLean->ResetPosition();
    }
    FadeInLocationAudio();
}

}  // namespace vantel
