/*
 * Carries a hunt from Begin through the shot to End, which puts camera, gear and vegetation back
 * for the lobby. OnMinigameFinished branches: a hit starts the bullet camera and leads to the
 * summary, which waits for the minigame's result, while a miss starts the fail camera and leads to
 * the fail window. The steps between are routines and callbacks on this component, and they share
 * the hunted animal and two flags that tell whether the bullet's flight was skipped. The
 * subclasses decide which animals there are and how they come and go.
 */
#include "hunt/flows/AGameplayFlow.h"

#include "core/assets/AssetBundleObject.h"
#include "core/util/ExtensionMethods.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalEffects.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/FailCameraController.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/flows/HuntingManager.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/paths/AnimalSpawner.h"
#include "hunt/results/MinigameFailedWindow.h"
#include "hunt/results/SummaryWindow.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/Weapon.h"
#include "hunt/weapons/WeaponShakers.h"
#include "locations/LocationManager.h"
#include "locations/atmosphere/BlurCube.h"
#include "locations/batching/LocationBatcher.h"
#include "meta/Common.h"
#include "meta/equipment/BuffManager.h"
#include "meta/equipment/EquipmentManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr double weaponLoweringSeconds = 2;
constexpr double summaryDelaySeconds = 0.5;
/// Metres; above any ground.
constexpr float dustRayHeight = 1000;

const ManagerReferences& m = Manager::m;

Location& CurrentLocation() {
    return *m.locationManager->CurrentLocation();
}

// Does nothing for a weapon that has no full scope.
void ShowFullScope(bool shown) {
    if (const Ref<SceneObject> fullScope = m.equipmentManager->Weapon()->fullScope) fullScope->SetActive(shown);
}

void PutGearAway() {
    const EquipmentManager& equipment = *m.equipmentManager;
    equipment.Scope()->DisableBlur();
    SetActive(equipment.Bullet(), false);
    SetActive(equipment.Weapon(), false);
}

// Clears the summary's mark only. The zoomed mark that EnterScope sets is cleared in End.
void ShowAllVegetation() {
    const Ref<LocationBatcher> batcher = CurrentLocation().vegetationBatcher;
    batcher->SetEnabled(true);
    batcher->inSummary = false;
}

}  // namespace

AGameplayFlow::AGameplayFlow() = default;
AGameplayFlow::~AGameplayFlow() = default;

void AGameplayFlow::OnCreate() {
    animalSpawner = std::make_unique<AnimalSpawner>();
    m.huntingManager->failController->onAnimationEnd.Add(this, &AGameplayFlow::OnFailAnimationEnd);
    const auto replacement = Resources::Load<GameplaySettingsOverride>("Gameplay/Overrides/" + Host().Name());
    // Without an override, or with one that holds no settings, the flow keeps the settings it has.
    if (replacement && replacement->settings) settings = replacement->settings;
}

void AGameplayFlow::Validate() {
    if (!settings) throw std::invalid_argument("a flow needs its settings");
}

void AGameplayFlow::Begin(Ref<AGameHUD> hud, Ref<Animal> /*animal*/) {
    gameHUD = hud;
    // Listeners run before isDuringGameplay is set and before the speed buff is read, but the HUD
    // is in place for them.
    onGameplayBegin();
    isDuringGameplay = true;
    isSpeedBuffActive = BuffManager::GetBuff(Buff::SPEED)->Equipped();
    m.cameraManager->cameraLean->StartDamping(*m.cameraManager->playerPositioner);
    m.huntingManager->weaponAnimatorHelper->SetEnabled(false);
}

void AGameplayFlow::OnBeginHuntReply(const BeginHuntReply& reply) {
    huntInfo = reply;
}

const AGameplayFlow::PreysInfo* AGameplayFlow::FindPreyInfo(int index) const {
    // With three preys in the reply, 0 to 2 give an entry, while -1 and 3 give null.
    return huntInfo && index >= 0 && index < huntInfo->preys_size() ? &huntInfo->preys(index) : nullptr;
}

