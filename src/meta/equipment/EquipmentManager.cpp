/*
 * Applies the player's equipment choices locally as soon as the request is sent, without waiting
 * for the reply. Lures live in the backpack, while the weapon states are built here from the
 * content and the login reply. The Try methods check the balance and then call their plain
 * counterparts, which check nothing. Loading the weapon and bullet is a separate path: ChangeGear
 * attaches handlers to two bundle slots, and those handlers pass the loaded objects to Gear and
 * raise the events.
 */
#include "meta/equipment/EquipmentManager.h"

#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/player/BackpackModel.h"
#include "meta/world/LocationModel.h"

namespace vantel {

namespace {

const WeaponTraitState::Price& RerollPrice(const WeaponTraitState& trait, bool multipleRerolls) {
    return multipleRerolls ? trait.RerollMultipleCost() : trait.RerollCost();
}

/// Shows the no-currency pop-up when the answer is no.
bool CanPay(Currency currency, int price, bool showGoToShopButton) {
    // A balance equal to the price is enough: 50 pays for 50.
    if (meta::Backpack().currenciesModel->Balance(currency) >= price) return true;
    Presenter::Current().ShowNoCurrency(showGoToShopButton, currency);
    return false;
}

}  // namespace

// The reply is captured by value, because the content may finish loading after this call has
// returned.
void EquipmentManager::OnLoginReply(const LoginReply& reply) {
    meta::WhenContentLoaded(this, [this, reply] { OnContentLoaded(reply); });
}

void EquipmentManager::OnContentLoaded(const LoginReply& reply) {
    Guarded("Checking the lures", [this] { CheckLureAvailability(); });
    for (const auto& entry : meta::Content().weapons) {
        const WeaponContentModel& record = entry.second;
        // A weapon that the reply does not list still gets a state, built with null progress.
        const auto* progress = meta::FindBy(reply.weapons(), &WeaponInfo::id, record.id);
        Guarded("Skipping a weapon",
                [&] { weaponStates.TryAdd(record.id, std::make_shared<WeaponState>(meta::Share(record), progress)); });
    }
}

void EquipmentManager::EquipLure(std::shared_ptr<LureModel> lure, Callback<const EquipLureReply&> onReply) {
    // The backpack changes before the request goes out, so listeners of onLureEquipped already
    // find the new lure there. The reply goes to the caller's callback alone.
    meta::Backpack().SetCurrentLure(lure);
    EquipLureRequest request;
    request.set_prey_id(lure->PreyId());
    meta::Connection().SendRequest<EquipLureReply>(request, std::move(onReply));
    onLureEquipped(lure);
}

void EquipmentManager::CheckLureAvailability() {
    const auto current = meta::Backpack().CurrentLure();
    // Having no current lure counts like having a locked one: both go on to the search.
    if (current && !current->IsLureLocked()) return;

    // Before the first location is asked for, it is the one that the current lure leads to.
    auto location = LocationModel::Current();
    // With neither a location nor a lure, best stays null and only the error below is logged.
    if (!location && current) location = current->Animal()->Location();

    std::shared_ptr<AnimalModel> best;
    if (location) {
        for (const auto& animal : location->Animals()) {
            // The highest Order among the unlocked lures wins, and the first one wins a tie. With
            // unlocked animals of order 1 and 3 and a locked one of order 4, the animal of order 3
            // is chosen.
            if (!animal->Lure()->IsLureLocked() && (!best || animal->Order() > best->Order())) best = animal;
        }
    }
    best ? EquipLure(best->Lure()) : Log::Error("No lure in current location is available");
}

bool EquipmentManager::TryUpgradeLure(std::shared_ptr<LureModel> lure, bool showGoToShopButton) {
    if (!CanPay(SC, lure->UpgradePrice(), showGoToShopButton)) return false;
    UpgradeLure(std::move(lure));
    return true;
}

void EquipmentManager::UpgradeLure(std::shared_ptr<LureModel> lure) {
    UpgradeLureRequest request;
    request.set_prey_id(lure->PreyId());
    meta::Connection().SendRequest(request);
    // Charged before Upgrade, after which UpgradePrice may give the price of the next step.
    meta::Backpack().currenciesModel->Add(SC, -lure->UpgradePrice());
    lure->Upgrade();
    onLureUpgraded(lure);
}

// It is also null when there is no current lure.
std::shared_ptr<WeaponState> EquipmentManager::CurrentWeaponState() const {
    const auto& lure = meta::Backpack().CurrentLure();
    return lure && meta::Content().settings.weaponsSettings.enableWeapons ? lure->Animal()->Weapon() : nullptr;
}

void EquipmentManager::UpgradeWeaponTrait(std::shared_ptr<WeaponTraitState> trait) {
    const auto owner = trait->GetParent<WeaponState>();
    UpgradeWeaponRequest request;
    request.set_weapon_id(owner->Id());
    request.set_trait_id(trait->Id());
    meta::Connection().SendRequest(request);

    // Setting the phase makes the weapon recount its level and turns locked children purchasable,
    // through the handlers added in WeaponState and ResolveDependencies.
    trait->phase.SetValue(WeaponTraitState::Phase::OWNED);
    trait->currentValue.SetValue(trait->MinValue());
    StateField<int>& tokens = owner->Token()->amount;
    tokens.SetValue(tokens.Value() - trait->PurchaseCost());
    // Has to come last, because it needs both the children's new phases and the reduced tokens.
    // With 5 tokens and a cost of 3, 2 remain, so a newly unlocked child that costs 2 still counts
    // as available.
    owner->RecountUpgradesAvailable();
}

bool EquipmentManager::TryRerollWeaponTrait(std::shared_ptr<WeaponTraitState> trait, bool multipleRerolls,
                                            OnRerolled onRerollReceived) {
    for (const Currency currency : {SC, HC}) {
        const int* price = RerollPrice(*trait, multipleRerolls).Find(currency);
        // A currency without a price is skipped. The first one that falls short ends the attempt,
        // so at most one pop-up is shown.
        if (price && !CanPay(currency, *price, true)) return false;
    }
    RerollWeaponTrait(std::move(trait), multipleRerolls, std::move(onRerollReceived));
    return true;
}

void EquipmentManager::RerollWeaponTrait(std::shared_ptr<WeaponTraitState> trait, bool multipleRerolls,
                                         OnRerolled onRerollReceived) {
    RerollWeaponTraitRequest request;
    request.set_weapon_id(trait->GetParent<WeaponState>()->Id());
    request.set_trait_id(trait->Id());
    request.set_bulk(multipleRerolls);
    request.set_purchase_url(meta::TopWindowClassName());
    // The trait is captured by shared pointer, which keeps it alive until the reply has come. Its
    // value changes only here, whereas the price is charged below at once.
    const auto onReply = [trait, onRerollReceived](const RerollWeaponTraitReply& reply) {
        trait->currentValue.SetValue(static_cast<float>(reply.finalvalue()));
        std::vector<double> rolls;
        // Lifts low rolls to the minimum: with a minimum of 0.05, a roll of 0.02 is passed on as
        // 0.05.
        for (const double roll : reply.rolls()) rolls.push_back(std::max<double>(roll, trait->MinValue()));
        onRerollReceived(rolls);
    };
    meta::Connection().SendRequest<RerollWeaponTraitReply>(request, {this, onReply});

    // A price in both currencies costs only its soft part.
    const auto& price = RerollPrice(*trait, multipleRerolls);
    const Currency currency = price.contains(SC) ? SC : HC;
    // If the price lists neither currency, HC is looked up, nothing is found and nothing is
    // charged.
    if (const int* amount = price.Find(currency)) meta::Backpack().currenciesModel->Add(currency, -*amount);
}

void EquipmentManager::ChangeGear(Callback<> onSuccess, Callback<> onFail) {
    const auto location = LocationModel::Current();
    // Thrown before any handler is attached, so a failed call leaves the slots as they were.
    if (!location) throw std::logic_error("there is no current location to take the weapon from");

    if (onSuccess) {
        // One count for the weapon and one for the bullet, so they may arrive in either order. The
        // lambda shares ownership of the counter, which has to outlive this call.
        const auto loads = std::make_shared<Counter>(2);
        loads->onCompleted.Add(std::move(onSuccess));
        const Callback<> countDown(this, [loads] { loads->Decrement(); });
        weaponBundleObject->onLoadSucceed.Add(countDown);
        bulletBundleObject->onLoadSucceed.Add(countDown);
    }
    if (onFail) {
        weaponBundleObject->onLoadFailed.Add(onFail);
        bulletBundleObject->onLoadFailed.Add(onFail);
    }
    // Runs before either slot is given its new entry.
    Services::Get<Gear>().RescueMuzzleFlashes(Host());
    Load(*weaponBundleObject, location->BasicWeapon(), &EquipmentManager::OnWeaponLoaded);
    Load(*bulletBundleObject, AssetBundleEntry("bullet_1"), &EquipmentManager::OnBulletLoaded);
}

void EquipmentManager::Load(AssetBundleSceneObject& slot, AssetBundleEntry entry,
                            void (EquipmentManager::*onLoaded)()) {
    // A load that this one overtakes has left its handlers behind.
    slot.onLoadSucceed.Remove(this, onLoaded);
    slot.onLoadSucceed.Add(this, onLoaded);
    slot.onLoadFailed.AddOnce(this, &EquipmentManager::OnLoadFailed);
    // Set last, so that the handlers are already attached however soon the load ends.
    slot.SetEntry(std::move(entry));
}

void EquipmentManager::OnWeaponLoaded() {
    Gear& gear = Services::Get<Gear>();
    const Ref<SceneObject> loaded = weaponBundleObject->Object();
    weapon = gear.MountWeapon(*loaded);
    onWeaponLoaded(weapon);
    scope = gear.StowScope(*loaded);
}

void EquipmentManager::OnBulletLoaded() {
    const Ref<SceneObject> loaded = bulletBundleObject->Object();
    bullet = Services::Get<Gear>().BulletOf(*loaded);
    // The object is switched off before listeners hear of the bullet.
    loaded->SetActive(false);
    onBulletLoaded(bullet);
}

void EquipmentManager::OnLoadFailed() {
    Log::Warning("ERROR");
}

}  // namespace vantel
