/*
 * Plays a location's music and ambient loops for as long as the location exists. OnStart registers
 * the component with the audio manager, starts both loops and subscribes to settings and duels;
 * OnDestroy stops the loops. The two play ids tie these steps together, since volume changes and
 * stops go through them. Without an audio manager nothing is started or subscribed.
 */
#include "locations/LocationAudioComponent.h"

#include "core/content/ContentManager.h"
#include "meta/duels/DuelManager.h"
#include "meta/duels/DuelState.h"
#include "meta/player/StartPopupManager.h"

namespace vantel {

void LocationAudioComponent::OnStart() {
    const ManagerReferences& m = Manager::m;
    audioManager = m.audioManager;
    if (!audioManager) return;
    audioManager->locationAudio = this;
    // The flag is kept in the audio manager, so it outlasts this location and is false only for
    // the first one.
    const bool isFirstLocation = !std::exchange(audioManager->hasHadLocation, true);
    Play(locationMusic, musicId);
    Play(locationAmbient, ambientId);
    audioManager->OnSettingsChanged.Add(this, &LocationAudioComponent::OnSettingsChanged);

    if (m.duelManager) {
        m.duelManager->onDuelStarted.Add(this, &LocationAudioComponent::OnDuelStarted);
        const auto& duel = m.duelManager->CurrentDuel();
        if (duel && duel->duelResultInfo.Value()) audioManager->ChangeVolume(musicId, 0, 0);
    }
    // The intro of the first start fades them in.
    if (isFirstLocation && m.startPopupManager && m.startPopupManager->isRodoToShow &&
        m.contentManager->Content().settings.isIntroEnabled) {
        // The loops are already running and are only silenced, so a later fade needs nothing but a
        // change of volume.
        audioManager->ChangeVolume(musicId, 0, 0);
        audioManager->ChangeVolume(ambientId, 0, 0);
    }
}

void LocationAudioComponent::OnDestroy() {
    if (!audioManager) return;
    audioManager->StopAudio(musicId);
    audioManager->StopAudio(ambientId);
}

void LocationAudioComponent::OnSettingsChanged(AudioClipType type, bool isOn) {
    // Only switching on is handled here, and only for the loop of that type.
    if (isOn && locationMusic.type == type) Play(locationMusic, musicId);
    if (isOn && locationAmbient.type == type) Play(locationAmbient, ambientId);
}

void LocationAudioComponent::OnDuelStarted(const std::shared_ptr<DuelState>& duel) {
    // The music fades out as the duel starts and returns to the clip's own volume once a result is
    // there.
    duel->duelResultInfo.onStateChanged.Add(this, [this](const auto& result) {
        if (result.Value()) audioManager->ChangeVolume(musicId, locationMusic.volume, minigameAudioFadeInTime);
    });
    audioManager->ChangeVolume(musicId, 0, minigameAudioFadeOutTime);
}

void LocationAudioComponent::Play(const AudioClipData& loop, AudioManager::PlayId& id) {
    // An empty clip is skipped, and a loop that still plays keeps its id, so repeated calls do not
    // stack a second copy.
    if (loop && !audioManager->IsPlaying(id)) id = audioManager->PlayAudio(loop);
}

}  // namespace vantel