float AGameplayFlow::GetMaxHp(Ref<Animal> animal) const {
    const PreysInfo* prey = FindPreyInfo(PreyIndexOf(animal));
    return prey ? static_cast<float>(prey->hp()) : animal->AnimalModel()->MaxHP();
}

float AGameplayFlow::GetMaxComboHp(Ref<Animal> animal) const {
    const PreysInfo* prey = FindPreyInfo(PreyIndexOf(animal));
    return prey ? static_cast<float>(prey->combo_hp()) : animal->AnimalModel()->MaxComboHP();
}

float AGameplayFlow::ScopeFieldOfView() const {
    return m.cameraManager->ScopeFieldOfView();
}

void AGameplayFlow::SetScopeFieldOfView(float degrees) {
    settings->scopeFieldOfView = degrees;
    // The value is read back through the camera manager because the combo zone may narrow it, so
    // it need not equal the degrees just stored.
    if (m.cameraManager->isBlurOpaque) m.cameraManager->locationCamera->fieldOfView = ScopeFieldOfView();
}

float AGameplayFlow::ScopeMaxFieldOfView() const {
    return m.cameraManager->ScopeMaxFieldOfView();
}

Routine AGameplayFlow::WaitForPreys() {
    co_await Until([] { return m.huntingManager->PeekNextAnimals().has_value(); });
}

void AGameplayFlow::SpendBuffs() {
    // Read before the buffs are reduced, or the prey that takes the last charge would count as
    // hunted without the buff.
    isSpeedBuffActive = BuffManager::GetBuff(Buff::SPEED)->Equipped();
    m.buffManager->ReduceBuffs();
}

void AGameplayFlow::OffsetAim() const {
    const MinigameContentModel& tuning = meta::Content().minigame;
    m.cameraManager->playerPositioner->SetOffset(tuning.minAnimalTargetOffset, tuning.maxAnimalTargetOffset,
                                                 tuning.animalTargetOffsetSnapTime);
}

void AGameplayFlow::StartAiming() const {
    m.equipmentManager->Weapon()->StartAiming();
}

void AGameplayFlow::EnterScope() const {
    m.cameraManager->SetWeaponVisibility(false);
    m.equipmentManager->Scope()->SetEnabled(false);
    CurrentLocation().vegetationBatcher->zoomed = true;
}

void AGameplayFlow::Release(Ref<AssetBundleSceneObject> slot) {
    // An empty entry clears the slot. The slot itself may be null, as the previous one is before a
    // second spawn.
    if (slot) slot->SetEntry({});
}

void AGameplayFlow::Abort() {
    // A spawn can fail after its hunt is over, and then there is nothing left to call off.
    if (!isDuringGameplay) return;
    m.huntingManager->ReturnNextAnimals();
    m.equipmentManager->Weapon()->StopAiming();
    CloseHuntWindow<AGameHUD>();
    // End is virtual, so the subclass's own clearing up runs as well.
    End(true);
}

void AGameplayFlow::OnMinigameFinished(bool isSuccess) {
    gameHUD->OnMinigameFinished(isSuccess);
    isSuccess ? StartBulletCam() : StartFailCam();
}

void AGameplayFlow::StartBulletCam() {
    Bullet& bullet = *m.equipmentManager->Bullet();
    HuntingManager& hunting = *m.huntingManager;
    // PushSummary and OnSkipBulletCam set the scale back to 1.
    Time::SetScale(settings->bulletCamTimeScale);
    m.cameraManager->SwitchToBulletCam();
    bullet.StartBulletCamAnim(huntedAnimal);
    OnShotFired();

    m.equipmentManager->Scope()->SetEnabled(false);
    ShowFullScope(false);
    hunting.weaponAnimatorHelper->shouldReload = true;
    (bullet.binding && bullet.binding->showScope ? hunting.muzzleFlashScope : hunting.muzzleFlashWeapon)->Play();
}

