#pragma once

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class BoosterModel;
struct ItemPackModel;

/// One thing in a table of rewards: a picture with its amount. Its template is 120 x 120.
class RewardItemBase : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/CommonElements/RewardItemBase";

    void Setup(const AssetBundleEntry& image, int amount);
    /// A tap on it shows the booster's contents.
    void Setup(std::shared_ptr<BoosterModel> booster, int amount);

private:
    Ref<AssetBundleImage> icon;
    Ref<AmountDisplayer> amountText;
    Ref<Button> itemButton;

    VANTEL_FIELDS(RewardItemBase, Component, icon, amountText, itemButton);
};

/// Lists what a pack of the content holds, but for its lure cards.
class RewardsList : public Component {
public:
    void CreateList(const ItemPackModel& rewards);

private:
    Ref<SceneObject> container;

    VANTEL_FIELDS(RewardsList, Component, container);
};

}  // namespace vantel
