/*
 * Takes a hunt from the queue of preys to the server's score, and passes the events of weapon,
 * bullet and minigame to the flow of the current binding. StartGameplay picks the binding, pushes
 * its HUD, begins the flow and then requests the hunt. The queue in nextPreys is filled by the
 * login and by server pushes or, if the content says so, by the reply to the hunt, and a flow
 * empties it by popping. The intro hunt uses fixed figures and sends no requests.
 */
#include "hunt/flows/HuntingManager.h"

#include <chrono>

#include "engine/base/Time.h"
#include "engine/system/Preferences.h"
#include "hunt/flows/BasicGameplayFlow.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/GameHUDCommon.h"
#include "hunt/minigames/AMinigame.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/Weapon.h"
#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "meta/player/FeatureLockManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

bool PreysComeWithTheHunt() {
    return meta::Content().minigame.removeAnimalPreload;
}

BeginHuntReply IntroPrey() {
    BeginHuntReply reply;
    BeginHuntReply::PreysInfo& prey = *reply.add_preys();
    prey.set_hp(30);
    prey.set_combo_hp(27);
    return reply;
}

/// The server starts its count of rewarded hunts again every day, at the content's offset past midnight UTC.
int SecondsTillRewardedHuntsReset() {
    using namespace std::chrono;
    const seconds offset{meta::Content().progress.rewardedHuntsResetOffset};
    const UtcTime now = Time::Utc();
    // Shifting by the offset makes the reset fall on midnight, so flooring finds the current
    // period. With an offset of 4 h, 03:00 counts as 23:00 of the day before; the reset is today
    // at 04:00, 3600 s away. At 04:00 exactly the result is a full day, 86400.
    const UtcTime reset = floor<days>(now - offset) + days{1} + offset;
    return static_cast<int>(duration_cast<seconds>(reset - now).count());
}

}  // namespace

MinigameResultSubmitReply HuntingManager::IntroResult() {
    MinigameResultSubmitReply reply;
    HuntScore& score = *reply.mutable_result();
    score.set_animal_id("cervus_canadensis");
    score.set_score(234);
    score.set_stars(5);
    score.set_weight(32.5);
    reply.set_sc_reward(50);
    // Fixed figures, but for the time to the reset: the server counts the intro among the day's rewarded hunts.
    reply.set_seconds_till_rewarded_hunts_reset(SecondsTillRewardedHuntsReset());
    return reply;
}

void HuntingManager::OnCreate() {
    Manager::OnCreate();
    EquipmentManager& equipment = *m.equipmentManager;
    equipment.onWeaponLoaded.Add(this, &HuntingManager::OnWeaponLoaded);
    equipment.onBulletLoaded.Add(this, &HuntingManager::OnBulletLoaded);
    AMinigame::onMinigameFinished.Add(this, &HuntingManager::OnMinigameFinished);
    AMinigame::onMinigameFinished.Add(m.featureLockManager, &FeatureLockManager::OnMinigameFinished);
    // The server draws the preys anew after each of these.
    equipment.onLureUpgraded.Add(this, &HuntingManager::ClearNextPrey);
    equipment.onLureEquipped.Add(this, &HuntingManager::ClearNextPrey);
    m.buffManager->onBuffChanged.Add(this, &HuntingManager::ClearNextPrey);
    currentPreyInfoListener = {this, &HuntingManager::OnCurrentPreyInfo};
}

void HuntingManager::Validate() {
    if (gameplayBindings.empty()) throw std::invalid_argument("a hunt needs a gameplay binding");
    if (animalBundleObjects.empty()) throw std::invalid_argument("a hunt needs a slot for its animal");
}

void HuntingManager::OnLoginReply(const LoginReply& reply) {
    std::vector<std::string> preys(reply.current_preys().begin(), reply.current_preys().end());
    // Both the source of the preys and the default variant are read from the content, so the work
    // waits for it and keeps its own copies of the reply's fields. If the default's id is unknown
    // too, the index in the preferences stays as it was.
    meta::WhenContentLoaded(this, [this, preys = std::move(preys), minigame = reply.minigame()] {
        if (!PreysComeWithTheHunt()) SetNextAnimals(preys);
        if (!SetCurrentBinding(minigame)) SetCurrentBinding(meta::Content().settings.defaultMinigame);
    });
}

