/*
 * Declares the two championship popups, which lie over the top bar and do not fill the screen.
 * Each is to be filled by its Setup after it is created from its template. In the first, the place
 * alone decides the pictures; in the second, the contents of the reward decide which text and
 * button label appear. Some of their methods are also registered by name.
 */
#pragma once

#include "messages/Messages.h"
#include "screens/rewards/RewardWindowBase.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AnimatedAmountDisplayer;
class Localizer;

/// Tells the player's new place with a cup, which is the more adorned the better the place.
class ChampionshipProgressWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/ChampionshipProgressWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::ON_IF_SETTINGS; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    void Setup(int position);
    void OnWindowClicked();

private:
    using Picture = std::shared_ptr<Sprite>;

    // The pictures for one place; a null one means that the part is not shown.
    struct Look {
        Picture trophy, shadow, ribbon, leftLaure, rightLaure;
    };

    Look LookOf(int position) const;

    Ref<Text> trophyText;
    Ref<Localizer> positionText;
    // One set of pictures per place, from which LookOf chooses; the default ones serve every place
    // after the third.
    Picture firstPlaceTrophy, secondPlaceTrophy, thirdPlaceTrophy, defaultTrophy;
    Picture firstPlaceShadow, secondPlaceShadow, thirdPlaceShadow, defaultShadow;
    Picture leftLaureFirstPlace, rightLaureFirstPlace, leftLaureSecondPlace, rightLaureSecondPlace;
    // The third place has a ribbon but no laurels.
    Picture ribbonFirstPlace, ribbonSecondPlace, ribbonThirdPlace;
    // These are switched on and off as wholes, while the images below only receive their sprites.
    Ref<SceneObject> wings, ribbon, laures;
    Ref<Image> trophy, leftShadow, rightShadow, ribbonImage, laureLeft, laureRight;

    VANTEL_FIELDS(ChampionshipProgressWindow, Window, trophyText, positionText, firstPlaceTrophy, secondPlaceTrophy,
                  thirdPlaceTrophy, defaultTrophy, firstPlaceShadow, secondPlaceShadow, thirdPlaceShadow, defaultShadow,
                  leftLaureFirstPlace, rightLaureFirstPlace, leftLaureSecondPlace, rightLaureSecondPlace,
                  ribbonFirstPlace, ribbonSecondPlace, ribbonThirdPlace, wings, ribbon, laures, trophy, leftShadow,
                  rightShadow, ribbonImage, laureLeft, laureRight);
    // Setup attaches no click handler, so the method is listed here to be reached by name;
    // renaming it can break a template that uses it.
    VANTEL_METHODS(ChampionshipProgressWindow, OnWindowClicked);
};

/// The end of a championship or of a ranked event: the final place, the score and what they earned.
class ChampionshipRewardWindow : public RewardWindowBase {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/ChampionshipRewardWindow";

    bool IsFullscreen() const override { return false; }
    LocationVisibility ShowLocation() const override { return LocationVisibility::SETTINGS_INHERIT; }
    ESortLayer SortLayer() const override { return ESortLayer::ABOVE_TOP_BAR; }
    vantel::TopBarVisibility TopBarVisibility() const override { return TopBarVisibility::DISABLED; }

    /// Only an event has a banner and a name, which is a text id.
    void Setup(int place, int score, const GrantedItemPackInfo& reward, const AssetBundleEntry& bannerImage,
               const std::string& eventName);

private:
    // Starts the count of the score; when that ends, BumpScoreText plays the bump. Setup does not
    // start it.
    void AnimateScoreText();
    void BumpScoreText();

    Ref<Localizer> mainText;
    Ref<AssetBundleImage> eventImageBanner;
    Ref<AmountDisplayer> positionAmount;
    // Setup gives it the final score, so that must come before AnimateScoreText.
    Ref<AnimatedAmountDisplayer> scoreAmount;
    // After Setup exactly one of the two is shown, depending on whether the reward holds anything.
    Ref<SceneObject> claimRewardText, noRewardText;
    Ref<Button> claimButton;
    // Its text id is replaced only when there is nothing to claim; otherwise the template's label
    // stays.
    Ref<Localizer> claimButtonLocalizer;

    VANTEL_FIELDS(ChampionshipRewardWindow, RewardWindowBase, mainText, eventImageBanner, positionAmount, scoreAmount,
                  claimRewardText, noRewardText, claimButton, claimButtonLocalizer);
    VANTEL_METHODS(ChampionshipRewardWindow, AnimateScoreText, BumpScoreText);
};

}  // namespace vantel
