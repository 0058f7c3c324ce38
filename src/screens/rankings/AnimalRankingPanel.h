/*
 * Declares the animal tab, its row component and the plain state that passes between them. The
 * panel builds a list of states from a server reply and the list sets up one slot from each. The
 * panel also keeps a link to its window, through which a chosen row opens the detailed ranking.
 */
#pragma once

#include "core/content/SharedRecords.h"
#include "messages/Messages.h"
#include "screens/rankings/RankingWindow.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
class Sprite;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class AnimalModel;
class AssetBundleImage;
class Localizer;
class LocationModel;
class LocationSelector;
class PlayerInfo;
class RankingPlaceElement;

/// The leader of one animal's ranking, and the local player's place in it.
struct AnimalRankingState {
    int position = 0;
    // The leader's score, rounded to a whole number when the reply is read.
    int points = 0;
    // Must not be null, since the slot reads its name, icon and rarity without a check.
    std::shared_ptr<AnimalModel> animal;
    // Held by value, so the state stays usable after the reply it was copied from is gone.
    PlayerPublicInfo playerInfo;
    // 0 means that the local player has no place, and is drawn as dashes.
    int currentPlayerPosition = 0;
};

/// One animal's line.
class AnimalRankingSlot : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/RankingsElements/AnimalRankingElement";

    void Setup(const AnimalRankingState& state);

private:
    Ref<Localizer> animalName;
    Ref<AssetBundleImage> animalIcon;
    Ref<Image> background;
    Ref<AmountDisplayer> pointDisplayer;
    Ref<PlayerInfo> playerInfo;
    Ref<RankingPlaceElement> playerPosition;
    // Background for each rarity, looked up when the slot is set up.
    OrderedMap<Rarity, std::shared_ptr<Sprite>> raritySprites;

    VANTEL_FIELDS(AnimalRankingSlot, Component, animalName, animalIcon, background, pointDisplayer, playerInfo,
                  playerPosition, raritySprites);
};

/// The record holder of every animal of one location, or of all.
class AnimalRankingPanel : public RankingPanel {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Ranking/AnimalRankingPanel";

    std::string TabLabel() const override { return "rankings_tab_animals"; }
    void Setup(RankingWindow& window) override;
    void OnTabHidden() override;

    // Needs Setup to have run, because it works through rankingWindow.
    void ShowDetailedRanking(std::shared_ptr<AnimalModel> animal);
    void OnLocationRankingReply(const GetLocationPreyRankingReply& reply, std::shared_ptr<LocationModel> location);

    /// What the tutorial points at. The row is empty until the list has one.
    Ref<RectTransform> FirstRow() const;
    Ref<RectTransform> LocationsArea() const;

private:
    void OnLocationSelected(std::shared_ptr<LocationModel> location);

    Ref<LocationSelector> locationSelector;
    Ref<VirtualElementGroup> rankingGroup;
    // Shown when a reply leaves no rows to list.
    Ref<SceneObject> emptyNote;
    Ref<VirtualElementScrollSelection> rankingSelection;
    Ref<ScrollView> locationScroll, rankingScroll;

    // Set in Setup rather than listed among the fields below.
    Ref<RankingWindow> rankingWindow;
    // The location whose reply is still expected. It is reset to null once that reply is accepted.
    std::shared_ptr<LocationModel> awaitedRankingModel;

    VANTEL_FIELDS(AnimalRankingPanel, RankingPanel, locationSelector, rankingGroup, emptyNote, rankingSelection,
                  locationScroll, rankingScroll);
};

}  // namespace vantel