int HuntingManager::CurrentGameplayBindingId() const {
    if (alwaysUseDefault) return defaultBinding;
    const int stored = Preferences::GetInt(currentBindingIdKey, defaultBinding);
    // The list of bindings may have become shorter than the stored index: with 5 bindings a stored
    // 6 gives 0, not defaultBinding. The default serves only when nothing is stored or
    // alwaysUseDefault is set.
    return stored >= 0 && stored < std::ssize(gameplayBindings) ? stored : 0;
}

void HuntingManager::SetCurrentGameplayBindingId(int index) {
    if (index != CurrentGameplayBindingId()) SetCurrentBinding(index);
}

void HuntingManager::SetCurrentBinding(int index) {
    if (index == -1) {
        Preferences::DeleteKey(currentBindingIdKey);
    } else {
        Preferences::SetInt(currentBindingIdKey, index);
    }
}

bool HuntingManager::SetCurrentBinding(std::string_view id) {
    const auto found = std::ranges::find(gameplayBindings, id, &GameplayBinding::id);
    if (found == gameplayBindings.end()) return false;
    SetCurrentBinding(static_cast<int>(found - gameplayBindings.begin()));
    return true;
}

// Gameplay() looks the binding up on each call, so the index must stay borrowed for as long as
// events should reach this hunt's flow. The previous index waits in storedGameplayId for
// TryRestoreBindingId; if the wanted variant is already current, nothing is stored and the restore
// does nothing.
void HuntingManager::BorrowBinding(int index) {
    if (index == CurrentGameplayBindingId()) return;
    storedGameplayId = CurrentGameplayBindingId();
    SetCurrentGameplayBindingId(index);
}

void HuntingManager::TryRestoreBindingId() {
    if (const auto stored = std::exchange(storedGameplayId, std::nullopt)) SetCurrentGameplayBindingId(*stored);
}

const GameplaySettings& HuntingManager::CurrentSettings() const {
    return *Gameplay()->settings;
}

void HuntingManager::SetNextAnimals(std::vector<std::string> ids) {
    nextPreys = std::move(ids);
    // When the preys come with the hunt, they are needed at once and a preload would gain nothing.
    if (PreysComeWithTheHunt()) return;

    ReleasePreloads();
    for (const std::string& id : *nextPreys) {
        // An unknown id is only skipped for the preload. It stays in the queue, where
        // PeekNextAnimals shows it as null, so the indices of the other preys still match the
        // server's.
        if (const auto animal = AnimalModel::GetModel(id))
            previousHandles.push_back(Addressables::LoadTemplate(animal->AssetModel().assetName));
    }
}

void HuntingManager::ReleasePreloads() {
    // The exchange empties the list first, so that a later call, such as the one from OnDestroy,
    // does not release a handle twice.
    for (const AssetHandle& handle : std::exchange(previousHandles, {})) handle.Release();
}

std::optional<HuntingManager::Preys> HuntingManager::PeekNextAnimals() const {
    if (!nextPreys) return std::nullopt;
    Preys preys;
    for (const std::string& id : *nextPreys) preys.push_back(AnimalModel::GetModel(id));
    return preys;
}

HuntingManager::Preys HuntingManager::PopNextAnimals() {
    // This throws before anything has changed if there is no queue. The ids are then kept in
    // poppedPreys, so that ReturnNextAnimals can put them back.
    Preys preys = PeekNextAnimals().value();
    poppedPreys = std::exchange(nextPreys, std::nullopt).value();
    return preys;
}

void HuntingManager::ReturnNextAnimals() {
    // A queue that arrived after the pop is newer and wins. When the preys come with the hunt, the
    // next reply brings its own queue, and an old one must not be taken in its place. The preloads
    // need no renewal, since a pop does not release them.
    if (!nextPreys && !PreysComeWithTheHunt()) nextPreys = poppedPreys;
}

void HuntingManager::OnCurrentPreyInfo(const CurrentPreyInfo& info) {
    meta::WhenContentLoaded(this, [this, info] {
        // Only the queue waits for lockPreyRefresh; instaKillId changes at once.
        if (!PreysComeWithTheHunt()) StartRoutine(RefreshPreys({info.preys_id().begin(), info.preys_id().end()}));
        instaKillId = info.instant_kill();
    });
}

Routine HuntingManager::RefreshPreys(std::vector<std::string> ids) {
    co_await Until([this] { return !lockPreyRefresh; });
    SetNextAnimals(std::move(ids));
}

