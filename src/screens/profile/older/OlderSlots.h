/*
 * Declares the building blocks of the older panels, from small parts to whole slots. Elements with
 * a templatePath are created by the panels through FillWithSamples; the others sit inside a slot
 * and are reached through its fields. Setup must run on a slot before its buttons do anything.
 */
#pragma once

#include "core/Vantel.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class SlicedImage;

// A bar with its percentage written on it; both come from one fraction, so they agree.
class ProgressBar : public Component {
public:
    // Takes 0 for empty and 1 for full.
    void SetProgress(float fraction);

private:
    Ref<SlicedImage> fill;
    Ref<Text> label;

    VANTEL_FIELDS(ProgressBar, Component, fill, label);
};

// Shows a count such as 3/10 and marks it done once the count reaches the target.
class LocationProgressCondition : public Component {
public:
    void Setup(int reached, int target);

private:
    Ref<Text> progress;
    Ref<SceneObject> done;

    VANTEL_FIELDS(LocationProgressCondition, Component, progress, done);
};

/// One location's progress, or the level that opens it.
class ProfileProgressSlotElement : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/PlayerProgressSlotElement";

    void Setup(bool isOpen);

private:
    Ref<SceneObject> open, locked;
    Ref<AmountDisplayer> unlockLevel;
    // Their mean share drives progressBar while the slot is open; a locked slot leaves them
    // untouched.
    std::vector<Ref<LocationProgressCondition>> conditions;
    Ref<ProgressBar> progressBar;

    VANTEL_FIELDS(ProfileProgressSlotElement, Component, open, locked, unlockLevel, conditions, progressBar);
};

class AchievementStarElement : public Component {
public:
    // Switches the earned picture only, so the star object itself stays visible.
    void SetEarned(bool value) { earned->SetActive(value); }

private:
    Ref<SceneObject> earned;

    VANTEL_FIELDS(AchievementStarElement, Component, earned);
};

class AchievementSlotElement : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/AchievementSlotElement";

    void Setup();

private:
    Ref<LocationProgressCondition> progress;
    Ref<Text> reward;
    // Earned from the front of the list, so the order here is the order in which they light up.
    std::vector<Ref<AchievementStarElement>> stars;
    Ref<Button> claimButton;
    Ref<Animator> animator;

    VANTEL_FIELDS(AchievementSlotElement, Component, progress, reward, stars, claimButton, animator);
};

/// One animal of a collection.
class CollectionElement : public Component {
public:
    void Setup();

private:
    std::vector<Ref<AchievementStarElement>> stars;
    Ref<SceneObject> lock;
    Ref<Button> button;

    VANTEL_FIELDS(CollectionElement, Component, stars, lock, button);
};

// Shows one of three states: locked, ready to claim or done. A claim moves it from the second to
// the third.
class CollectionRewardSlot : public Component {
public:
    void Setup();

private:
    Ref<SceneObject> locked, done;
    Ref<Button> claimButton;
    Ref<Animator> animator;

    VANTEL_FIELDS(CollectionRewardSlot, Component, locked, done, claimButton, animator);
};

class CollectionSlotElement : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/CollectionsSlot";

    void Setup();

private:
    // The size of this list is the most a slot can show; Setup hides the surplus.
    std::vector<Ref<CollectionElement>> collections;
    Ref<CollectionRewardSlot> rewardSlot;

    VANTEL_FIELDS(CollectionSlotElement, Component, collections, rewardSlot);
};

}  // namespace vantel
