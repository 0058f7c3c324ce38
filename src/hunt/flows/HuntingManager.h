#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Addressables.h"
#include "hunt/HuntContext.h"
#include "hunt/flows/GameplayBinding.h"
#include "net/session/MessageListener.h"

namespace vantel {

class Animal;
class AnimalModel;
class AssetBundleSceneObject;
class Bullet;
class FailCameraController;
class Weapon;
class WeaponAnimatorHelper;

/// Starts every hunt in the current variant, keeps the queue of preys, and carries the outcome to the server, which
/// alone computes the score.
class HuntingManager : public HuntContext {
public:
    /// An id that the content lacks stands as null.
    using Preys = std::vector<std::shared_ptr<AnimalModel>>;

    static constexpr std::string_view currentBindingIdKey = "CurrentBindingId";
    static constexpr int introBinding = 3;
    static constexpr int instantKillBinding = 6;
    static constexpr int noInstaKill = -1;

    /// The scripted result of the intro hunt, which the server pays when the player gives consent.
    static MinigameResultSubmitReply IntroResult();

    void OnLoginReply(const LoginReply& reply);

    /// The index of the variant; it is kept in the preferences.
    int CurrentGameplayBindingId() const;
    void SetCurrentGameplayBindingId(int index);
    /// -1 forgets the choice.
    static void SetCurrentBinding(int index);
    /// False when no binding has that id.
    bool SetCurrentBinding(std::string_view id);
    /// Returns to the variant that the running hunt took the place of.
    void TryRestoreBindingId();
    const GameplayBinding& CurrentGameplayBinding() const { return gameplayBindings.at(CurrentGameplayBindingId()); }
    Ref<AGameplayFlow> Gameplay() const { return CurrentGameplayBinding().gameplayFlow; }
    Ref<AMinigame> Minigame() const { return CurrentGameplayBinding().minigame; }
    const GameplaySettings& CurrentSettings() const override;

    void SetNextAnimals(std::vector<std::string> ids);
    /// Nothing while no queue is known.
    std::optional<Preys> PeekNextAnimals() const;
    /// Throws while no queue is known.
    Preys PopNextAnimals();
    /// Undoes the last pop for a hunt that could not begin, unless there is a newer queue.
    void ReturnNextAnimals();
    void ClearNextPrey() { nextPreys.reset(); }

    /// With an animal that already stands in the scene this is the intro's hunt, which the server never hears of.
    void StartGameplay(Ref<Animal> spawnedAnimal = {});
    void RequestHunt(bool rerolled);
    void OnBeginHuntReply(const BeginHuntReply& reply);
    /// Makes that animal the prey of the running single-animal hunt.
    void DebugSpawnAnimal(const AnimalModel& animal);

    bool IsIntroGameplay() const { return isIntroGameplay; }
    /// The index of the prey that falls without a minigame.
    int InstaKillId() const { return instaKillId; }

    std::vector<Ref<AssetBundleSceneObject>> animalBundleObjects;
    Ref<FailCameraController> failController;
    bool alwaysUseDefault = false;
    int defaultBinding = 0;
    std::vector<GameplayBinding> gameplayBindings;

    /// The score of the running hunt, from its arrival until the summary takes it.
    std::optional<MinigameResultSubmitReply> minigameResult;
    Ref<WeaponAnimatorHelper> weaponAnimatorHelper;
    /// While it is set, a pushed queue waits.
    bool lockPreyRefresh = false;

private:
    void OnCreate() override;
    void OnDestroy() override { ReleasePreloads(); }
    void Validate() override;

    void OnWeaponLoaded(Ref<Weapon> weapon);
    void OnBulletLoaded(Ref<Bullet> bullet);
    void OnWeaponZoomed();
    void OnHitAnimal();
    void OnShowAnimalDust();
    void OnCurrentPreyInfo(const CurrentPreyInfo& info);
    Routine RefreshPreys(std::vector<std::string> ids);
    void ReleasePreloads();
    void BorrowBinding(int index);
    void OnMinigameFinished(bool isSuccess);

    std::optional<std::vector<std::string>> nextPreys;
    std::vector<std::string> poppedPreys;
    std::vector<AssetHandle> previousHandles;
    MessageListener<CurrentPreyInfo> currentPreyInfoListener;
    std::optional<int> storedGameplayId;
    int instaKillId = 0;
    /// Tells a late reply from one to the running hunt.
    int huntNumber = 0;
    bool isIntroGameplay = false;

    VANTEL_FIELDS(HuntingManager, HuntContext, animalBundleObjects, failController, alwaysUseDefault, defaultBinding,
                  gameplayBindings);
};

}  // namespace vantel
