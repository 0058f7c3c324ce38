#pragma once

#include <vector>

#include "core/content/AssetBundleEntry.h"
#include "screens/main/boosters/BoosterContainer.h"

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class FreeBoostersModel;

/// The free boosters that time brings. The animators' flag "Unlock" means that one can be claimed.
class AFreeBoostersContainer : public ABoosterContainer {
public:
    /// Once.
    void SetFreeBoosters(std::shared_ptr<FreeBoostersModel> model);

protected:
    virtual void ShowIcon(const AssetBundleEntry& icon) = 0;
    virtual void ShowOwned(int owned) = 0;

    std::shared_ptr<FreeBoostersModel> freeBoostersModel;

private:
    const std::string& BoosterId() const override;
    void Claim() override;
    void ShowInfo() override;
    void Refresh();

    VANTEL_FIELDS(AFreeBoostersContainer, ABoosterContainer);
};

/// One place for a free booster.
class FreeBoosterSlot : public Component {
public:
    void SetLocked(bool locked);

    Ref<AssetBundleImage> bundleImage;

private:
    Ref<SceneObject> lockedImage;
    Ref<Animator> animator;

    VANTEL_FIELDS(FreeBoosterSlot, Component, bundleImage, lockedImage, animator);
};

/// Shows a slot for each place, as far as it has slots.
class FreeBoostersContainer : public AFreeBoostersContainer {
    void ShowIcon(const AssetBundleEntry& icon) override;
    void ShowOwned(int owned) override;

    std::vector<Ref<FreeBoosterSlot>> freeBoosterSlots;

    VANTEL_FIELDS(FreeBoostersContainer, AFreeBoostersContainer, freeBoosterSlots);
};

/// Shows one booster with a count.
class FreeBoosterContainerNew : public AFreeBoostersContainer {
    void ShowIcon(const AssetBundleEntry& icon) override;
    void ShowOwned(int owned) override;

    Ref<AssetBundleImage> boosterImageBundle;
    Ref<Image> boosterImage;
    std::shared_ptr<Material> desaturateMat;
    Ref<AmountDisplayer> amount;
    Ref<Animator> animator;

    VANTEL_FIELDS(FreeBoosterContainerNew, AFreeBoostersContainer, boosterImageBundle, boosterImage, desaturateMat,
                  amount, animator);
};

}  // namespace vantel
