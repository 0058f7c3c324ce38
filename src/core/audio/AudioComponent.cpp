#include "core/audio/AudioComponent.h"

namespace vantel {

void AudioComponent::PlayAudio(int index) {
    if (HasClip(index) && Manager::m.audioManager)
        lastPlayedIds[index] = Manager::m.audioManager->PlayAudio(audioClips[index]);
}

void AudioComponent::StopAudio(int index) {
    const AudioManager::PlayId* id = lastPlayedIds.Find(index);
    if (HasClip(index) && id != nullptr && Manager::m.audioManager) Manager::m.audioManager->StopAudio(*id);
}

void AudioComponent::StopAll() {
    for (int index = 0; index < ClipCount(); ++index) StopAudio(index);
}

bool AudioComponent::HasClip(int index) const {
    if (index >= 0 && index < ClipCount() && audioClips[index]) return true;
    Log::Warning("No audio clip data attached to {} for id {} ", Host().Name(), index);
    return false;
}

}  // namespace vantel