void AGameplayFlow::StartFailCam() {
    if (WeaponShaker& shaker = *m.cameraManager->weaponShaker; shaker.shakeDamping != 1) shaker.Sway();
    // Taken once, so that the fail controller and the loop below work on the same animals.
    const std::vector<Ref<Animal>> animals = Animals();
    SetActive(m.huntingManager->failController, true);
    m.huntingManager->failController->StartFailAnimation(animals);
    for (const Ref<Animal>& animal : animals) animal->StartDetectedBehaviour();
    m.cameraManager->SwitchToFailCam();
    m.huntingManager->weaponAnimatorHelper->ForceReload();
}

void AGameplayFlow::OnShowAnimalDust() {
    const Vec3 lungs = huntedAnimal->lungs->Position();
    // The dust rises behind the animal as the player sees it. With the player at (0, 0, 0), the
    // lungs at (3, 0, 4) and an offset of 5, the place is (6, 0, 8).
    const Vec3 place = lungs + Normalized(lungs - CurrentLocation().playerPosition) * settings->dustParticlesOffset;
    // The ray falls from high above that place, so its hit gives the ground's height there. Where
    // it meets no ground, height 0 is used.
    const auto ground = Physics::Raycast({{place.x, dustRayHeight, place.z}, -axis::up}, Animal::GroundLayerMask());
    ParticleSystem& dust = *m.huntingManager->animalDieDust;
    dust.Host().SetPosition({place.x, ground ? ground->point.y : 0, place.z});
    dust.Play();
}

void AGameplayFlow::OnBulletCamFinished() {
    // After a skip the summary is already on its way, and the end of the unseen flight must not
    // start a second one.
    if (!ignoresHits) StartRoutine(ShowSummaryRoutine());
}

void AGameplayFlow::OnHitAnimal() {
    if (!ignoresHits) huntedAnimal->OnHitAnimal(bulletCamSkipped);
}

void AGameplayFlow::OnSkipBulletCam() {
    Bullet& bullet = *m.equipmentManager->Bullet();
    // The order matters: OnHitAnimal passes bulletCamSkipped on to the animal, so it is set before
    // the bullet's hit, and ignoresHits only after it, since from then on OnHitAnimal does
    // nothing.
    bulletCamSkipped = true;
    RemoveBlood();
    bullet.OnHitAnimal();
    ignoresHits = true;
    bullet.SetEnabled(false);
    Time::SetScale(1);
    // Ends a ShowSummaryRoutine that may already be waiting. It has to come before the new routine
    // starts, or it would stop that one too.
    StopAllRoutines();
    StartRoutine(ShowSummaryWindow2());
}

void AGameplayFlow::RemoveBlood() const {
    if (const Ref<AnimalBlood> blood = huntedAnimal->GetComponent<AnimalBlood>()) blood->DestroyComponent();
}

Routine AGameplayFlow::ShowSummaryRoutine() {
    const auto& binding = m.equipmentManager->Bullet()->binding;
    if (binding && binding->showHideWeaponAnimation) {
        CameraManager& cameras = *m.cameraManager;
        // Some bullets show the weapon being lowered before the summary. The location camera takes
        // over with the gear in view, and the waits add up to 2 + 0.5 = 2.5 seconds instead of
        // 0.5.
        m.equipmentManager->Weapon()->StopAiming();
        cameras.playerPositioner->StopCurrentBehaviour();
        cameras.bulletCamera->SetEnabled(false);
        cameras.locationCamera->SetEnabled(true);
        ShowFullScope(true);
        m.equipmentManager->Scope()->SetEnabled(true);
        cameras.SetCurrentMinigameCamera(cameras.locationCamera);
        co_await Seconds(weaponLoweringSeconds);
    }
    RemoveBlood();
    co_await ShowSummaryWindow2();
}

Routine AGameplayFlow::ShowSummaryWindow2() {
    co_await Seconds(summaryDelaySeconds);
    co_await PushSummary();
}