void HuntingManager::StartGameplay(Ref<Animal> spawnedAnimal) {
    // Raised before any request of this hunt goes out, so that replies to earlier hunts no longer
    // match. A reroll keeps the number, and its reply is accepted.
    ++huntNumber;
    minigameResult.reset();
    isIntroGameplay = static_cast<bool>(spawnedAnimal);
    if (isIntroGameplay) {
        // The binding must be settled before the HUD is pushed, because the HUD and the flow are
        // both looked up through it.
        BorrowBinding(introBinding);
    } else if (instaKillId != noInstaKill) {
        BorrowBinding(instantKillBinding);
    }

    const Ref<AGameHUD> hud = m.windowManager->Push(CurrentGameplayBinding().gameHud);
    hud->Setup();
    Gameplay()->Begin(hud, spawnedAnimal);
    if (isIntroGameplay) {
        hud->common->HideReturnButton();
        hud->common->HideNextAnimalButton();
        // This goes straight to the flow: IntroPrey sets no animal id, and this class's
        // OnBeginHuntReply could replace the queue with an empty id.
        Gameplay()->OnBeginHuntReply(IntroPrey());
    } else {
        RequestHunt(false);
    }
}

void HuntingManager::RequestHunt(bool rerolled) {
    BeginHuntRequest request;
    request.set_rerolled(rerolled);
    const auto take = [this, hunt = huntNumber](const BeginHuntReply& reply) {
        if (hunt == huntNumber) OnBeginHuntReply(reply);
    };
    meta::Connection().SendRequest<BeginHuntReply>(request, {this, take});
}

void HuntingManager::OnBeginHuntReply(const BeginHuntReply& reply) {
    if (!Gameplay()->IsDuringGameplay()) return;
    if (PreysComeWithTheHunt()) {
        std::vector<std::string> ids;
        for (const auto& prey : reply.preys()) ids.push_back(prey.animal_id());
        // The queue is filled before the flow hears of the reply, so the flow finds both the ids
        // and the figures.
        SetNextAnimals(std::move(ids));
    }
    Gameplay()->OnBeginHuntReply(reply);
}

void HuntingManager::DebugSpawnAnimal(const AnimalModel& animal) {
    const Ref<BasicGameplayFlow> flow = Gameplay().As<BasicGameplayFlow>();
    if (!flow) return;
    SetNextAnimals({animal.Id()});
    flow->SpawnQueuedAnimal();
}

void HuntingManager::OnMinigameFinished(bool isSuccess) {
    Gameplay()->OnMinigameFinished(isSuccess);
    if (isIntroGameplay) {
        if (isSuccess) minigameResult = IntroResult();
        return;
    }

    MinigameResultSubmitRequest request;
    request.set_success(isSuccess);
    request.set_combo(Minigame()->ComboPercent());
    request.set_chosen_prey(Gameplay()->GetCurrentAnimalIdx());
    const auto keep = [this, isSuccess, hunt = huntNumber](const MinigameResultSubmitReply& reply) {
        // A miss is submitted as well, but its reply is not kept. The hunt number keeps a late
        // score from becoming the result of the next hunt.
        if (isSuccess && hunt == huntNumber) minigameResult = reply;
    };
    meta::Connection().SendRequest<MinigameResultSubmitReply>(request, {this, keep});
}

void HuntingManager::OnWeaponLoaded(Ref<Weapon> weapon) {
    weapon->onZoomed.AddOnce(this, &HuntingManager::OnWeaponZoomed);
    weaponAnimatorHelper = weapon->GetComponent<WeaponAnimatorHelper>();
}

void HuntingManager::OnBulletLoaded(Ref<Bullet> bullet) {
    bullet->onHitAnimal.AddOnce(this, &HuntingManager::OnHitAnimal);
    bullet->onShowAnimalDust.AddOnce(this, &HuntingManager::OnShowAnimalDust);
}

void HuntingManager::OnWeaponZoomed() {
    if (Gameplay()->IsDuringGameplay()) Gameplay()->OnWeaponZoomed();
}

void HuntingManager::OnHitAnimal() {
    Gameplay()->OnBulletCamFinished();
    Gameplay()->OnHitAnimal();
}

void HuntingManager::OnShowAnimalDust() {
    Gameplay()->OnShowAnimalDust();
}

}  // namespace vantel
