#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "hunt/GameplaySettings.h"
#include "hunt/HuntEvents.h"
#include "messages/Messages.h"

namespace vantel {

class AGameHUD;
class Animal;
class AnimalSpawner;
class AssetBundleSceneObject;

/// Found as "Gameplay/Overrides/" and the name of a flow's object, it replaces that flow's settings.
struct GameplaySettingsOverride {
    std::shared_ptr<GameplaySettings> settings;

    VANTEL_RECORD(GameplaySettingsOverride, settings);
};

/// The order of events in a hunt. This base holds what follows the shot; the subclasses bring the animals.
class AGameplayFlow : public Component, public GameplayEvents {
public:
    using PreysInfo = BeginHuntReply::PreysInfo;

    AGameplayFlow();
    ~AGameplayFlow() override;

    /// `animal` is the intro's, which stands in the scene already.
    virtual void Begin(Ref<AGameHUD> hud, Ref<Animal> animal);
    virtual void OnBeginHuntReply(const BeginHuntReply& reply);
    /// The hunted animal's place among the preys that the server offered.
    virtual int GetCurrentAnimalIdx() const = 0;
    virtual void OnWeaponZoomed() = 0;
    void OnMinigameFinished(bool isSuccess);
    virtual void DespawnCurrentAnimal() = 0;
    /// The server's numbers once they have come, else the content's.
    float GetMaxHp(Ref<Animal> animal) const;
    float GetMaxComboHp(Ref<Animal> animal) const;
    virtual void End(bool isFailed);

    void OnShowAnimalDust();
    void OnBulletCamFinished();
    void OnHitAnimal();
    void OnSkipBulletCam();
    /// The summary with the animal posed at the location's own viewpoint, in place of the bullet camera's last picture.
    Routine ShowSummaryWindow();

    bool IsDuringGameplay() const { return isDuringGameplay; }
    Ref<Animal> HuntedAnimal() const { return huntedAnimal; }
    void SetHuntedAnimal(Ref<Animal> animal) { huntedAnimal = animal; }
    /// Also when this prey took the buff's last charge.
    bool IsSpeedBuffActive() const { return isSpeedBuffActive; }

    /// In degrees, at the start of the zoom and at its end; both narrow in the combo zone.
    float ScopeFieldOfView() const;
    void SetScopeFieldOfView(float degrees);
    float ScopeMaxFieldOfView() const;
    void SetScopeMaxFieldOfView(float degrees) { settings->scopeMaxFieldOfView = degrees; }

    /// The settings as the class that the binding's minigame needs. Throws when they are of another.
    template <std::derived_from<GameplaySettings> T>
    std::shared_ptr<T> SettingsAs() const {
        return {settings, &dynamic_cast<T&>(*settings)};
    }

    std::shared_ptr<GameplaySettings> settings;

protected:
    /// The index of an animal of this hunt in the server's reply.
    virtual int PreyIndexOf(Ref<Animal> animal) const = 0;
    /// Everything that flees from a miss.
    virtual std::vector<Ref<Animal>> Animals() const = 0;
    /// The bullet is on its way to the hunted animal.
    virtual void OnShotFired() {}

    /// Null before the reply, and for an index that it lacks.
    const PreysInfo* FindPreyInfo(int index) const;
    static Routine WaitForPreys();
    void SpendBuffs();
    void OffsetAim() const;
    void StartAiming() const;
    /// Leaves only the scope's picture on screen.
    void EnterScope() const;
    /// Calls off a hunt whose prey cannot be shown.
    void Abort();
    static void Release(Ref<AssetBundleSceneObject> slot);

    std::unique_ptr<AnimalSpawner> animalSpawner;
    Ref<AGameHUD> gameHUD;
    std::optional<BeginHuntReply> huntInfo;

private:
    void OnCreate() override;
    void Validate() override;

    void StartBulletCam();
    void StartFailCam();
    void RemoveBlood() const;
    Routine ShowSummaryRoutine();
    Routine ShowSummaryWindow2();
    /// Once the score has come.
    static Routine PushSummary();
    void OnFailAnimationEnd();
    void ShowFailWindow();
    void RestoreGear() const;

    Ref<Animal> huntedAnimal;
    bool isDuringGameplay = false;
    bool isSpeedBuffActive = false;
    bool bulletCamSkipped = false;
    /// A skipped flight plays on unseen, and its hit must not count a second time.
    bool ignoresHits = false;

    VANTEL_FIELDS(AGameplayFlow, Component, settings);
};

}  // namespace vantel
