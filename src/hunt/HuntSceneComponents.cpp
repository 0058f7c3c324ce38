/*
 * Enters the classes of animals, paths, cameras and weapons in the engine's type registries, and
 * separately connects the gear and the location tester to the code that uses them through general
 * interfaces. The two functions share no state here.
 */
#include "hunt/HuntSceneComponents.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentTypes.h"
#include "hunt/animals/Animal.h"
#include "hunt/animals/AnimalAnimatorHelper.h"
#include "hunt/animals/AnimalEffects.h"
#include "hunt/animals/AnimalIK.h"
#include "hunt/cameras/AccumulativeMotionBlur.h"
#include "hunt/cameras/CameraLean.h"
#include "hunt/cameras/CameraManager.h"
#include "hunt/cameras/FailCameraController.h"
#include "hunt/cameras/Intro.h"
#include "hunt/cameras/LocationTester.h"
#include "hunt/cameras/PlayerPositioner.h"
#include "hunt/paths/AnimalPathFollow.h"
#include "hunt/weapons/Bullet.h"
#include "hunt/weapons/BulletEffects.h"
#include "hunt/weapons/FovFakers.h"
#include "hunt/weapons/HuntGear.h"
#include "hunt/weapons/Scope.h"
#include "hunt/weapons/ScopeShakers.h"
#include "hunt/weapons/Weapon.h"
#include "hunt/weapons/WeaponShakers.h"

namespace vantel {

void RegisterHuntSceneComponents() {
    // A new component class has to join one of these lists before templates and scenes can know
    // it.
    ComponentTypes::Add<Animal, AnimalStateSwitcher, AnimalAnimatorHelper, AnimalBlood, AnimalDustKick, AnimalFurScaler,
                        AnimalIK, AnimalSnowTrackSpawner>();
    // Behaviours of animator states have a registry of their own and do not belong in the
    // component lists.
    StateBehaviours::Add<AnimalIdleSwitcherAnimatorBehaviour, OnBloodSplatterEnd>();
    ComponentTypes::Add<Path, AnimalPathFollow, AnimalPathSelector>();
    ComponentTypes::Add<CameraManager, CameraLean, PlayerPositioner, FailCameraController, AccumulativeMotionBlur,
                        StaticIntro, IntroCamera, LocationTester, LocationTesterHideMenu, FpsCounter>();
    ComponentTypes::Add<Weapon, WeaponAnimatorHelper, WeaponRotationDelay, Scope, WeaponFovFaker, ScopeFovFaker,
                        WeaponShaker, WeaponShakerLW, WeaponShakerRadial, ScopeShaker, ScopeShakerPerlin>();
    ComponentTypes::Add<Bullet, BulletChase, BulletCamShaker, Animate, ConstantRotator>();
}

void ProvideHuntScenePorts() {
    // Provided under the type Gear, so that whoever asks for it there need not know HuntGear.
    Services::Provide<Gear>(std::make_shared<HuntGear>());
    // Only stored here; the tester is added when the function is called with a location. It
    // captures nothing, so it stays valid after this function returns.
    HuntView::Get().addHarness = [](Location& location) { location.Host().AddComponent<LocationTester>(); };
}

}  // namespace vantel
