#pragma once

#include <functional>

#include "core/content/AnimalContentModel.h"
#include "core/state/Updatable.h"

namespace vantel {

class LocationModel;
class LureModel;
class WeaponState;

/// A prey animal of the content, with the way to the player's lure and weapon for it.
class AnimalModel : public UpdatableModel {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<AnimalModel>>;

    explicit AnimalModel(std::shared_ptr<const AnimalContentModel> record)
        : content(std::move(record)), assetModel(content->assetBundle) {}

    /// Every animal by its id, in ascending `Order`; empty until the content has loaded.
    static const Table& All();
    /// Null for an unknown id.
    static std::shared_ptr<AnimalModel> GetModel(std::string_view id);
    static std::vector<std::shared_ptr<AnimalModel>> GetModels(
        const std::function<bool(const AnimalModel&)>& predicate);

    const std::string& Id() const { return content->id; }
    /// This and the description are text ids.
    const std::string& Name() const { return content->titleId; }
    const std::string& Description() const { return content->descriptionId; }
    vantel::Rarity Rarity() const { return content->rarity; }
    int Order() const { return content->order; }
    float MaxHP() const { return content->hp; }
    float MaxComboHP() const { return content->comboHp; }
    float MinWeight() const { return content->minWeight; }
    float MaxWeight() const { return content->maxWeight; }
    const std::vector<LureLevelContentModel>& LureLevels() const { return content->lureLevels; }
    const AssetBundleEntry& CardIcon() const { return content->iconAssetBundle; }
    const AssetBundleEntry& SonarIcon() const { return content->iconSonar; }
    const AssetBundleEntry& FullIcon() const { return content->iconAnimal; }
    const AssetBundleEntry& IconSmall() const { return content->iconSmall; }
    const AssetBundleEntry& AssetModel() const { return assetModel; }
    void SetAssetModel(AssetBundleEntry entry) { assetModel = std::move(entry); }

    std::shared_ptr<LureModel> Lure() const;
    /// Null if the content has no such weapon.
    std::shared_ptr<WeaponState> Weapon() const;
    std::shared_ptr<LocationModel> Location() const;

    const std::shared_ptr<const AnimalContentModel> content;

private:
    AssetBundleEntry assetModel;
};

}  // namespace vantel
