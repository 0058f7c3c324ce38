#pragma once

#include <optional>

#include "core/content/LocationContentModel.h"
#include "core/content/ProgressContentModel.h"
#include "meta/player/AmountModels.h"
#include "meta/world/AnimalModel.h"

namespace vantel {

/// A hunting location of the content, with the player's access to it.
class LocationModel : public UpdatableModel {
public:
    using Table = OrderedMap<std::string, std::shared_ptr<LocationModel>>;

    /// Without a record it stands for no place, and everything read from the record is empty.
    explicit LocationModel(std::shared_ptr<const LocationContentModel> record);

    /// Every location by its id, in the content's order; empty until the content has loaded.
    static const Table& All();
    /// Throws for an unknown id.
    static std::shared_ptr<LocationModel> GetModel(const std::string& id);
    /// The location that is loaded or being loaded, or null. Whoever loads locations sets it.
    static const std::shared_ptr<LocationModel>& Current();
    static void SetCurrent(std::shared_ptr<LocationModel> location);

    virtual const std::string& Id() const { return Record().id; }
    virtual const std::string& TranslationId() const { return Record().TitleId; }
    virtual const AssetBundleEntry& Thumbnail() const { return Record().thumbnailAssetBundle; }
    int Order() const { return Record().order; }
    /// The scene.
    const AssetBundleEntry& AssetModel() const { return Record().assetBundle; }
    const AssetBundleEntry& StaticIntroModel() const { return staticIntroModel; }
    const AssetBundleEntry& LureBackground() const { return Record().iconAssetBundle; }
    const AssetBundleEntry& BasicWeapon() const { return Record().basicWeaponBundle; }
    const AssetBundleEntry& BaseModel() const { return Record().baseBundle; }

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool value) { UpdateValue(isSelected, value); }
    bool IsUnlocked() const { return isUnlocked; }
    void SetUnlocked(bool value) { UpdateValue(isUnlocked, value); }
    bool IsActive() const { return isActive; }
    void SetActive(bool value) { UpdateValue(isActive, value); }

    /// The first progress entry whose location is a part of this one's id, or null.
    const ProgressLocationContentModel* ProgressLocationModel() const;
    int UnlockLevel() const;
    bool IsComingSoon() const { return isActive && !isUnlocked && !ProgressLocationModel(); }

    /// In ascending `Order`.
    const std::vector<std::shared_ptr<AnimalModel>>& Animals() const;
    /// Recounts `fusionCards`.
    void FusionNotification();

    const std::shared_ptr<const LocationContentModel> content;
    /// The lure upgrades that the cards pay for here.
    const std::shared_ptr<NotificationAmountModel> fusionCards = std::make_shared<NotificationAmountModel>();

private:
    const LocationContentModel& Record() const;

    AssetBundleEntry staticIntroModel;
    bool isSelected = false;
    bool isUnlocked = false;
    bool isActive = true;
    mutable std::optional<std::vector<std::shared_ptr<AnimalModel>>> animals;
};

/// An entry of the location selector that is no place, such as "all locations". Its id is empty.
class FakeLocationModel final : public LocationModel {
public:
    FakeLocationModel(std::string textId, AssetBundleEntry picture);

    const std::string& TranslationId() const override { return translationId; }
    const AssetBundleEntry& Thumbnail() const override { return thumbnail; }

private:
    std::string translationId;
    AssetBundleEntry thumbnail;
};

}  // namespace vantel
