#pragma once

#include <memory>

#include "core/audio/AudioManager.h"

namespace engine {
class AnimatorController;
class TimelineDirector;
}  // namespace engine

namespace vantel {

class Animal;
class Location;

/// The root of a location's first-start intro.
class StaticIntro : public Component {
public:
    /// The timeline calls this when the scripted hunt is to begin.
    void SignalStartMinigame() { signalStartMinigame(); }

    Ref<TimelineDirector> director;
    Ref<Animal> huntAnimal;
    std::shared_ptr<AnimatorController> huntAnimalAnimatorController;
    AudioClipData introAudioClip;

    Event<> signalStartMinigame;

    VANTEL_FIELDS(StaticIntro, Component, director, huntAnimal, huntAnimalAnimatorController, introAudioClip);
    VANTEL_METHODS(StaticIntro, SignalStartMinigame);
};

/// The camera of a cut scene. While it is on, the rig and the merging of vegetation are off; when it goes off, the
/// player's view goes on from where it stands.
class IntroCamera : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandOverToRig();

    Ref<Location> location;

    VANTEL_FIELDS(IntroCamera, Component);
};

}  // namespace vantel
