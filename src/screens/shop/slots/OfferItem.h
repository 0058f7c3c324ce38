#pragma once

#include "core/Vantel.h"
#include "core/content/AssetBundleEntry.h"
#include "engine/scene/Component.h"

class ItemPackInfo;

namespace engine {
class Button;
}

namespace vantel {

class AmountDisplayer;
class AssetBundleImage;
class BoosterModel;

/// One thing in a bundle: a picture and an amount.
class OfferItem : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/Elements/Shop/OfferItem";

    /// Replaces the parent's children by one item for each thing in the reward but its cards.
    static void FillRow(Ref<SceneObject> parent, Ref<OfferItem> itemTemplate, const ItemPackInfo& reward);

    void SetItem(const AssetBundleEntry& image, int amount);
    /// A tap on it shows the booster's contents.
    void SetBooster(std::shared_ptr<BoosterModel> boosterModel, int amount);

private:
    void Show(bool isBooster, const AssetBundleEntry& image, int amount);

    Ref<AssetBundleImage> itemImage, boosterImage;
    Ref<AmountDisplayer> itemAmount;
    Ref<Button> boosterButton;

    VANTEL_FIELDS(OfferItem, Component, itemImage, boosterImage, itemAmount, boosterButton);
};

}  // namespace vantel
