#pragma once

#include "core/audio/AudioManager.h"
#include "engine/base/OrderedMap.h"

namespace vantel {

/// The clips of an element, played by their place in the list: `<AudioComponent audioClips="tick chime"/>`.
class AudioComponent : public Component {
public:
    int ClipCount() const { return static_cast<int>(audioClips.size()); }

    void PlayAudio(int index = 0);
    /// Stops the latest play of that clip.
    void StopAudio(int index = 0);
    void StopAll();

private:
    /// Warns when there is none.
    bool HasClip(int index) const;

    std::vector<AudioClipData> audioClips;
    OrderedMap<int, AudioManager::PlayId> lastPlayedIds;

    VANTEL_FIELDS(AudioComponent, Component, audioClips);
    VANTEL_METHODS(AudioComponent, PlayAudio, StopAudio, StopAll);
};

}  // namespace vantel
