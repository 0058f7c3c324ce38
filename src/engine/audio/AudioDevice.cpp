/*
 * Plays clips through SDL_mixer on behalf of sources. `Open` starts the audio system and provides
 * the device as a service, and the destructor shuts both down. In between, `voices` records which
 * source last used each mixer channel, its index being the channel number, and `Play`, `SetVolume`
 * and `Stop` find their channel through it.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr int samplesPerSecond = 44100;
/// 23 ms: short enough for a click to feel immediate, long enough not to crackle on a busy machine.
constexpr int samplesPerBuffer = 1024;
constexpr int mixerChannels = 32;

// A volume of 0.5 becomes 64 of the mixer's 128.
int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

bool AudioDevice::Open() {
    if (Services::Find<AudioDevice>() != nullptr) return true;
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialised || Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) != 0) {
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        // Undoes the first step when only the second failed, so a failed `Open` leaves no audio
        // subsystem running.
        if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Services::Provide<AudioDevice>(std::shared_ptr<AudioDevice>(new AudioDevice(mixerChannels)));
    return true;
}

AudioDevice::AudioDevice(int channelCount) : voices(Mix_AllocateChannels(channelCount)) {
    SetAudible(true);
}

AudioDevice::~AudioDevice() {
    // Playback halts before the clips are let go, as the mixer reads their samples while it plays.
    Mix_HaltChannel(-1);
    voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// May also find a sound that has ended by itself, since its entry stays until the source stops or
// the channel is reused.
int AudioDevice::ChannelOf(const Owner& source) const {
    const auto found = std::ranges::find(voices, source.Life(), &Voice::source);
    return found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

void AudioDevice::Play(const Owner& source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    // Clears the source's old entry, so that it never has two and `ChannelOf` has one answer.
    Stop(source);
    if (!clip->samples) clip->samples.reset(Mix_LoadWAV(clip->file.c_str()), &Mix_FreeChunk);
    if (!clip->samples) return Log::Error("Could not play {}: {}", clip->Name(), Mix_GetError());

    // Gives -1 when every channel is busy; the new sound is then dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    voices.at(channel) = {source.Life(), clip};
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, clip->samples.get(), loop ? -1 : 0);
}

void AudioDevice::SetVolume(const Owner& source, float volume) {
    if (const int channel = ChannelOf(source); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void AudioDevice::Stop(const Owner& source) {
    if (const int channel = ChannelOf(source); channel >= 0) {
        Mix_HaltChannel(channel);
        voices[channel] = {};
    }
}

void AudioDevice::SetAudible(bool audible) {
    Mix_MasterVolume(audible ? MIX_MAX_VOLUME : 0);
}

int AudioDevice::VoiceCount() const {
    return Mix_Playing(-1);
}

}  // namespace engine
