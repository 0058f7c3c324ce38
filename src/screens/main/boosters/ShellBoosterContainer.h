#pragma once

#include "screens/main/boosters/BoosterContainer.h"

namespace engine {
class Text;
}

namespace vantel {

class AssetBundleImage;
class ShellBoostersModel;

/// The booster that shells from duels pay for. The animator's flag "Unlock" means that it can be claimed.
class AShellBoosterContainer : public ABoosterContainer {
public:
    /// Once.
    void SetShellBoosters(std::shared_ptr<ShellBoostersModel> model);

protected:
    enum class Stage { DailyLimitReached, Collecting, Claimable };

    /// What the layouts show differently.
    virtual void ShowStage(Stage stage) = 0;
    virtual std::string ProgressText(int shells, int needed) const = 0;

private:
    const std::string& BoosterId() const override;
    void Claim() override;
    void ShowInfo() override;
    Stage CurrentStage() const;
    void Refresh();

    Ref<SceneObject> progressRow;
    Ref<SceneObject> lockedImage;
    Ref<Image> fillBar;
    Ref<Text> amount;
    Ref<AssetBundleImage> bundleImage;
    Ref<Animator> animator;
    std::shared_ptr<ShellBoostersModel> shellBoostersModel;

    VANTEL_FIELDS(AShellBoosterContainer, ABoosterContainer, progressRow, lockedImage, fillBar, amount, bundleImage,
                  animator);
};

/// The first layout.
class ShellBoosterContainer : public AShellBoosterContainer {
    void ShowStage(Stage stage) override;
    std::string ProgressText(int shells, int needed) const override;

    VANTEL_FIELDS(ShellBoosterContainer, AShellBoosterContainer);
};

/// The newer layout, grey until it can be claimed.
class ShellBoosterContainerNew : public AShellBoosterContainer {
    void ShowStage(Stage stage) override;
    std::string ProgressText(int shells, int needed) const override;

    Ref<Image> boosterImage;
    std::shared_ptr<Material> desaturateMat;

    VANTEL_FIELDS(ShellBoosterContainerNew, AShellBoosterContainer, boosterImage, desaturateMat);
};

}  // namespace vantel
