#pragma once

#include "core/audio/AudioManager.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace vantel {

/// Plays a sound at every click on its object.
class ButtonAudioComponent : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (!turnOff && Manager::m.audioManager) Manager::m.audioManager->PlayAudio(audioClipData);
    }

    AudioClipData audioClipData;
    bool turnOff = false;

    VANTEL_FIELDS(ButtonAudioComponent, Component, audioClipData, turnOff);
};

}  // namespace vantel
