#pragma once

#include <memory>
#include <vector>

#include "core/Vantel.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace vantel {

class AudioComponent;

enum class StarState { HIDDEN, VISIBLE, LAST, UPGRADE };
VANTEL_ENUM(StarState, HIDDEN, VISIBLE, LAST, UPGRADE);

/// One star of a row.
class LevelStarElement : public Component {
public:
    StarState State() const { return starState; }
    /// A state without a sprite hides the image.
    void SetState(StarState state);
    void SetUpgradeBackStar();
    void TurnOffStar();

    Ref<Animator> animator;

private:
    Ref<SceneObject> parent;
    Ref<Image> backStar;
    Ref<Image> image;
    std::shared_ptr<Sprite> starHidden;
    std::shared_ptr<Sprite> starVisible;
    std::shared_ptr<Sprite> starLast;
    std::shared_ptr<Sprite> starUpgrade;
    StarState starState = StarState::HIDDEN;

    VANTEL_FIELDS(LevelStarElement, Component, parent, backStar, image, starHidden, starVisible, starLast, starUpgrade,
                  starState, animator);
};

/// A row of stars. Its last star is a special one, which shows only once it is earned.
class StarsPanel : public Component {
public:
    /// The bonus stars follow the active ones.
    void SetStars(int active, int bonusStars = 0);
    void ShowAllStars(bool immediate);
    /// `delay` is the seconds after each star.
    Routine ShowStarsOneByOne(int count, float delay);
    void ShowGreenStar();

    std::vector<Ref<LevelStarElement>> stars;

private:
    Ref<AudioComponent> audioComponent;
    bool showLastStar = true;

    VANTEL_FIELDS(StarsPanel, Component, stars, audioComponent, showLastStar);
};

}  // namespace vantel