Routine AGameplayFlow::ShowSummaryWindow() {
    co_await PushSummary();
    PutGearAway();
    m.cameraManager->FinishBulletCam();
    huntedAnimal->OnSummaryWindow();
    SetPositionAndRotation(huntedAnimal->Host(), *CurrentLocation().groundSummaryPosition.animalPosition);
    huntedAnimal->ResetIK();
    // Has to follow PushSummary, which clears this mark through ShowAllVegetation.
    CurrentLocation().vegetationBatcher->inSummary = true;
}

Routine AGameplayFlow::PushSummary() {
    // The result may come later than the end of the animation, so the window waits for it however
    // long that takes.
    co_await Until([] { return m.huntingManager->minigameResult.has_value(); });

    HuntingManager& hunting = *m.huntingManager;
    Time::SetScale(1);
    for (const Ref<ParticleSystem>& flash : {hunting.muzzleFlashScope, hunting.muzzleFlashWeapon}) {
        flash->Stop();
        flash->Clear();
    }
    // Taking the result out empties the member, otherwise the next hunt's wait would end at once
    // with this hunt's score.
    const MinigameResultSubmitReply result = std::exchange(hunting.minigameResult, std::nullopt).value();
    m.windowManager->Push<SummaryWindow>()->Setup(result);
    ShowAllVegetation();
}

void AGameplayFlow::OnFailAnimationEnd() {
    // Every flow hears the one fail camera.
    if (!isDuringGameplay) return;
    m.equipmentManager->Weapon()->StopAiming();
    m.cameraManager->SetWeaponVisibility(true);
    ShowFullScope(true);
    m.equipmentManager->Scope()->SetEnabled(true);
    DespawnCurrentAnimal();
    // The animal is gone at once, but the HUD stays until ShowFailWindow closes it after this
    // delay.
    DelayedAction(*this, {this, &AGameplayFlow::ShowFailWindow}, settings->showSummaryWindowDelay);
}

void AGameplayFlow::ShowFailWindow() {
    CloseHuntWindow<AGameHUD>();
    m.windowManager->Push<MinigameFailedWindow>()->Setup(meta::Content().minigame.failScreenDuration);
}

void AGameplayFlow::End(bool isFailed) {
    CameraManager& cameras = *m.cameraManager;
    // Switching the gear off and on again puts its animations back to their start.
    PutGearAway();
    cameras.FinishBulletCam2();
    // Cleared before onGameplayEnd, so its listeners see the hunt as over.
    isDuringGameplay = false;

    cameras.cameraLean->Activate(CurrentLocation().lobbyLeanSettings);
    cameras.ResetLocationCamera(!isFailed);
    ShowAllVegetation();
    CurrentLocation().vegetationBatcher->zoomed = false;
    // The animal is the key to its listeners, so they are removed before the reference is dropped.
    // There may be none, for instance when a hunt ends between two preys.
    if (huntedAnimal) MinigameEvents::onMinigameActivation.RemoveAll(huntedAnimal);
    huntedAnimal = {};
    RestoreGear();
    // Left set, these would make the next hunt ignore its hits and its bullet camera's end.
    bulletCamSkipped = ignoresHits = false;

    onGameplayEnd();
    // Keeps a summary or a spawn that is still waiting from going on in the lobby.
    StopAllRoutines();
    huntInfo.reset();
    DespawnCurrentAnimal();
}

void AGameplayFlow::RestoreGear() const {
    Scope& scope = *m.equipmentManager->Scope();
    const Ref<BlurCube> blurCube = CurrentLocation().blurCube;
    SetActive(m.equipmentManager->Weapon(), true);
    ShowFullScope(true);
    m.cameraManager->SetWeaponVisibility(true);
    SetActive(blurCube, true);
    blurCube->SetEnabled(true);
    scope.Host().SetActive(false);
    scope.fov = 0;
    // Only the component is switched on, which undoes EnterScope and StartBulletCam; its object
    // stays inactive.
    scope.SetEnabled(true);
    m.huntingManager->weaponAnimatorHelper->SetEnabled(true);
}

}  // namespace vantel
