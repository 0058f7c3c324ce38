#pragma once

#include "core/audio/AudioManager.h"

namespace vantel {

class DuelState;

/// Plays the hunter's breath while aiming, the shot, and the music of a duel.
class HuntingAudioComponent final : public Component {
    void OnCreate() override;
    void OnMinigameActivation();
    void OnMinigameFinished();
    void OnDuelStarted(std::shared_ptr<DuelState> duel);
    void FadeOutDuelMusic();

    AudioClipData aimingAudio;
    /// The duel's music.
    AudioClipData minigameAudio;
    AudioClipData shootAudio;
    /// In seconds; the locations' music gives way at the same pace.
    float minigameAudioFadeInTime = 1;
    float minigameAudioFadeOutTime = 1;

    AudioManager::PlayId aimingAudioId = 0;
    AudioManager::PlayId minigameAudioId = 0;

    VANTEL_FIELDS(HuntingAudioComponent, Component, aimingAudio, minigameAudio, shootAudio, minigameAudioFadeInTime,
                  minigameAudioFadeOutTime);
};

}  // namespace vantel
