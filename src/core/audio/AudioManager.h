#pragma once

#include <memory>
#include <vector>

#include "core/Manager.h"
#include "engine/audio/AudioSource.h"

namespace vantel {

class LocationAudioComponent;

enum class AudioClipType { SOUND, MUSIC };
VANTEL_ENUM(AudioClipType, SOUND, MUSIC);

/// A clip and how it is played. Templates write an element with these fields, or only the clip's name.
struct AudioClipData {
    static AudioClipData Parse(std::string_view clipName);

    /// Whether there is a clip.
    explicit operator bool() const { return clip != nullptr; }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool isLooping = false;
    AudioClipType type = AudioClipType::SOUND;

    VANTEL_RECORD(AudioClipData, clip, volume, isLooping, type);
};

/// Plays every sound through a pool of sources, as far as the player's switches allow.
class AudioManager : public Manager {
public:
    /// Names one play; 0 names none. Using the id of a play that has ended does nothing.
    using PlayId = uint32_t;

    /// 0 when the clip's type is switched off.
    PlayId PlayAudio(const AudioClipData& data);
    void StopAudio(PlayId id);
    /// At once, or over that many scaled seconds.
    void ChangeVolume(PlayId id, float targetVolume, float seconds);
    bool IsPlaying(PlayId id) const { return static_cast<bool>(SourceOf(id)); }

    bool SoundEnabled() const;
    bool MusicEnabled() const;

    /// A type was switched on or off, or set to what it was.
    Event<AudioClipType, bool> OnSettingsChanged;
    /// The current location's; it enters itself here.
    Ref<LocationAudioComponent> locationAudio;
    bool hasHadLocation = false;

private:
    static constexpr int initialPoolSize = 15;

    /// A source and the last play started on it.
    struct Voice {
        Ref<AudioSource> source;
        PlayId id = 0;
        AudioClipType type = AudioClipType::SOUND;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnSwitched(AudioClipType type, bool isOn);
    Voice& AddVoice();
    /// Empty unless that play is still going.
    Ref<AudioSource> SourceOf(PlayId id) const;
    Routine Fade(PlayId id, float targetVolume, float seconds);

    std::vector<Voice> sourcePool;
    PlayId counter = 0;

    VANTEL_FIELDS(AudioManager, Manager);
};

}  // namespace vantel
