#pragma once

#include "meta/ports/Gear.h"
#include "meta/ports/InAppStore.h"
#include "meta/ports/Presenter.h"
#include "net/session/SessionPorts.h"

namespace vantel {

/// Notes what the managers want shown, as lines such as "LevelUp 5". Only the reward pop-up becomes a window.
class FakePresenter : public Presenter, public SessionPanels {
public:
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(shown, {}); }

    void ShowLevelUp(const LevelUpInfo& info) override;
    void ShowLocationUnlocked(std::shared_ptr<LocationModel> location) override;
    void ShowRateUs(bool newRateUs) override;
    void ShowNoCurrency(bool showGoToShopButton, Currency lacking) override;
    Ref<Window> PushRewardPopup() override;
    void SetUpAwaitingReward(Ref<Window> popup, Ref<Window> preview) override;
    void SetUpReward(Ref<Window> popup, const GrantedItemPackInfo& reward) override;
    void ShowDuelPreySelection(std::shared_ptr<DuelState> duel) override;
    void ShowDuel(std::shared_ptr<DuelState> duel) override;
    void ShowDuelSummary(std::shared_ptr<DuelState> duel) override;
    void ShowChampionshipProgress(int position) override;
    void ShowChampionshipReward(int place, int score, const GrantedItemPackInfo& reward, AssetBundleEntry banner,
                                const std::string& eventNameId) override;
    void ShowEventSoloEnd(AssetBundleEntry banner, const std::string& eventNameId, const GrantedItemPackInfo& reward,
                          int score) override;
    void ShowEventReward(std::shared_ptr<EventState> event, std::shared_ptr<EventThresholdState> threshold,
                         const GrantedItemPackInfo& reward) override;
    bool IsEventWindowOnTop(const std::string& eventId) const override { return eventId == eventOnTop; }

    void ShowServerError(Callback<> restart) override;
    void QueueContentUpdate(Callback<> restart) override;

    std::string eventOnTop;
    GrantedItemPackInfo lastReward;
    Ref<Window> lastPopup;

private:
    std::vector<std::string> shown;
};

/// Gear for a game without a hunt: the objects load, but have no components to give.
class FakeGear : public Gear {
public:
    void RescueMuzzleFlashes(SceneObject& /*keeper*/) override {}
    Ref<Weapon> MountWeapon(SceneObject& weapon) override {
        mounted = &weapon;
        return {};
    }
    Ref<Scope> StowScope(SceneObject& /*weapon*/) override { return {}; }
    Ref<Bullet> BulletOf(SceneObject& /*bullet*/) override { return {}; }

    Ref<SceneObject> mounted;
};

/// A store in which the test decides how each purchase ends.
class FakeStore : public InAppStore {
public:
    CallbackHandler& ShopInitialized() override { return initialized; }
    std::string LocalizedPrice(const std::string& productId) override { return "price of " + productId; }
    void BuyItem(const std::string& /*offerId*/, const std::string& /*productId*/, const std::string& /*purchaseUrl*/,
                 Callback<> onOk, Callback<> onFail) override {
        succeed = std::move(onOk);
        fail = std::move(onFail);
    }

    CallbackHandler initialized;
    Callback<> succeed;
    Callback<> fail;
};

}  // namespace vantel
