#pragma once

#include <memory>
#include <vector>

#include "engine/base/Owner.h"

namespace engine {

class AudioClip;

/// The speakers. Without this service the game is silent, and otherwise the same.
class AudioDevice {
public:
    /// Opens the default device and provides the service; logs a warning and gives false when there is none.
    static bool Open();

    AudioDevice() = delete;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Each source sounds one clip at a time.
    void Play(const Owner& source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    void SetVolume(const Owner& source, float volume);
    void Stop(const Owner& source);
    void SetAudible(bool audible);
    /// How many sources the device is sounding.
    int VoiceCount() const;

private:
    struct Voice {
        Lifetime source;
        std::shared_ptr<AudioClip> clip;
    };

    explicit AudioDevice(int channelCount);
    /// -1 when the source has none.
    int ChannelOf(const Owner& source) const;

    /// One for each mixer channel.
    std::vector<Voice> voices;
};

}  // namespace engine
