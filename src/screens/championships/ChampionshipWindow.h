#pragma once

#include <optional>

#include "engine/base/OrderedMap.h"
#include "messages/Messages.h"
#include "ui/windows/Window.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace vantel {

class ChampionshipRankingEntryElement;
class ChampionshipThumbnail;
class Localizer;
class VirtualElementGroup;

/// The running championship: its animals with the player's best catches, and the standings as they were at opening.
class ChampionshipWindow : public Window {
public:
    static constexpr std::string_view templatePath = "Gui/Windows/Championships/ChampionshipsWindow";
    static constexpr std::string_view tutorialKey = "ChampionshipTutorialCompletedKey";

    vantel::TopBarVisibility TopBarVisibility() const override {
        return TopBarVisibility::VISIBLE | TopBarVisibility::SHORT;
    }
    std::string TooltipTitle() const override { return "championship_info_tooltip_title"; }
    std::string TooltipDescription() const override { return "championship_info_tooltip_description"; }
    bool MeasureTime() const override;

    void Setup(const GetChampionshipRankingReply& ranking, const GetChampionshipPlayerScoresReply& scores);
    /// Fetches that player's catches and shows them on the thumbnails, until `HidePlayerScores`.
    void ShowPlayerScores(Ref<ChampionshipRankingEntryElement> entry);
    void HidePlayerScores();
    /// Switches to the championship before this one.
    void GetPreviousChampionshipData();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(ShowTutorial()); }
    void OnFreeze() override { HidePlayerScores(); }
    /// The title bar drops its countdown whenever another window has had it.
    void OnUnfreeze() override { ShowCountdown(); }

    Routine ShowTutorial();
    void OnCurrentChampionshipDataReply(const GetChampionshipRankingReply& ranking,
                                        const GetChampionshipPlayerScoresReply& scores);
    void ShowCountdown() const;
    void OnShowRewardsButton();
    void Compare(Ref<ChampionshipRankingEntryElement> entry, const GetChampionshipPlayerScoresReply& scores);

    Ref<SceneObject> content;
    Ref<SceneObject> championshipThumbnailContainer;
    Ref<Button> showRewardsButton;
    Ref<ChampionshipRankingEntryElement> playerChampionshipRankingSlot;
    Ref<VirtualElementGroup> rankingVirtualGroup;
    Ref<SceneObject> emptyNote;
    Ref<SceneObject> leftPanel;
    /// Says whose catches the thumbnails show; it stands above the darkness with them.
    Ref<Localizer> animalsHeading;
    /// During a comparison the thumbnails and the rival's line stand on it, above the darkness.
    Ref<SceneObject> darkOverlay;
    Ref<RectTransform> animalsWindowRect, rankingsWindowRect;

    /// In Unix seconds, while the current championship is shown.
    std::optional<int64_t> endTime;
    /// The player whose line is held.
    std::optional<int64_t> showingPlayerScore;
    Ref<SceneObject> liftedEntry;
    OrderedMap<std::string, Ref<ChampionshipThumbnail>> championshipThumbnails;

    VANTEL_FIELDS(ChampionshipWindow, Window, content, championshipThumbnailContainer, showRewardsButton,
                  playerChampionshipRankingSlot, rankingVirtualGroup, emptyNote, leftPanel, animalsHeading, darkOverlay,
                  animalsWindowRect, rankingsWindowRect);
};

}  // namespace vantel
