#pragma once

#include "engine/animation/Animator.h"
#include "hunt/hud/HuntWindow.h"

namespace vantel {

class AnimalModel;
class GameHUDCommon;
class GameplayRing;

/// Base of the heads-up displays. Its animator has the triggers "Sonar" (the prey is in the scope), "Balance" (the
/// player aims) and "Hide". A display is pushed from the template that its gameplay binding names, so none of them
/// has a template path of its own.
class AGameHUD : public HuntWindow {
public:
    /// The factor by which the weapon's accuracy widens the heart.
    static float HeartIncreaseStat();

    /// Right after it is pushed.
    virtual void Setup();
    /// The weapon has zoomed in. There is no animal when the hunt has several.
    virtual void ShowStartHuntUI(const AnimalModel* animal);
    virtual void OnMinigameFinished(bool isSuccess);

    void SetSonar(int minPoints, int maxPoints, const AnimalModel* animal = nullptr) const;
    /// Runs one of its own rings from value 0 to 1.
    void Blink(GameplayRing& ring);

    Ref<GameHUDCommon> common;

protected:
    virtual void OnMinigameActivation();
    virtual void OnProgressUpdate(float /*fill*/, bool /*isInComboZone*/) {}
    virtual void OnNextAnimal();

    void OnFreeze() override { SetShown(false); }
    void OnUnfreeze() override { SetShown(true); }

    /// From the crosshair to where the object is on screen, in canvas units.
    Vec2 OffsetFromCrosshair(const SceneObject& object) const;

    Ref<Animator> mainAnimator;

private:
    void SetShown(bool shown);
    Routine RunBlink(GameplayRing* ring);

    RoutineHandle blinking;

    VANTEL_FIELDS(AGameHUD, HuntWindow, common, mainAnimator);
};

}  // namespace vantel
