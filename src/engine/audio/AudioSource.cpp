/*
 * Keeps the playing state of a source by the clock and passes its sounds to the device, if there
 * is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Services.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (auto* device = Services::Find<AudioDevice>()) device->SetVolume(*this, volume);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Set even without a device: a 2 second clip started at 10 plays until 12, and a loop until
    // `Stop`.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->Length();
    if (auto* device = Services::Find<AudioDevice>()) device->Play(*this, clip, volume, loop);
}

void AudioSource::Stop() {
    endsAt = 0;
    if (auto* device = Services::Find<AudioDevice>()) device->Stop(*this);
}

void AudioListener::OnPause(bool paused) {
    // Only the master volume changes, so sounds run on unheard and stay in step with `endsAt`.
    if (auto* device = Services::Find<AudioDevice>()) device->SetAudible(!paused);
}

void RegisterAudioComponents() {
    ComponentTypes::Add<AudioSource, AudioListener>();
}

}  // namespace engine
