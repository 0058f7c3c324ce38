#pragma once

#include "core/content/SharedRecords.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "meta/world/LureModel.h"
#include "ui/elements/UpdatableElement.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class Localizer;

/// How the lure cards of one rarity look.
struct RarityTheme {
    /// Shown as it stands. Without one the card shows the rarity's name in the player's language.
    std::string rarityTitle;
    /// The two line sprites may be absent.
    std::shared_ptr<Sprite> backgroundGradient, topLines, bottomLines, levelBackground, frame;
    Color rarityTextColor;

    VANTEL_RECORD(RarityTheme, rarityTitle, backgroundGradient, topLines, bottomLines, levelBackground, frame,
                  rarityTextColor);
};

/// The card that stands for the player's lure of one animal. Its template is 300 x 420; scale it to other sizes.
class LureCard : public UpdatableElement<LureModel> {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/LureCard";

    void ShowHighlight(bool shown);
    void ShowGlow(bool shown);
    /// Marks an animal of the current championship or of a running event.
    void CheckLureIndicators();
    bool IsLureLocked() const { return isLureLocked; }

    /// Both may be absent, and every redraw sets them anew.
    Ref<SceneObject> lockedCard;
    Ref<SceneObject> glowingCard;
    /// Whether the badge with the number of upgrades may show.
    bool canShowIndicator = false;

private:
    void OnModelChanged() override;
    void DrawRarity(Rarity rarity);
    void DrawProgress();

    OrderedMap<Rarity, RarityTheme> rarietes;
    Ref<AssetBundleImage> portrait;
    Ref<Image> backgroundGradient, topLines, bottomLines, levelBackground, frame;
    Ref<SceneObject> legendaryElement;
    Ref<Localizer> rarityLabel;
    Ref<AmountDisplayer> level;
    Ref<Localizer> animalName, locationName;
    Ref<SceneObject> fullBar, readyToUpgradeMark, completedMark;
    Ref<Image> filledBar;
    /// The badge, which may be absent.
    Ref<SceneObject> notification;
    Ref<Text> amount;
    Ref<SceneObject> indicators, championshipIndicator, eventIndicator;
    Ref<Animator> animator;
    bool isLureLocked = false;

    VANTEL_FIELDS(LureCard, UpdatableElement<LureModel>, rarietes, portrait, backgroundGradient, topLines, bottomLines,
                  levelBackground, frame, legendaryElement, rarityLabel, level, animalName, locationName, fullBar,
                  readyToUpgradeMark, completedMark, filledBar, notification, lockedCard, glowingCard, amount,
                  indicators, championshipIndicator, eventIndicator, animator);
};

}  // namespace vantel
