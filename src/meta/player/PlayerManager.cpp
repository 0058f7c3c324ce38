/*
 * Turns the login reply into the player's profile, balances, world and backpack. The profile and
 * the balances are set at once, while locations, level and lures wait for the content. Later
 * messages about the level update the profile; those about level-ups and unlocked locations leave
 * the models alone and queue pop-ups, whose actions call the presenter.
 */
#include "meta/player/PlayerManager.h"

#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/Popups.h"

namespace vantel {

namespace {

constexpr std::string_view sessionKey = "Session";

/// The text inside the tags with which the server used to keep names from being read as rich text.
std::optional<std::string> Unwrapped(const std::string& name) {
    constexpr std::string_view opening = "<noparse>";
    constexpr std::string_view closing = "</noparse>";
    if (!name.starts_with(opening) || !name.ends_with(closing)) return std::nullopt;
    // The tags take 9 and 10 characters and cannot overlap, so the length never goes below zero: a
    // name of 22 characters leaves 3.
    return name.substr(opening.size(), name.size() - opening.size() - closing.size());
}

bool IsRateUsLevel(const SettingsContentModel& settings, int level) {
    const std::vector<int>& listed = settings.specificLevelsRateUs;
    if (std::ranges::count(listed, level) > 0) return true;
    const int highest = listed.empty() ? 0 : std::ranges::max(listed);
    const int step = settings.afterSpecificLevelsEveryXLevelRateUs;
    // Listed levels 3 and 7 with a step of 5 give 3, 7, 12, 17 and so on; an empty list gives the
    // multiples of the step. A step below 1 leaves only the listed levels, and a zero must not
    // reach the division.
    return step >= 1 && level > highest && (level - highest) % step == 0;
}

}  // namespace

void PlayerManager::OnCreate() {
    Manager::OnCreate();
    levelUpListener = {this, &PlayerManager::OnLevelup};
    levelInfoListener = {this, &PlayerManager::OnLevelInfo};
    locationUnlockedListener = {this, &PlayerManager::OnLocationUnlocked};
}

void PlayerManager::OnLoginReply(const LoginReply& reply) {
    nameChangeAvailable = reply.name_change_available();
    model->SetPublicInfo(std::make_shared<PlayerPublicInfoModel>(reply.info()));
    SetBalances(reply);
    canShowRater = reply.ask_for_rate();
    // The reply is captured by value, since the content may arrive after this call has returned.
    meta::WhenContentLoaded(this, [this, reply] { OnContentLoaded(reply); });
    // `ChangeName` writes the plain name into the profile, so this has to follow `SetPublicInfo`,
    // which would replace it.
    if (const auto plainName = Unwrapped(reply.info().name())) ChangeName(*plainName);
}

// The world comes first because locations are looked up in it, and the backpack comes before the
// owned lures because `Update` needs their models. Ids without a model are skipped.
void PlayerManager::OnContentLoaded(const LoginReply& reply) {
    world.Build();
    for (const std::string& id : reply.available_locations()) {
        if (const auto location = world.FindLocation(id)) location->SetUnlocked(true);
    }

    SetLevelInfo(reply.levelinfo());
    FillBackpack(reply);
    BackpackModel& backpack = *model->Backpack();
    for (const Lure& owned : reply.lures()) {
        if (const auto* lure = backpack.Lures().Find(owned.prey_id())) (*lure)->Update(owned.level(), owned.amount());
    }
    // Chosen last, when the owned levels and amounts are in place, since the fallback asks which
    // lures are locked.
    backpack.SetCurrentLure(StartingLure(reply.equipped_lure()));
}

void PlayerManager::FillBackpack(const LoginReply& reply) {
    LureModel::Table lures;
    for (const auto& [key, animal] : meta::Content().animals)
        lures.TryAdd(animal.id, std::make_shared<LureModel>(animal.id));

    WeaponTokenState::Table tokens;
    for (const auto& [key, token] : meta::Content().weaponTokens) {
        // Null for a token that the reply does not list; the token still gets a state.
        const auto* held = meta::FindBy(reply.weapon_tokens(), &WeaponTokensInfo::weapon_token_id, token.id);
        tokens.TryAdd(token.id, std::make_shared<WeaponTokenState>(meta::Share(token), held));
    }

    BackpackModel& backpack = *model->Backpack();
    const Lock lock = backpack.ModelLock();
    backpack.SetLures(std::move(lures));
    SetBalances(reply);
    backpack.SetWeaponTokens(std::move(tokens));
}

void PlayerManager::SetBalances(const LoginReply& reply) {
    CurrenciesModel& currencies = *model->Backpack()->currenciesModel;
    currencies.softCurrency.SetValue(reply.soft_currency());
    currencies.hardCurrency.SetValue(reply.hard_currency());
}

// Falls back to the first unlocked lure in the content's order, then to the first of all. Null
// comes back only from an empty table, and `SetCurrentLure` accepts it.
std::shared_ptr<LureModel> PlayerManager::StartingLure(const std::string& equippedId) const {
    const LureModel::Table& lures = model->Backpack()->Lures();
    if (const auto* equipped = lures.Find(equippedId)) return *equipped;

    Log::Error("Unknown equipped lure \"{}\"", equippedId);
    for (const auto& [id, lure] : lures) {
        if (!lure->IsLureLocked()) return lure;
    }
    // Even a locked one gives the game a location to start in.
    return lures.empty() ? nullptr : lures.begin()->second;
}

// The server's level replaces the one that the profile's constructor derived from the experience,
// which is 0 if the content was not there yet.
void PlayerManager::SetLevelInfo(const PlayerLevelInfo& info) {
    PlayerPublicInfoModel& profile = *model->PublicInfo();
    const Lock lock = profile.ModelLock();
    profile.level.SetValue(info.level());
    profile.currentLevelXp.SetValue(static_cast<float>(info.current_level_xp()));
    profile.nextLevelXp.SetValue(static_cast<float>(info.next_level_xp()));
}

// Behind the login's own level, which waits for the content and would overwrite a newer one.
void PlayerManager::OnLevelInfo(const PlayerLevelInfo& info) {
    meta::WhenContentLoaded(this, [this, info] { SetLevelInfo(info); });
}

void PlayerManager::ChangeName(const std::string& name) {
    ChangeNameRequest request;
    request.set_new_name(name);
    meta::Connection().SendRequest<ChangeNameReply>(
        request, {this, [this](const ChangeNameReply& reply) { nameChangeAvailable = reply.name_change_available(); }});
    // Set at once, without waiting for the reply, which only updates whether the name can be
    // changed again.
    model->PublicInfo()->name.SetValue(name);
}

int PlayerManager::Session() {
    return Preferences::GetInt(sessionKey);
}

void PlayerManager::SetSession(int count) {
    Preferences::SetInt(sessionKey, count);
}

void PlayerManager::GoToStore() const {
    Device::Current().OpenAddress(storeLink);
}

void PlayerManager::OnLevelup(const LevelUpInfo& info) {
    // Level 1 brings no pop-ups, neither for the level nor for locations or the rating.
    if (info.level() == 1) return;
    meta::QueuePopup(meta::Popup::LEVEL_UP, {this, [info] { Presenter::Current().ShowLevelUp(info); }});
    for (const std::string& id : info.unlocked_locations()) QueueLocationUnlocked(id);
    meta::WhenContentLoaded(this, [this, level = info.level()] { CheckIfCanShowRateUs(level); });
}

void PlayerManager::OnLocationUnlocked(const LocationUnlockedInfo& info) {
    QueueLocationUnlocked(info.location_id());
    if (!info.has_reward()) return;
    meta::QueuePopup(meta::Popup::LOCATION_REWARD, {this, [info] { Presenter::Current().ShowReward(info.reward()); }});
}

void PlayerManager::QueueLocationUnlocked(const std::string& locationId) {
    // The location is looked up when the pop-up runs, not when it is queued; an id without a model
    // shows nothing.
    const auto show = [this, locationId] {
        if (const auto location = world.FindLocation(locationId)) Presenter::Current().ShowLocationUnlocked(location);
    };
    meta::QueuePopup(meta::Popup::LOCATION_UNLOCKED, {this, show});
}

void PlayerManager::CheckIfCanShowRateUs(int level) {
    if (!canShowRater || !IsRateUsLevel(meta::Content().settings, level)) return;
    meta::QueueUniquePopup(meta::Popup::RATE_US,
                           {this, [] { Presenter::Current().ShowRateUs(meta::Content().settings.newRateUs); }});
}

}  // namespace vantel
