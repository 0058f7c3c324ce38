#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, equally loud from anywhere. It keeps time by the engine's real clock, so it ends on time
/// with or without a device, and ignores the time scale.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    /// Clamped to 0..1; also changes what is playing.
    void SetVolume(float value);
    bool IsLooping() const { return loop; }
    /// Counts from the next `Play`.
    void SetLooping(bool value) { loop = value; }

    /// Starts from the beginning. Does nothing without a clip, or unless active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return Time::Real() < endsAt; }

    void OnFieldsChanged() override { SetVolume(volume); }

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;

    /// In real seconds.
    double endsAt = 0;

    VANTEL_FIELDS(AudioSource, Component, clip, volume, loop);
    VANTEL_METHODS(AudioSource, Play, Stop);
};

/// The ears of the scene: they hear nothing while the program is in the background.
class AudioListener : public Component {
    void OnEnable() override { OnPause(false); }
    void OnPause(bool paused) override;

    VANTEL_FIELDS(AudioListener, Component);
};

void RegisterAudioComponents();

}  // namespace engine
