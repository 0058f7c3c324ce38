#pragma once

#include <memory>

#include "core/audio/AudioManager.h"

namespace vantel {

class DuelState;

/// Plays a location's music and its ambient loop for as long as its scene is loaded. A duel fades the music out.
class LocationAudioComponent : public Component {
public:
    /// In seconds, for all locations; the hunt's audio sets them to those of the duel's music.
    static inline float minigameAudioFadeInTime = 0;
    static inline float minigameAudioFadeOutTime = 0;

    AudioManager::PlayId MusicId() const { return musicId; }
    AudioManager::PlayId AmbientId() const { return ambientId; }

    AudioClipData locationMusic;
    AudioClipData locationAmbient;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSettingsChanged(AudioClipType type, bool isOn);
    void OnDuelStarted(const std::shared_ptr<DuelState>& duel);
    /// Unless it is playing already.
    void Play(const AudioClipData& loop, AudioManager::PlayId& id);

    Ref<AudioManager> audioManager;
    AudioManager::PlayId musicId = 0;
    AudioManager::PlayId ambientId = 0;

    VANTEL_FIELDS(LocationAudioComponent, Component, locationMusic, locationAmbient);
};

}  // namespace vantel
