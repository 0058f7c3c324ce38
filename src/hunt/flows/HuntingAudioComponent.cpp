/*
 * Starts, fades and stops sounds through the audio manager in answer to minigame events and duels.
 * The two play ids link the handlers: a start stores its id, and the later stop or fade reads it.
 * A duel's music rises from silence and fades out once the duel has a result.
 */
#include "hunt/flows/HuntingAudioComponent.h"

#include "core/util/ExtensionMethods.h"
#include "hunt/HuntEvents.h"
#include "locations/LocationAudioComponent.h"
#include "meta/duels/DuelManager.h"

namespace vantel {
namespace {

AudioManager& Audio() {
    return *Manager::m.audioManager;
}

}  // namespace

void HuntingAudioComponent::OnCreate() {
    LocationAudioComponent::minigameAudioFadeInTime = minigameAudioFadeInTime;
    LocationAudioComponent::minigameAudioFadeOutTime = minigameAudioFadeOutTime;
    Manager::m.duelManager->onDuelStarted.Add(this, &HuntingAudioComponent::OnDuelStarted);
    MinigameEvents::onMinigameActivation.Add(this, &HuntingAudioComponent::OnMinigameActivation);
    MinigameEvents::onMinigameFinished.Add(this, &HuntingAudioComponent::OnMinigameFinished);
}

void HuntingAudioComponent::OnMinigameActivation() {
    // A second activation with no finish in between would overwrite the id, and the first sound
    // could no longer be stopped.
    Audio().StopAudio(aimingAudioId);
    aimingAudioId = Audio().PlayAudio(aimingAudio);
}

void HuntingAudioComponent::OnMinigameFinished() {
    Audio().PlayAudio(shootAudio);
    Audio().StopAudio(aimingAudioId);
}

void HuntingAudioComponent::OnDuelStarted(std::shared_ptr<DuelState> duel) {
    duel->duelResultInfo.onValueChanged.Add(this, [this, result = &duel->duelResultInfo] {
        if (result->Value()) FadeOutDuelMusic();
    });
    Audio().StopAudio(minigameAudioId);
    minigameAudioId = Audio().PlayAudio(minigameAudio);
    Audio().ChangeVolume(minigameAudioId, 0, 0);
    Audio().ChangeVolume(minigameAudioId, minigameAudio.volume, minigameAudioFadeInTime);
}

void HuntingAudioComponent::FadeOutDuelMusic() {
    Audio().ChangeVolume(minigameAudioId, 0, minigameAudioFadeOutTime);
    // The id is captured by value: a duel that starts during the fade stores a new id, and its
    // music must not be stopped here.
    DelayedAction(*this, {this, [play = minigameAudioId] { Audio().StopAudio(play); }}, minigameAudioFadeOutTime);
}

}  // namespace vantel
