/*
 * Declares the ranking of a single animal as a component that can sit in the rankings window or in
 * a small window that wraps it. Replies become states, and each state fills one slot, which leaves
 * place, player and points to RankingRow and adds weight and stars. The same slot type draws the
 * top list and the player's own line.
 */
#pragma once

#include "messages/Messages.h"
#include "screens/rankings/RankingRow.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
}

namespace vantel {

class AnimalModel;
class AnimalOnBaseDisplayer;
class AssetBundleImage;
class Localizer;
class StarsPanel;
class VirtualElementGroup;

/// One hunter's best catch. By default it is the local player, without one.
struct DetailedAnimalRankingState {
    // 0 means no place and is drawn as dashes.
    int position = 0;
    // Null stands for the local player.
    std::shared_ptr<PlayerPublicInfoModel> playerInfo;
    float weight = 0;
    int stars = 0;
    int points = 0;
};

/// One hunter's line.
class DetailedAnimalRankingSlot : public RankingRow {
public:
    static constexpr std::string_view templatePath = "Gui/RankingsElements/DetailedAnimalRankingElement";

    // Also takes a default state, which the own line gets while a reply is awaited.
    void Setup(const DetailedAnimalRankingState& state);

private:
    Ref<AmountDisplayer> animalWeight;
    Ref<StarsPanel> stars;

    VANTEL_FIELDS(DetailedAnimalRankingSlot, RankingRow, animalWeight, stars);
};

/// The best hunters of one animal, with the player's own line below them.
class DetailedAnimalRanking : public Component {
public:
    void Setup(std::shared_ptr<AnimalModel> animal);
    // The animal is the one the request was made for, and is compared with awaitedRankingModel to
    // drop stale replies.
    void OnRankingReply(const GetPreyRankingReply& reply, std::shared_ptr<AnimalModel> animal);

private:
    // Replaces all rows and the own line, so empty arguments serve as a reset.
    void ShowRows(const std::vector<DetailedAnimalRankingState>& top, const DetailedAnimalRankingState& own);
    void OnReturnButton();

    Ref<Localizer> animalName;
    Ref<AssetBundleImage> animalImage;
    Ref<VirtualElementGroup> virtualGroup;
    Ref<SceneObject> emptyNote;
    Ref<DetailedAnimalRankingSlot> playerSlot;
    Ref<Button> returnButton;
    /// May be absent.
    Ref<AnimalOnBaseDisplayer> animalDisplayer;

    // The animal last passed to Setup. It stays set after the reply, unlike the location in
    // AnimalRankingPanel.
    std::shared_ptr<AnimalModel> awaitedRankingModel;

    VANTEL_FIELDS(DetailedAnimalRanking, Component, animalName, animalImage, virtualGroup, emptyNote, playerSlot,
                  returnButton, animalDisplayer);
};

/// One animal's ranking by itself, for the album and the profile.
class DetailedAnimalRankingWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Ranking/DetailedAnimalRankingWindow";

    static void Open(std::shared_ptr<AnimalModel> animal);

    // The return type needs its namespace because the method's own name hides the type inside the
    // class. Before a :: the lookup skips functions, so the body can use the short form.
    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }

    // Only forwards the animal. The component does the request and the drawing.
    void Setup(std::shared_ptr<AnimalModel> animal) { ranking->Setup(std::move(animal)); }

private:
    Ref<DetailedAnimalRanking> ranking;

    VANTEL_FIELDS(DetailedAnimalRankingWindow, Window, ranking);
};

}  // namespace vantel
