/*
 * Requests a player's profile from the server and spreads the answer over the player block, the
 * statistic rows, the best hunt and the duel rank. Setup sends the request and wires the buttons
 * at once, so the panel is usable before PlayerProfileReply runs. isPlayer decides whether the
 * name and Facebook buttons are offered. After a Facebook link, UpdateFacebookInfo patches the
 * model held by the player block instead of asking the server again.
 */
#include "screens/profile/PlayerProfileStatPanel.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/player/PlayerManager.h"
#include "meta/world/AnimalModel.h"
#include "platform/social/FacebookManager.h"
#include "screens/album/AnimalOnBaseDisplayer.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/profile/ProfilePopups.h"
#include "screens/rankings/DetailedAnimalRanking.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/StarsPanel.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void PlayerStatisticElement::Setup(const PlayerStatInfo& stat) {
    const std::string nameId = "statistics_" + MemberName(stat.player_stat_type());
    const auto index = static_cast<size_t>(stat.player_stat_type());
    // A statistic newer than the icon list gets no sprite instead of reading past the end.
    icon->SetSprite(index < icons.size() ? icons[index] : nullptr);

    // The most hunted animal comes as "animal:count".
    const std::string& text = stat.value();
    const size_t colon = stat.player_stat_type() == MOST_HUNTED_ANIMAL ? text.find(':') : std::string::npos;
    // For "fox:12" the colon is at 3, so "fox" is looked up and "12" is shown. Without a colon, or
    // with an unknown animal, the whole text is shown and the name gets an empty argument.
    const auto animal = colon != std::string::npos ? AnimalModel::GetModel(text.substr(0, colon)) : nullptr;
    statName->SetText(nameId, animal ? animal->Name() : std::string());
    value->SetTextDontTranslate(animal ? text.substr(colon + 1) : text);
}

void PlayerProfileStatPanel::Setup(int64_t playerId, bool showsOwn) {
    // The local player's panel is set up once; a repeated call would send the request again.
    if (isPlayer && showsOwn) return;
    isPlayer = showsOwn;
    GetPlayerProfileStatsRequest request;
    request.set_player_id(playerId);
    meta::Connection().SendRequest<GetPlayerProfileStatsReply>(request,
                                                               {this, &PlayerProfileStatPanel::PlayerProfileReply});

    if (isPlayer) {
        // The window opens by itself once. The flag is set only when a change is available, so
        // until then a later visit tries again.
        if (Preferences::GetInt(showedChangeNameWindowKey) == 0 && Manager::m.playerManager->NameChangeAvailable()) {
            Preferences::SetInt(showedChangeNameWindowKey, 1);
            ChangeNameWindow::Open();
        }
        changeNameButton->SetOnClick(this, &ChangeNameWindow::Open);
    } else {
        // Nothing here shows the button again; PlayerProfileWindow makes a new panel before each
        // Setup.
        SetActive(changeNameButton, false);
    }

    RefreshFacebookButton();
    facebookButton->SetOnClick(this, [this] {
        Manager::m.windowManager->Push<DownloadAvatarWindow>()->Setup(
            {this, &PlayerProfileStatPanel::UpdateFacebookInfo});
    });
}

void PlayerProfileStatPanel::PlayerProfileReply(const GetPlayerProfileStatsReply& reply) {
    if (reply.has_player_info()) playerInfo->SetInfo(std::make_shared<PlayerPublicInfoModel>(reply.player_info()));

    // Existing rows are filled again in order, and a new one is made only when they run out.
    size_t row = 0;
    for (const PlayerStatInfo& stat : reply.player_stats()) {
        if (row == statistics.size())
            statistics.push_back(TemplateManager::CreateFromTemplate<PlayerStatisticElement>(statisticsParent));
        statistics[row++]->Setup(stat);
    }

    if (reply.has_best_prey_info()) ShowBestHunt(reply.best_prey_info());
    if (reply.has_player_info()) ShowRank(reply.player_info().trophies());
}

void PlayerProfileStatPanel::ShowBestHunt(const HuntScore& best) {
    const auto animal = AnimalModel::GetModel(best.animal_id());
    // An animal id without a model leaves the best hunt section as it was.
    if (!animal) return;
    bestHunt->SetActive(true);
    if (animalDisplayer) animalDisplayer->SetAnimalModel(animal);
    animalName->SetId(animal->Name());
    stars->SetStars(best.stars());
    stars->ShowAllStars(true);
    animalScore->SetAmount(best.score());
    animalRankingButton->SetOnClick(this, [animal] { DetailedAnimalRankingWindow::Open(animal); });
}

void PlayerProfileStatPanel::ShowRank(int trophies) {
    const DuelsContentModel& duels = meta::Content().duels;
    const DuelRankContentModel& rank = duels.GetRank(trophies);
    rankImage->SetEntry(rank.icon);
    // Index counts from zero, so the first rank is shown as 1.
    rankLabel->SetAmount(duels.Index(rank) + 1);
}

void PlayerProfileStatPanel::RefreshFacebookButton() {
    SetActive(facebookButton, isPlayer && !Manager::m.facebookManager->IsLoggedIn());
}

void PlayerProfileStatPanel::UpdateFacebookInfo() {
    // Info is null until the reply has come, and SetAvatar then returns early. Otherwise the new
    // id must be stored before SetAvatar, which picks the picture by it.
    RefreshFacebookButton();
    // The block holds the profile as the server sent it, which is from before the link.
    if (const auto& shown = playerInfo->Info()) {
        shown->facebookId.SetValue(Manager::m.playerManager->Model()->PublicInfo()->facebookId.Value());
    }
    playerInfo->SetAvatar();
}

void PlayerProfileStatPanel::OnUnfreeze() {
    if (isPlayer) playerName->SetText(LiteralName(Manager::m.playerManager->Model()->PublicInfo()->name.Value()));
}

}  // namespace vantel
